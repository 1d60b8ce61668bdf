// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/tablemenu.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include "base/error.h"
#include "calc/catalogue.h"
#include "store/statefiles.h"
#include "tableout/tableout.h"
#include "ui/common/bytetext.h"
#include "ui/common/errorbox.h"
#include "ui/common/exportfile.h"
#include "ui/common/filedialogs.h"
#include "ui/common/messageboxes.h"
#include "ui/common/shapepicture.h"
#include "ui/common/texts.h"
#include "ui/dialogs/checkdialog.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/report/report.h"
#include "ui/report/reportform.h"
#include "ui/window/tradiogroup.h"
#include "ui/window/unit1.h"

namespace ui {

namespace {

tableout::Header ColumnNames() { return ColumnHeader(store::ChineseMode); }

// A file name offered in the user's documents folder: the tag number where one was
// given, characters that no file name may hold replaced.
QString SuggestedFile(const QString& stem, const char* fallback, const char* suffix) {
    QString name = stem.trimmed();
    for (QChar& c : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20) c = u'_';
    }
    if (name.isEmpty() || name.startsWith(u'.')) name = Q(fallback);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name + u'.' + Q(suffix));
}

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
        tableout::Delimited(KeptTable(), ColumnNames(), "\t", decimalSeparator_);
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void TableMenu::ExportCsv1Click() {
    if (!form_.LastTable()) return;
    const InterfaceTexts& texts = Texts();
    const QString path = files_.SaveFileName(
        &form_,
        {Q(texts.exportCsvCaption),
         SuggestedFile(LoadReportHeader(QDate::currentDate(), boxes_, store::ChineseMode).tagNumber,
                       "set-points", "csv"),
         Q(texts.csvFilter), QStringLiteral("csv")});
    if (path.isEmpty()) return;
    WriteExportFile(path, tableout::Csv(KeptTable(), ColumnNames(), decimalSeparator_));
}

void TableMenu::ExportPdf1Click() {
    if (!form_.LastTable()) return;
    ReportHeader header = LoadReportHeader(QDate::currentDate(), boxes_, store::ChineseMode);
    if (!forms_.Ask(&form_, store::ChineseMode, header)) return;
    SaveReportHeader(header, boxes_, store::ChineseMode);
    const InterfaceTexts& texts = Texts();
    const QString path = files_.SaveFileName(
        &form_, {Q(texts.exportPdfCaption), SuggestedFile(header.tagNumber, "report", "pdf"),
                 Q(texts.pdfFilter), QStringLiteral("pdf")});
    if (path.isEmpty()) return;
    const tableout::Table table = KeptTable();
    const Report report = MakeReport(table, header, ReadShapePicture(table.shape),
                                     store::ChineseMode, decimalSeparator_, QDate::currentDate());
    WriteReportPdf(path, report, ReportPageSize(PaperLocale()));
}

void TableMenu::PrintReport1Click() {
    if (!form_.LastTable()) return;
    ReportHeader header = LoadReportHeader(QDate::currentDate(), boxes_, store::ChineseMode);
    if (!forms_.Ask(&form_, store::ChineseMode, header)) return;
    SaveReportHeader(header, boxes_, store::ChineseMode);
    const tableout::Table table = KeptTable();
    const Report report = MakeReport(table, header, ReadShapePicture(table.shape),
                                     store::ChineseMode, decimalSeparator_, QDate::currentDate());
    printer_.Print(report, ReportPageSize(PaperLocale()));
}

void TableMenu::CheckExact1Click() {
    if (!form_.LastTable()) return;
    auto* dialog = new CheckDialog(*form_.LastTable(), KeptTable().name, store::ChineseMode, boxes_,
                                   files_, decimalSeparator_, &form_);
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

void DeviceTableItem::DeviceTable1Click() {
    DeviceDialogStart start;
    start.shape = calc::IsShape(calc::TankType) ? calc::TankType : 0;
    if (start.shape >= 1) {
        // The shape's name as the selector lists it now, in the interface's language.
        const QStringList names = form_.RadioGroup1->Items();
        start.shapeName = start.shape <= names.size() ? names.at(start.shape - 1)
                                                      : Q(calc::Shape(start.shape).descriptiveName);
    }
    const QLineEdit* edits[] = {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4};
    for (std::size_t k = 0; k < start.texts.size(); ++k)
        start.texts[k] = edits[k]->text().toStdString();
    start.chinese = store::ChineseMode;
    start.decimalSeparator = decimalSeparator_;
    DeviceTableDialog dialog(start, boxes_, files_, forms_, &form_);
    if (run_) {
        run_(dialog);
    } else {
        dialog.exec();
    }
}

}  // namespace ui
