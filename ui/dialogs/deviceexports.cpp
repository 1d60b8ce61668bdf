// SPDX-License-Identifier: GPL-3.0-or-later
// The device dialog's table taken out: copied, exported as CSV, and as its report.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

#include "tableout/devicetable.h"
#include "ui/chart/vesselpicture.h"
#include "ui/common/bytetext.h"
#include "ui/common/devicedisplay.h"
#include "ui/common/dialogparts.h"
#include "ui/common/digitschoice.h"
#include "ui/common/exportfile.h"
#include "ui/common/filedialogs.h"
#include "ui/common/texts.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/devicelists.h"
#include "ui/dialogs/tankchartdialog.h"
#include "ui/report/report.h"
#include "ui/report/reportform.h"

namespace ui {

using devicelists::KindAt;
using geom::TakesDepth;

void DeviceTableDialog::CopyClick() {
    if (!table_) return;
    QGuiApplication::clipboard()->setText(Q(
        tableout::DeviceTsv(*table_, DeviceColumnWordsFor(start_.chinese), start_.decimalSeparator,
                            Digits->Value(), instrument_ ? &*instrument_ : nullptr)));
}

QString DeviceTableDialog::VesselName() const {
    if (CurrentSource() == VesselSource::Shape && !start_.given) return start_.shapeName;
    return Source->currentText();
}

void DeviceTableDialog::ExportCsvClick() {
    if (!table_) return;
    const InterfaceTexts& texts = Texts(start_.chinese);
    const QString path = AskExportFile(
        files_, this, boxes_, start_.chinese,
        {Q(texts.exportCsvCaption), Q(texts.csvFilter), QStringLiteral("csv"),
         LoadReportHeader(QDate::currentDate(), boxes_, start_.chinese).tagNumber, VesselName()});
    if (path.isEmpty()) return;
    WriteExportFile(path, tableout::DeviceCsv(*table_, DeviceColumnWordsFor(start_.chinese),
                                              start_.decimalSeparator, Digits->Value(),
                                              instrument_ ? &*instrument_ : nullptr));
}

void DeviceTableDialog::ExportReportClick() {
    if (!table_ || !vessel_) return;
    ReportHeader header = LoadReportHeader(QDate::currentDate(), boxes_, start_.chinese);
    if (!forms_.Ask(this, start_.chinese, ReportKind::Device, header)) return;
    SaveReportHeader(header, boxes_, start_.chinese);
    const InterfaceTexts& tableTexts = Texts(start_.chinese);
    const QString path = AskExportFile(files_, this, boxes_, start_.chinese,
                                       {Q(tableTexts.exportPdfCaption), Q(tableTexts.pdfFilter),
                                        QStringLiteral("pdf"), header.tagNumber, VesselName()});
    if (path.isEmpty()) return;

    const DeviceTexts& texts = Texts(start_.chinese).device;
    DeviceReportVessel about;
    const VesselSource source = CurrentSource();
    if (source == VesselSource::Shape && start_.given) {
        about.name = start_.givenName;
    } else if (source == VesselSource::Shape) {
        about.name = start_.shapeName;
        about.picture = shapePicture_;
        const calc::ShapeInfo& info = calc::Shape(start_.shape);
        for (std::size_t k = 0; k < info.labels.size(); ++k) {
            if (info.labels[k] != nullptr)
                about.dimensions.emplace_back(Q(info.labels[k]), Q(start_.texts[k]));
        }
    } else {
        about.name = Source->currentText();
        if (Picture->Drawing()) about.picture = VesselImage(*Picture->Drawing(), QSize(450, 300));
        // Lengths with the unit the table names.
        const char* symbol = geom::UnitSymbol(table_->unit);
        const QString unit = *symbol != '\0' ? u' ' + Q(symbol) : QString();
        about.dimensions.emplace_back(DiameterLabel->text(), Diameter->text() + unit);
        about.dimensions.emplace_back(StraightLabel->text(), Straight->text() + unit);
        for (auto [label, kind, depth] : {std::tuple{FirstHeadLabel, FirstHead, FirstDepth},
                                          std::tuple{SecondHeadLabel, SecondHead, SecondDepth}}) {
            QString text = kind->currentText();
            if (TakesDepth(KindAt(kind->currentIndex())))
                text += QStringLiteral(", ") + Q(texts.depth) + u' ' + depth->text() + unit;
            about.dimensions.emplace_back(label->text(), text);
        }
        if (DishF->isEnabled()) {
            const QString second = SecondDishF->isVisibleTo(this)
                                       ? QStringLiteral("; ") + SecondDishF->text() +
                                             QStringLiteral(", ") + SecondKnuckleK->text()
                                       : QString();
            about.dimensions.emplace_back(
                QStringLiteral("f, k"),
                DishF->text() + QStringLiteral(", ") + KnuckleK->text() + second);
        }
        if (ConcaveBottom->isVisibleTo(this) && ConcaveBottom->isEnabled() &&
            ConcaveBottom->isChecked()) {
            about.dimensions.emplace_back(FirstHeadLabel->text(), ConcaveBottom->text());
        }
    }
    std::optional<DeviceReportSetUp> setUp;
    if (instrument_) setUp = DeviceReportSetUp{mounting_, *instrument_};
    const Report report =
        MakeDeviceReport(*vessel_, *table_, about, header, start_.chinese, start_.decimalSeparator,
                         QDate::currentDate(), setUp ? &*setUp : nullptr);
    WriteReportPdf(path, report, ReportPageSize(PaperLocale()));
}

void DeviceTableDialog::TankChartClick() {
    if (!vessel_) return;
    TankChartStart start;
    start.vessel = vessel_.get();
    start.vesselName = VesselName();
    const auto unit =
        static_cast<geom::Unit>(std::clamp(Unit->currentIndex(), 0, devicelists::kUnits - 1));
    if (unit != geom::Unit::None) start.unit = unit;
    start.chinese = start_.chinese;
    start.decimalSeparator = start_.decimalSeparator;
    TankChartDialog dialog(start, boxes_, files_, this);
    ShowOrRun(dialog, tankChartRunner);
}

}  // namespace ui
