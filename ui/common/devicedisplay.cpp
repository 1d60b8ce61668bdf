// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/devicedisplay.h"

#include "base/numbers.h"
#include "geom/headkinds.h"
#include "ui/common/bytetext.h"
#include "ui/common/texts.h"

namespace ui {

tableout::DeviceColumnWords DeviceColumnWordsFor(bool chinese) {
    const tableout::Header words = ColumnHeader(chinese);
    return {words[0], words[1], words[2], words[3], words[4]};
}

QStringList DeviceHeaderTexts(const geom::DeviceTable& table, bool chinese) {
    QStringList header;
    for (const std::string& name : tableout::DeviceHeader(table, DeviceColumnWordsFor(chinese)))
        header << QString::fromStdString(name);
    return header;
}

QStringList DeviceRowTexts(const geom::DeviceTable& table, const geom::TableRow& row,
                           std::string_view decimalSeparator) {
    geom::DeviceTable one = table;
    one.rows = {row};
    const auto cells = tableout::DeviceCells(one, decimalSeparator, ostrelix::num::Digits::Shown);
    QStringList texts;
    for (const std::string& cell : cells.front()) texts << Q(cell);
    return texts;
}

QString ErrorText(double points, std::string_view decimalSeparator) {
    return Q(
        ostrelix::num::PercentDifference(points, ostrelix::num::Digits::Shown, decimalSeparator));
}

QString NoVesselText(const geom::NoVessel& why, bool chinese) {
    const InterfaceTexts& texts = Texts(chinese);
    const char* wording = texts.noVesselReasons[static_cast<std::size_t>(why.kind)];
    if (wording == nullptr) return Q(why.reason);
    const QString text = Q(wording);
    switch (why.kind) {
        case geom::NoVesselKind::MustBePositive:
        case geom::NoVesselKind::MustNotBeNegative:
            return text.arg(Q(why.field));
        case geom::NoVesselKind::NoSuchShape:
            return text.arg(why.number);
        case geom::NoVesselKind::StraightNegative:
            return text.arg(why.field == "length" ? Q(texts.device.straightLength)
                                                  : Q(texts.device.straightHeight));
        case geom::NoVesselKind::HeadDepthNegative:
            if (const auto kind = geom::HeadKindFromWord(why.field)) {
                return text.arg(Q(texts.device.headKinds[geom::HeadKindIndex(*kind)]));
            }
            return Q(why.reason);
        case geom::NoVesselKind::FlatEndsNeedStraight:
            return why.field == "length"
                       ? text.arg(Q(texts.device.lyingDrum), Q(texts.device.straightLength))
                       : text.arg(Q(texts.device.standingVessel), Q(texts.device.straightHeight));
        default:
            return text;
    }
}

QString RefusalText(const geom::TableRefusal& r, bool chinese) {
    if (!chinese) return QString::fromStdString(r.message);
    const DeviceTexts& t = Texts(true).device;
    switch (r.problem) {
        case geom::TableProblem::PointCount:
            return Q(t.refusePointCount).arg(r.count);
        case geom::TableProblem::TooFewPoints:
            return Q(t.refuseTooFew).arg(r.count).arg(r.needed - 2).arg(r.needed);
        case geom::TableProblem::EmptyList:
            return Q(t.refuseEmptyList);
        case geom::TableProblem::ListNotRising:
            return Q(t.refuseListNotRising)
                .arg(r.index)
                .arg(InSentence(r.value))
                .arg(r.index - 1)
                .arg(InSentence(r.other));
        case geom::TableProblem::ListOutside:
            return Q(t.refuseListOutside)
                .arg(r.index)
                .arg(InSentence(r.value), InSentence(r.low), InSentence(r.high));
        case geom::TableProblem::SpanOrder:
            return Q(t.refuseSpanOrder).arg(InSentence(r.low), InSentence(r.high));
        case geom::TableProblem::SpanOutside:
            return Q(t.refuseSpanOutside)
                .arg(InSentence(r.low), InSentence(r.high), InSentence(r.other));
        case geom::TableProblem::NoVolume:
            return Q(t.refuseNoVolume);
        case geom::TableProblem::SpanTooNarrow:
            return Q(t.refuseSpanTooNarrow)
                .arg(Q(ostrelix::num::Shortest(r.low)), Q(ostrelix::num::Shortest(r.high)))
                .arg(r.count);
        case geom::TableProblem::RoundedRowsMeet:
            return Q(t.refuseRoundedRowsMeet).arg(r.count).arg(r.index - 1).arg(r.index);
    }
    return QString::fromStdString(r.message);
}

}  // namespace ui
