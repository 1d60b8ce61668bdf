// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/devicedisplay.h"

#include "base/numbers.h"
#include "geom/headkinds.h"
#include "ui/common/bytetext.h"
#include "ui/common/texts.h"

namespace ui {

tableout::DeviceColumnWords DeviceColumnWordsFor(bool chinese) {
    const tableout::Header words = ColumnHeader(chinese);
    const TransmitterTexts& t = Texts(chinese).transmitter;
    return {words[0], words[1],         words[2],         words[3],
            words[4], t.distanceColumn, t.pressureColumn, t.contentColumn};
}

QStringList DeviceHeaderTexts(const geom::DeviceTable& table, bool chinese,
                              const geom::InstrumentTable* instrument) {
    QStringList header;
    for (const std::string& name :
         tableout::DeviceHeader(table, DeviceColumnWordsFor(chinese), instrument))
        header << QString::fromStdString(name);
    return header;
}

std::vector<QStringList> DeviceRowsTexts(const geom::DeviceTable& table,
                                         std::string_view decimalSeparator,
                                         const geom::InstrumentTable* instrument) {
    std::vector<QStringList> rows;
    for (const auto& cells :
         tableout::DeviceCells(table, decimalSeparator, ostrelix::num::Digits::Shown, instrument)) {
        QStringList texts;
        for (const std::string& cell : cells) texts << Q(cell);
        rows.push_back(texts);
    }
    return rows;
}

namespace {

QString Fact(const char* caption, const QString& text) {
    return Q(caption) + QStringLiteral(": ") + text;
}

QString WithUnit(const QString& number, const char* unit) {
    return *unit != '\0' ? number + u' ' + Q(unit) : number;
}

}  // namespace

QStringList SetUpFigures(const geom::InstrumentTable& instrument, geom::Unit unit, bool chinese,
                         std::string_view sep) {
    const TransmitterTexts& t = Texts(chinese).transmitter;
    const geom::SetUp& s = instrument.setUp;
    const char* length = geom::UnitSymbol(unit);
    auto quantity = [&](double value, const char* symbol) {
        return WithUnit(ShownQuantity(value, sep), symbol);
    };
    QStringList lines;
    if (s.principle == geom::Principle::Distance) {
        lines << Fact(t.emptyDistance, quantity(s.emptyDistance, length))
              << Fact(t.fullSpan, quantity(s.fullSpan, length))
              << Fact(t.blockingMargin, quantity(s.blockingMargin, length));
    } else if (s.principle == geom::Principle::Pressure) {
        const char* pressure = geom::Facts(s.pressureUnit).symbol;
        lines << Fact(t.lowerRange, quantity(s.lowerRangeValue, pressure))
              << Fact(t.upperRange, quantity(s.upperRangeValue, pressure));
    }
    return lines;
}

QStringList SetUpWarnings(const geom::InstrumentTable& instrument, bool chinese) {
    const TransmitterTexts& t = Texts(chinese).transmitter;
    QStringList lines;
    for (geom::SetUpWarning warning : instrument.setUp.warnings) {
        QString text;
        switch (warning) {
            case geom::SetUpWarning::BelowHighTap:
                text = Q(t.belowHighTap);
                break;
            case geom::SetUpWarning::InsideBlocking:
                text = Q(t.insideBlocking);
                break;
            case geom::SetUpWarning::ReferenceBelowTop:
                text = Q(t.referenceBelowTop);
                break;
            case geom::SetUpWarning::RoundedRowsMeet:
                text = Q(t.roundedRowsMeet)
                           .arg(instrument.setUp.meetingRow - 1)
                           .arg(instrument.setUp.meetingRow);
                break;
        }
        lines << Q(t.warning).arg(text);
    }
    return lines;
}

QStringList MountingTexts(const geom::Mounting& m, const geom::InstrumentTable& instrument,
                          const geom::DeviceTable& table, bool chinese, std::string_view sep) {
    const TransmitterTexts& t = Texts(chinese).transmitter;
    const char* length = geom::UnitSymbol(table.unit);
    auto quantity = [&](double value, const char* symbol) {
        return WithUnit(ShownQuantity(value, sep), symbol);
    };
    const char* density = "kg/m³";
    const bool pressure = m.principle == geom::Principle::Pressure;
    QStringList lines;
    lines << Fact(t.principle, Q(t.principles[static_cast<std::size_t>(m.principle)]));
    if (m.principle == geom::Principle::Distance ||
        instrument.levelAxis == geom::LevelAxis::Distance) {
        lines << Fact(t.reference, quantity(m.reference, length));
    }
    if (m.principle == geom::Principle::Distance) {
        lines << Fact(t.blocking, quantity(m.blocking, length));
    }
    if (pressure || geom::Facts(instrument.content).mass) {
        lines << Fact(t.density, quantity(m.density, density));
    }
    if (pressure) {
        lines << Fact(t.gravity, ShownQuantity(m.gravity, sep))
              << Fact(t.transmitterHeight, quantity(m.transmitterHeight, length))
              << Fact(t.highTap, quantity(m.highTap, length))
              << Fact(t.highLine, Q(t.highLines[static_cast<std::size_t>(m.highLine)]))
              << Fact(t.lowSide, Q(t.lowSides[static_cast<std::size_t>(m.lowSide)]));
        if (m.lowSide == geom::LowSide::Wet || m.lowSide == geom::LowSide::Seal) {
            lines << Fact(t.lowTap, quantity(m.lowTap, length));
        }
        if (m.lowSide == geom::LowSide::Wet) {
            lines << Fact(t.legDensity, quantity(m.legDensity, density));
        }
        if (m.lowSide == geom::LowSide::Seal || m.highLine == geom::HighSideLine::Seal) {
            lines << Fact(t.fillDensity, quantity(m.fillDensity, density));
        }
        lines << Fact(t.pressureUnit, Q(geom::Facts(m.pressureUnit).symbol));
    }
    lines << Fact(t.levelAxis, Q(t.levelAxes[static_cast<std::size_t>(instrument.levelAxis)]))
          << Fact(t.contentAxis, instrument.content == geom::ContentUnit::Percent
                                     ? Q(t.contentPercent)
                                     : Q(geom::Facts(instrument.content).symbol))
          << Fact(t.decimals, table.decimals ? QString::number(*table.decimals) : Q(t.decimalsAll));
    return lines;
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
