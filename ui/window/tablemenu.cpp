// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/tablemenu.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>

#include "base/error.h"
#include "calc/catalogue.h"
#include "crosscheck/boxvessel.h"
#include "crosscheck/crosscheck.h"
#include "store/statefiles.h"
#include "tableout/tableout.h"
#include "ui/common/bytetext.h"
#include "ui/common/devicedisplay.h"
#include "ui/common/dialogparts.h"
#include "ui/common/digitschoice.h"
#include "ui/common/errorbox.h"
#include "ui/common/exportfile.h"
#include "ui/common/filedialogs.h"
#include "ui/common/messageboxes.h"
#include "ui/common/shapepicture.h"
#include "ui/common/texts.h"
#include "ui/dialogs/calibrationdialog.h"
#include "ui/dialogs/checkdialog.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/tankchartdialog.h"
#include "ui/report/report.h"
#include "ui/report/reportform.h"
#include "ui/window/tradiogroup.h"
#include "ui/window/unit1.h"

namespace ui {

namespace {

tableout::Header ColumnNames() { return ColumnHeader(store::ChineseMode); }

}  // namespace

TableMenu::TableMenu(TForm1& form, MessageBoxes& boxes, FileDialogs& files, ReportForms& forms,
                     ReportPrinter& printer, std::string decimalSeparator)
    : form_(form),
      boxes_(boxes),
      files_(files),
      forms_(forms),
      printer_(printer),
      decimalSeparator_(std::move(decimalSeparator)) {
    auto connectItem = [this](QAction* item, void (TableMenu::*handler)()) {
        connect(item, &QAction::triggered, this,
                [this, handler] { RunGuarded(boxes_, [this, handler] { (this->*handler)(); }); });
    };
    connectItem(form_.CopyTable1, &TableMenu::CopyTable1Click);
    connectItem(form_.ExportCsv1, &TableMenu::ExportCsv1Click);
    connectItem(form_.ExportPdf1, &TableMenu::ExportPdf1Click);
    connectItem(form_.PrintReport1, &TableMenu::PrintReport1Click);
    connectItem(form_.CheckExact1, &TableMenu::CheckExact1Click);
    // The digits choice is shared with the dialogs: shown as remembered, kept when chosen.
    connect(form_.Table1, &QMenu::aboutToShow, this, [this] {
        const bool every = LoadDigits(boxes_, store::ChineseMode) == ostrelix::num::Digits::Every;
        (every ? form_.DigitsEvery1 : form_.DigitsShown1)->setChecked(true);
    });
    for (QAction* item : {form_.DigitsShown1, form_.DigitsEvery1}) {
        connect(item, &QAction::triggered, this, [this, item] {
            SaveDigits(item == form_.DigitsEvery1 ? ostrelix::num::Digits::Every
                                                  : ostrelix::num::Digits::Shown,
                       boxes_, store::ChineseMode);
        });
    }
}

tableout::Table TableMenu::KeptTable() const {
    const calc::TableResult& kept = *form_.LastTable();
    // The shape's name as the selector lists it now, in the interface's language.
    const QStringList names = form_.RadioGroup1->Items();
    const std::string name = kept.shape >= 1 && kept.shape <= names.size()
                                 ? names.at(kept.shape - 1).toStdString()
                                 : std::string(calc::Shape(kept.shape).descriptiveName);
    return tableout::FromResult(kept, name);
}

void TableMenu::CopyTable1Click() {
    if (!form_.LastTable()) return;
    const std::string text =
        tableout::Delimited(KeptTable(), ColumnNames(), "\t", decimalSeparator_,
                            LoadDigits(boxes_, store::ChineseMode));
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TableMenu::ExportCsv1Click() {
    if (!form_.LastTable()) return;
    const InterfaceTexts& texts = Texts();
    const tableout::Table table = KeptTable();
    const QString path =
        AskExportFile(files_, &form_, boxes_, store::ChineseMode,
                      {Q(texts.exportCsvCaption), Q(texts.csvFilter), QStringLiteral("csv"),
                       LoadReportHeader(QDate::currentDate(), boxes_, store::ChineseMode).tagNumber,
                       Q(table.name)});
    if (path.isEmpty()) return;
    WriteExportFile(path, tableout::Csv(table, ColumnNames(), decimalSeparator_,
                                        LoadDigits(boxes_, store::ChineseMode)));
}

void TableMenu::ExportPdf1Click() {
    if (!form_.LastTable()) return;
    ReportHeader header = LoadReportHeader(QDate::currentDate(), boxes_, store::ChineseMode);
    if (!forms_.Ask(&form_, store::ChineseMode, ReportKind::SetPoints, header)) return;
    SaveReportHeader(header, boxes_, store::ChineseMode);
    const InterfaceTexts& texts = Texts();
    const tableout::Table table = KeptTable();
    const QString path = AskExportFile(files_, &form_, boxes_, store::ChineseMode,
                                       {Q(texts.exportPdfCaption), Q(texts.pdfFilter),
                                        QStringLiteral("pdf"), header.tagNumber, Q(table.name)});
    if (path.isEmpty()) return;
    WriteReportPdf(path, KeptReport(header), ReportPageSize(PaperLocale()));
}

Report TableMenu::KeptReport(const ReportHeader& header) const {
    const tableout::Table table = KeptTable();
    return MakeReport(table, crosscheck::CheckTable(*form_.LastTable()), header,
                      ReadShapePicture(table.shape), store::ChineseMode, decimalSeparator_,
                      QDate::currentDate());
}

void TableMenu::PrintReport1Click() {
    if (!form_.LastTable()) return;
    ReportHeader header = LoadReportHeader(QDate::currentDate(), boxes_, store::ChineseMode);
    if (!forms_.Ask(&form_, store::ChineseMode, ReportKind::SetPoints, header)) return;
    SaveReportHeader(header, boxes_, store::ChineseMode);
    const QString printer = printer_.Print(KeptReport(header), ReportPageSize(PaperLocale()));
    // Where the job went, once it is sent.
    const InterfaceTexts& texts = Texts();
    boxes_.Show({Q(texts.report.sentTo).arg(printer), Q(texts.reportTitle),
                 QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok});
}

void TableMenu::CheckExact1Click() {
    if (!form_.LastTable()) return;
    const calc::TableResult kept = *form_.LastTable();
    // The device table on the vessel of the kept table: its shape and its boxes as computed.
    DeviceDialogStart start;
    start.shape = kept.shape;
    start.shapeName = Q(KeptTable().name);
    start.texts = kept.texts;
    start.chinese = store::ChineseMode;
    start.decimalSeparator = decimalSeparator_;
    auto makeExactTable = [this, start](QWidget* over) {
        auto* device = new DeviceTableDialog(start, boxes_, files_, forms_, over);
        device->setAttribute(Qt::WA_DeleteOnClose);
        device->open();
    };
    auto* dialog = new CheckDialog(kept, KeptTable().name, store::ChineseMode, boxes_, files_,
                                   decimalSeparator_, makeExactTable, &form_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

DeviceTableItem::DeviceTableItem(TForm1& form, MessageBoxes& boxes, FileDialogs& files,
                                 ReportForms& forms, std::string decimalSeparator, Runner run)
    : form_(form),
      boxes_(boxes),
      files_(files),
      forms_(forms),
      decimalSeparator_(std::move(decimalSeparator)),
      run_(std::move(run)) {
    connect(form_.DeviceTable1, &QAction::triggered, this,
            [this] { RunGuarded(boxes_, [this] { DeviceTable1Click(); }); });
}

namespace {

// The selected shape's name as the selector lists it now, in the interface's language;
// empty when no shape is selected.
QString SelectedShapeName(const TForm1& form) {
    if (!calc::IsShape(calc::TankType)) return {};
    const int shape = calc::TankType;
    const QStringList names = form.RadioGroup1->Items();
    return shape <= names.size() ? names.at(shape - 1) : Q(calc::Shape(shape).descriptiveName);
}

}  // namespace

void DeviceTableItem::DeviceTable1Click() {
    DeviceDialogStart start;
    start.shape = calc::IsShape(calc::TankType) ? calc::TankType : 0;
    start.shapeName = SelectedShapeName(form_);
    const QLineEdit* edits[] = {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4};
    for (std::size_t k = 0; k < start.texts.size(); ++k)
        start.texts[k] = edits[k]->text().toStdString();
    start.chinese = store::ChineseMode;
    start.decimalSeparator = decimalSeparator_;
    DeviceTableDialog dialog(start, boxes_, files_, forms_, &form_);
    ShowOrRun(dialog, run_);
}

TankChartItem::TankChartItem(TForm1& form, MessageBoxes& boxes, FileDialogs& files,
                             std::string decimalSeparator, Runner run)
    : form_(form),
      boxes_(boxes),
      files_(files),
      decimalSeparator_(std::move(decimalSeparator)),
      run_(std::move(run)) {
    connect(form_.TankChart1, &QAction::triggered, this,
            [this] { RunGuarded(boxes_, [this] { TankChart1Click(); }); });
}

void TankChartItem::TankChart1Click() {
    const bool chinese = store::ChineseMode;
    const InterfaceTexts& texts = Texts(chinese);
    // The vessel of the selected shape with the texts now in its boxes; where they make
    // none, the reason, and no dialog.
    geom::Built built = geom::NoVessel{};
    if (calc::IsShape(calc::TankType)) {
        const QLineEdit* edits[] = {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4};
        std::array<std::string, 4> typed;
        for (std::size_t k = 0; k < typed.size(); ++k) typed[k] = edits[k]->text().toStdString();
        try {
            built = crosscheck::ShapeVessel(
                calc::TankType, {typed[0], typed[1], typed[2], typed[3]}, decimalSeparator_);
        } catch (const ostrelix::Error& error) {
            built = geom::Refusal(geom::NoVesselKind::Other, error.text());
        }
    }
    if (const auto* none = std::get_if<geom::NoVessel>(&built)) {
        boxes_.Show({Q(texts.tankChart.noVessel).arg(NoVesselText(*none, chinese)),
                     Q(texts.tankChart.caption), QMessageBox::Warning});
        return;
    }
    const auto& vessel = std::get<std::unique_ptr<geom::Vessel>>(built);
    TankChartStart start;
    start.vessel = vessel.get();
    start.vesselName = SelectedShapeName(form_);
    start.chinese = chinese;
    start.decimalSeparator = decimalSeparator_;
    TankChartDialog dialog(start, boxes_, files_, &form_);
    ShowOrRun(dialog, run_);
}

CalibrationItem::CalibrationItem(TForm1& form, MessageBoxes& boxes, FileDialogs& files,
                                 ReportForms& forms, std::string decimalSeparator, Runner run)
    : form_(form),
      boxes_(boxes),
      files_(files),
      forms_(forms),
      decimalSeparator_(std::move(decimalSeparator)),
      run_(std::move(run)) {
    connect(form_.Calibration1, &QAction::triggered, this,
            [this] { RunGuarded(boxes_, [this] { Calibration1Click(); }); });
}

void CalibrationItem::Calibration1Click() {
    CalibrationDialog dialog(store::ChineseMode, decimalSeparator_, boxes_, files_, forms_, &form_);
    ShowOrRun(dialog, run_);
}

}  // namespace ui
