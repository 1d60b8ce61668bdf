// SPDX-License-Identifier: GPL-3.0-or-later
// What the report's pages show, as texts in the report's language: the header the
// technician filled in, the vessel, the set-point table as the window shows it and what
// the vessel's true filling curve says of it, the exact table, or a transmitter table's
// section. The pages are laid out and drawn in report.cpp.
#include <QDate>

#include "base/numbers.h"
#include "calc/setpoints.h"
#include "ui/common/bytetext.h"
#include "ui/common/devicedisplay.h"
#include "ui/common/errorbox.h"
#include "ui/common/texts.h"
#include "ui/report/report.h"

namespace ui {

namespace {

QString DateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

namespace {

// What every report page carries: its title, the header the technician filled in, the
// captions, the sign-off and the foot.
Report ReportFrame(const ReportHeader& header, bool chinese, const QDate& producedOn) {
    const InterfaceTexts& texts = Texts(chinese);
    Report report;
    report.chinese = chinese;
    report.title = Q(texts.reportTitle);
    report.header = {{{Q(texts.tagNumber), header.tagNumber},
                      {Q(texts.vessel), header.vessel},
                      {Q(texts.location), header.location},
                      {Q(texts.instrument), header.instrument},
                      {Q(texts.preparedBy), header.preparedBy},
                      {Q(texts.date), DateText(header.date)}}};
    report.shapeCaption = Q(texts.shape);
    report.dimensionsCaption = Q(texts.dimensions);
    report.volumeCaption = Q(texts.volume);
    report.signOff = {
        {{Q(texts.preparedBy), header.preparedBy}, {Q(texts.report.checkedBy), header.checkedBy}}};
    report.signatureCaption = Q(texts.report.signature);
    report.signedOnCaption = Q(texts.report.signedOn);
    report.foot =
        Q(texts.produced)
            .arg(QString::fromUtf8(kApplicationTitle), ProgramVersion(), DateText(producedOn));
    report.pageOf = Q(texts.report.pageOf);
    return report;
}

// A transmitter table's section: its columns, its rows as the dialog shows them, its facts
// and its chart.
DeviceReportSection DeviceSection(const geom::Vessel& vessel, const geom::DeviceTable& table,
                                  bool chinese, std::string_view decimalSeparator,
                                  const DeviceReportSetUp* setUp = nullptr) {
    const DeviceTexts& words = Texts(chinese).device;
    const char* unit = geom::UnitSymbol(table.unit);
    auto length = [&](double value) {
        QString text = ShownQuantity(value, decimalSeparator);
        if (*unit != '\0') text += u' ' + Q(unit);
        return text;
    };
    DeviceReportSection section;
    const geom::InstrumentTable* instrument = setUp ? &setUp->instrument : nullptr;
    section.columns = DeviceHeaderTexts(table, chinese, instrument);
    section.rows = DeviceRowsTexts(table, decimalSeparator, instrument);
    // The error of the table as the instrument takes it.
    const geom::LineError& worst = instrument ? instrument->worst : table.worst;
    const char* spacing = table.spacing == geom::Spacing::Equal   ? words.spacingEqual
                          : table.spacing == geom::Spacing::Bends ? words.spacingBends
                                                                  : words.spacingList;
    auto fact = [](const char* caption, const QString& text) {
        return Q(caption) + QStringLiteral(": ") + text;
    };
    section.facts
        << fact(words.span, Q(words.spanRange).arg(length(table.spanLow), length(table.spanHigh)))
        << fact(words.volumeBasis,
                Q(table.basis == geom::VolumeBasis::Span ? words.basisSpan : words.basisVessel))
        << fact(words.spacing, Q(spacing)) << fact(words.points, QString::number(table.rows.size()))
        << Q(words.worstError).arg(ErrorText(worst.points, decimalSeparator), length(worst.level))
        << Q(words.equal21Error).arg(ErrorText(table.equal21.points, decimalSeparator));
    section.chart = MakeDeviceChart(vessel, table, chinese);
    if (setUp) {
        section.setUpCaption = Q(Texts(chinese).transmitter.setUp);
        section.setUp =
            MountingTexts(setUp->mounting, setUp->instrument, table, chinese, decimalSeparator) +
            SetUpFigures(setUp->instrument, table.unit, chinese, decimalSeparator);
        section.setUpWarnings = SetUpWarnings(setUp->instrument, chinese);
    }
    return section;
}

// What the vessel's true filling curve says of the table, in the report's language.
ReportNotice CheckNotice(const crosscheck::TableCheck& check, bool chinese) {
    const InterfaceTexts& texts = Texts(chinese);
    const auto& c = check.comparison;
    if (!c) {
        return {Q(texts.check.noVessel).arg(NoVesselText(check.noVessel, chinese)), true};
    }
    QString point = Q(calc::StepLabel(c->largestPoint));
    if (point.endsWith(u'=')) point.chop(1);
    const QString largest = Q(ostrelix::num::Fixed(c->largest, 2));
    switch (c->verdict) {
        case geom::Verdict::Agrees:
            return {Q(texts.report.agrees).arg(largest, point), false};
        case geom::Verdict::Minor:
            return {Q(texts.report.minor).arg(largest, point), true};
        case geom::Verdict::Differs:
            break;
    }
    return {Q(texts.report.differs).arg(largest, point), true};
}

const geom::Vessel* VesselOf(const crosscheck::TableCheck& check) {
    const auto* vessel = std::get_if<std::unique_ptr<geom::Vessel>>(&check.vessel);
    return vessel ? vessel->get() : nullptr;
}

}  // namespace

Report MakeReport(const tableout::Table& table, const crosscheck::TableCheck& check,
                  const ReportHeader& header, QImage picture, bool chinese,
                  std::string_view decimalSeparator, const QDate& producedOn) {
    namespace num = ostrelix::num;
    constexpr num::Digits kShown = num::Digits::Shown;
    Report report = ReportFrame(header, chinese, producedOn);
    report.shapeName = Q(table.name);
    report.picture = std::move(picture);
    // The unit named in the form, on the dimensions, the volume and the columns.
    const geom::LengthUnitFacts& unit = geom::Facts(header.unit);
    const QString withUnit = *unit.symbol ? u' ' + Q(unit.symbol) : QString();
    const QString cubed = *unit.symbol ? u' ' + Q(unit.cubed) : QString();
    for (std::size_t k = 0; k < table.captions.size(); ++k) {
        if (!table.captions[k].empty())
            report.dimensions.emplace_back(Q(table.captions[k]), Q(table.texts[k]) + withUnit);
    }
    report.volume = Q(num::Quantity(table.volume, kShown, decimalSeparator)) + cubed;

    tableout::Header columns = ColumnHeader(chinese);
    if (*unit.symbol) {
        columns[2] += " (" + std::string(unit.symbol) + ")";
        columns[4] += " (" + std::string(unit.cubed) + ")";
    }
    for (const std::string& column : columns) report.columns << Q(column);
    const bool converted = unit.converted != geom::VolumeUnit::None;
    if (converted) {
        report.columns << Q(columns[4].substr(0, columns[4].find(" ("))) +
                              (unit.converted == geom::VolumeUnit::Litres
                                   ? QStringLiteral(" (L)")
                                   : QStringLiteral(" (US gal)"));
    }

    ChartContent& chart = report.chart;
    chart.title = {QStringLiteral("Kestrom"),
                   QStringLiteral("Quarvion Set Points [") + report.shapeName + u']'};
    for (const tableout::Row& row : table.rows) {
        QStringList cells{Q(row.label), QString::number(row.levelPercent),
                          Q(num::Quantity(row.level, kShown, decimalSeparator)),
                          Q(num::SetPointPercent(row.volumePercent, kShown, decimalSeparator)),
                          Q(num::Quantity(row.volume, kShown, decimalSeparator))};
        if (converted) {
            cells << Q(num::Quantity(row.volume * unit.toConverted, kShown, decimalSeparator));
        }
        report.rows.push_back(cells);
        const double value = static_cast<double>(row.volumePercent);
        chart.points.push_back(
            {Q(row.label), value, Q(calc::LegendValue(value, decimalSeparator))});
    }
    for (std::size_t k = 0; k < table.captions.size(); ++k) {
        if (!table.captions[k].empty())
            chart.foot << Q(table.captions[k]) + u'=' + Q(table.texts[k]);
    }
    chart.foot << Q(table.volumeText) + QStringLiteral(" Unit");
    chart.legendVisible = true;

    report.notice = CheckNotice(check, chinese);
    // The exact table of the same vessel, 21 equal steps of its whole height.
    if (const geom::Vessel* vessel = VesselOf(check); vessel && header.exactTable) {
        geom::TableOptions options;
        options.points = 21;
        options.spacing = geom::Spacing::Equal;
        options.unit = header.unit;
        const geom::TableResult exact = geom::MakeDeviceTable(*vessel, options);
        if (const auto* made = std::get_if<geom::DeviceTable>(&exact)) {
            report.exactTitle = Q(Texts(chinese).report.exactTitle);
            report.exact = DeviceSection(*vessel, *made, chinese, decimalSeparator);
        }
    }
    return report;
}

Report MakeDeviceReport(const geom::Vessel& vessel, const geom::DeviceTable& table,
                        const DeviceReportVessel& about, const ReportHeader& header, bool chinese,
                        std::string_view decimalSeparator, const QDate& producedOn,
                        const DeviceReportSetUp* setUp) {
    Report report = ReportFrame(header, chinese, producedOn);
    report.shapeName = about.name;
    report.picture = about.picture;
    report.dimensions = about.dimensions;
    const char* unit = geom::UnitSymbol(table.unit);
    report.volume = ShownQuantity(vessel.TotalVolume(), decimalSeparator);
    if (*unit != '\0') report.volume += u' ' + Q(unit) + QStringLiteral("³");
    report.device = DeviceSection(vessel, table, chinese, decimalSeparator, setUp);
    return report;
}

}  // namespace ui
