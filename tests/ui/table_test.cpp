// SPDX-License-Identifier: GPL-3.0-or-later
// The window's Table menu driven as a technician drives it: the items follow the last
// computation, Copy table fills the clipboard, Export table writes a CSV file, the
// report items ask for the header and remember it, and nothing touches INF/.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest/QTest>
#include <cmath>
#include <filesystem>

#include "calc/catalogue.h"
#include "store/statefiles.h"
#include "table_support.h"
#include "tableout/tableout.h"
#include "test_support.h"
#include "ui/chart/tchart.h"
#include "ui/common/texts.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;

// Shape 5 (vertical cylinder with a conical bottom) with D = 3, H1 = 5, H2 = 1.5: the
// filled volume at level h from the closed form of a cone under a cylinder.
constexpr double kPi = 3.141593;  // the program's value of pi
constexpr double kR = 1.5;
constexpr double kH1 = 5;
constexpr double kH2 = 1.5;
double Shape5Volume(double h) {
    if (h <= kH2) return kPi * kR * kR * h * h * h / (3 * kH2 * kH2);
    return kPi * kR * kR * kH2 / 3 + kPi * kR * kR * (h - kH2);
}
const double kShape5V = Shape5Volume(kH1 + kH2);

QStringList Shape5Texts() { return {"3", "5", "1.5", "0"}; }

// One row of the table as numbers, read with the given decimal separator.
struct Row {
    QString label;
    double levelPercent, level, volumePercent, volume;
};
std::vector<Row> ReadRows(const QStringList& lines, QChar field, QChar decimal) {
    std::vector<Row> rows;
    for (const QString& line : lines.mid(1)) {
        QStringList cells = line.split(field);
        EXPECT_EQ(cells.size(), 5) << line.toStdString();
        if (cells.size() != 5) continue;
        auto number = [&](int c) {
            EXPECT_FALSE(cells[c].contains(decimal == u'.' ? u',' : u'.')) << line.toStdString();
            bool ok = false;
            const double value = QString(cells[c]).replace(decimal, u'.').toDouble(&ok);
            EXPECT_TRUE(ok) << "not a number: " << cells[c].toStdString();
            return value;
        };
        rows.push_back({cells[0], number(1), number(2), number(3), number(4)});
    }
    return rows;
}

// The rows of shape 5 against the closed form: labels, levels in steps of 5 % of the
// full level 6.5, percentages of the filled volume, volumes in the unit cubed.
void ExpectShape5Rows(const std::vector<Row>& rows) {
    ASSERT_EQ(rows.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(row.label, i == 0 ? QStringLiteral("0")
                                    : QStringLiteral("LP[%1]=").arg(i, 2, 10, QChar(u'0')));
        EXPECT_EQ(row.levelPercent, 5 * i);
        const double h = 6.5 * i / 20;
        EXPECT_NEAR(row.level, h, 1e-6 * 6.5);
        const double volume = Shape5Volume(h);
        // As shown: two decimals.
        EXPECT_NEAR(row.volumePercent, 100 * volume / kShape5V, 0.005 + 2e-5);
        EXPECT_NEAR(row.volume, volume, 2e-6 * kShape5V);
    }
    EXPECT_EQ(rows[20].volumePercent, 100);
}

// The window's English CSV reads like the companion's.
TEST(TableColumns, InEnglishAreTheCompanions) {
    EXPECT_EQ(ui::ColumnHeader(false), tableout::EnglishHeader());
}

const QStringList kEnglishHeader{"Point", "Level %", "Level", "Volume %", "Volume"};
const QStringList kChineseHeader{"點", "液位 %", "液位", "容積 %", "容積"};

QStringList MenuTexts(const ui::TForm1& w) {
    return {w.Table1->title(), w.CopyTable1->text(), w.ExportCsv1->text(), w.ExportPdf1->text(),
            w.PrintReport1->text()};
}

std::vector<bool> ItemsEnabled(const ui::TForm1& w) {
    return {w.CopyTable1->isEnabled(), w.ExportCsv1->isEnabled(), w.ExportPdf1->isEnabled(),
            w.PrintReport1->isEnabled(), w.CheckExact1->isEnabled()};
}
const std::vector<bool> kAllEnabled(5, true);
const std::vector<bool> kAllDisabled(5, false);

// ---------------------------------------------------------------- the menu

TEST_F(TableMenuTest, StandsAfterSetWithItsItemsInBothLanguages) {
    ui::TForm1& w = StartWithMenu();
    QStringList bar;
    for (QAction* action : w.menuBar()->actions()) bar << action->menu()->objectName();
    EXPECT_EQ(bar, QStringList({"File1", "Set1", "Table1", "Help1"}));
    QStringList items;
    for (QAction* action : w.Table1->actions()) items << action->objectName();
    // The check against the exact geometry, the transmitter's exact table and the tank
    // chart stand apart, after a separator.
    EXPECT_EQ(items,
              QStringList({"CopyTable1", "ExportCsv1", "Digits1", "ExportPdf1", "PrintReport1", "",
                           "CheckExact1", "DeviceTable1", "TankChart1", "Calibration1"}));
    EXPECT_EQ(w.TankChart1->text(), "&Tank chart…");
    EXPECT_EQ(MenuTexts(w), QStringList({"&Table", "&Copy table", "&Export table (CSV)…",
                                         "Export &report (PDF)…", "&Print report…"}));
    // Ctrl+C stays with the edit boxes.
    EXPECT_EQ(w.CopyTable1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));

    w.Sel_Lg1->trigger();
    EXPECT_EQ(MenuTexts(w), QStringList({"表格 &T", "複製表格 &C", "匯出表格 (CSV)… &E",
                                         "匯出報告 (PDF)… &R", "列印報告… &P"}));
    EXPECT_EQ(w.File1->title(), "檔案 &F");
    EXPECT_EQ(w.Help1->title(), "說明 &H");
    EXPECT_EQ(w.TankChart1->text(), "容積對照表… &T");
    w.Sel_Lg1->trigger();
    EXPECT_EQ(MenuTexts(w).front(), "&Table");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TableMenuTest, ItemsActOnlyWhileTheLastComputationSucceeded) {
    WriteSettings("0", "5");
    ui::TForm1& w = StartWithMenu();
    EXPECT_EQ(ItemsEnabled(w), kAllEnabled) << "the start-up computation succeeded";

    // A conversion error: no table until the next success.
    Compute({"3", "abc", "1.5", "0"});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(ItemsEnabled(w), kAllDisabled);
    EXPECT_FALSE(w.LastTable().has_value());
    boxes.shown.clear();
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("out.csv"));
    for (QAction* item :
         {w.CopyTable1, w.ExportCsv1, w.ExportPdf1, w.PrintReport1, w.CheckExact1}) {
        item->activate(QAction::Trigger);  // a disabled item does not trigger
        item->setEnabled(true);            // even forced, it finds no table
        item->trigger();
        item->setEnabled(false);
    }
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(files.requests.empty());
    EXPECT_TRUE(forms.offered.empty());
    EXPECT_TRUE(reportPrinter.printed.empty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(w.findChildren<QDialog*>().isEmpty());

    Compute(Shape5Texts());
    EXPECT_EQ(ItemsEnabled(w), kAllEnabled);

    // A fault puts the saved texts back and computes them: their table is kept.
    ClickShape(1);
    Compute({"8", "1.2", "0"});  // Height 0
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Invalid Setting");
    EXPECT_EQ(ItemsEnabled(w), kAllEnabled);
    const QStringList lines = CrLfLines(CopiedTable());
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[21], QStringLiteral("LP[20]=\t100\t3\t100.00\t9"));  // 2.5 x 1.2 x 3

    // Saved texts that fault as well leave no table.
    calc::Tanks[1].Input2 = "0";  // shape 2 saved with Height 0
    ClickShape(2);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(w.Series1->Count(), 1);
    EXPECT_EQ(ItemsEnabled(w), kAllDisabled);
}

TEST_F(TableMenuTest, ItemsNeverComputeTheBoxesAgain) {
    WriteSettings("0", "5");
    ui::TForm1& w = StartWithMenu();
    const QString before = CopiedTable();
    w.Edit1->setText("4");  // typed, not computed
    EXPECT_EQ(CopiedTable(), before);
    EXPECT_EQ(w.Label5->text(), "Volume=038.88");
    EXPECT_EQ(calc::Tanks[4].Input1, "3");
}

// ---------------------------------------------------------------- Copy table

TEST_F(TableMenuTest, CopyTablePutsTheHeaderAndTheTwentyOneRowsOnTheClipboard) {
    WriteSettings("0", "5");
    StartWithMenu();
    Compute(Shape5Texts());
    const QStringList lines = CrLfLines(CopiedTable());
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0].split(u'\t'), kEnglishHeader);
    ExpectShape5Rows(ReadRows(lines, u'\t', u'.'));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TableMenuTest, CopyTableWritesNumbersWithTheLocaleSeparator) {
    WriteSettings("1", "5");
    StartWithMenu(",");
    const QStringList lines = CrLfLines(CopiedTable());
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0].split(u'\t'), kChineseHeader);
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("LP[01]=\t5\t0,325\t")))
        << lines[2].toStdString();
    ExpectShape5Rows(ReadRows(lines, u'\t', u','));
}

// As shown, the copied Volume % is the legend's percentage without its padding and its
// "%" (024.50 % -> 24.50), for every point of worked cases of every shape; shape 10 is the
// case whose stored singles (24.499998, 81.99999) used to reach the clipboard. Every digit
// gives the stored singles back.
TEST_F(TableMenuTest, CopiedPercentagesAreTheLegends) {
    const struct {
        const char* shape;
        QStringList texts;
    } cases[] = {{"1", {"2", "3", "4", "0"}},   {"2", {"3", "4", "0", "0"}},
                 {"3", {"3", "5", "1", "0"}},   {"4", {"3", "5", "1.5", "0"}},
                 {"5", {"3", "5", "1.5", "0"}}, {"6", {"3", "4", "1", "0"}},
                 {"7", {"3", "5", "1", "0"}},   {"8", {"2.5", "0", "0", "0"}},
                 {"9", {"10", "2", "0", "0"}},  {"10", {"5", "2.5", "1.5", "0"}},
                 {"11", {"10", "2", "0", "0"}}};
    WriteSettings("0", "10");
    ui::TForm1& w = StartWithMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        ClickShape(QString(c.shape).toInt());
        Compute(c.texts);
        ASSERT_TRUE(w.LastTable().has_value());
        const QStringList legend = w.Chart1->Content().LegendTexts();
        const QStringList lines = CrLfLines(CopiedTable());
        ASSERT_EQ(lines.size(), 22);
        ASSERT_EQ(legend.size(), 21);
        for (int i = 0; i <= 20; ++i) {
            QString shown = legend[i].section(u' ', 1);  // "024.50%"
            shown.chop(1);
            while (shown.size() > 1 && shown[0] == u'0' && shown[1] != u'.') shown.remove(0, 1);
            EXPECT_EQ(lines[1 + i].split(u'\t')[3], shown) << i;
        }
        if (QString(c.shape) == "10") {
            EXPECT_EQ(lines[1 + 7].split(u'\t')[3], "24.50") << lines[8].toStdString();
            EXPECT_EQ(lines[1 + 14].split(u'\t')[3], "82.00") << lines[15].toStdString();
        }
    }
    w.DigitsEvery1->trigger();
    const QStringList every = CrLfLines(CopiedTable());
    const calc::TableResult& kept = *w.LastTable();
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(every[1 + i].split(u'\t')[3].toFloat(), kept.percent[i]) << i;
    }
}

TEST_F(TableMenuTest, CtrlCInAnEditBoxCopiesItsTextAndCtrlShiftCTheTable) {
    WriteSettings("0", "5");
    ui::TForm1& w = StartWithMenu();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Edit2->setFocus();
    w.Edit2->selectAll();
    QTest::keyClick(w.Edit2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5");

    QTest::keyClick(w.Edit2, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = CrLfLines(QGuiApplication::clipboard()->text());
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0].split(u'\t'), kEnglishHeader);
}

// ---------------------------------------------------------------- Export table (CSV)

struct CsvRow {
    const char* name;
    const char* flag;
    std::string decimalSeparator;
    QChar field;
    QChar decimal;
    QStringList header;
};

class CsvExport : public TableMenuTest, public ::testing::WithParamInterface<CsvRow> {};

TEST_P(CsvExport, WritesTheHeaderRowAndTheTwentyOneRowsInUtf8) {
    const CsvRow& row = GetParam();
    WriteSettings(row.flag, "5");
    StartWithMenu(row.decimalSeparator);
    const QString csv = QDir::current().absoluteFilePath(QStringLiteral("table.csv"));
    files.answer = csv;
    form->ExportCsv1->trigger();

    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].suffix, "csv");
    EXPECT_TRUE(files.requests[0].filter.contains(QStringLiteral("(*.csv)")));
    EXPECT_TRUE(files.requests[0].suggestedFile.endsWith(QStringLiteral(".csv")));
    const QByteArray bytes = QByteArray::fromStdString(ReadBytes(csv.toStdString()));
    const QString text = QString::fromUtf8(bytes);
    EXPECT_EQ(text.toUtf8(), bytes) << "not UTF-8";
    const QStringList lines = CrLfLines(text);
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0].split(row.field), row.header);
    ExpectShape5Rows(ReadRows(lines, row.field, row.decimal));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CsvExport,
    ::testing::Values(CsvRow{"PointLocale", "0", ".", u',', u'.', kEnglishHeader},
                      CsvRow{"CommaLocale", "0", ",", u';', u',', kEnglishHeader},
                      CsvRow{"ChineseInterface", "1", ".", u',', u'.', kChineseHeader}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableMenuTest, CancelledDialogsWriteNothing) {
    StartWithMenu();
    files.answer.clear();
    form->ExportCsv1->trigger();
    form->ExportPdf1->trigger();  // the form answered, the file dialog cancelled
    forms.accept = false;
    form->ExportPdf1->trigger();
    form->PrintReport1->trigger();
    EXPECT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(forms.offered.size(), 3u);
    EXPECT_TRUE(reportPrinter.printed.empty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList());
}

// ---------------------------------------------------------------- write failures

struct ReadOnlyRow {
    const char* name;
    QAction* ui::TForm1::*item;
    const char* file;
};

class ExportIntoReadOnlyFolder : public TableMenuTest,
                                 public ::testing::WithParamInterface<ReadOnlyRow> {};

TEST_P(ExportIntoReadOnlyFolder, ShowsTheErrorBoxAndLeavesNoFile) {
    StartWithMenu();
    forms.answers = SampleHeader();
    const fs::path folder = fs::current_path() / "locked";
    fs::create_directory(folder);
    storetest::WriteBytes(folder / "kept.txt", "kept");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const auto before = storetest::Snapshot(folder);
    const QString target = QString::fromStdString((folder / GetParam().file).string());
    files.answer = target;
    {
        storetest::PermissionBitsBind bind;  // root would write regardless of the bits
        if (!bind.Active()) {
            fs::permissions(folder, fs::perms::owner_all);
            GTEST_SKIP() << "permission bits cannot be made to bind this process";
        }
        (form.get()->*GetParam().item)->trigger();
    }
    fs::permissions(folder, fs::perms::owner_all);

    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], "Cannot create file " + QDir::toNativeSeparators(target) + ".");
    EXPECT_EQ(storetest::Snapshot(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Items, ExportIntoReadOnlyFolder,
                         ::testing::Values(ReadOnlyRow{"Csv", &ui::TForm1::ExportCsv1, "table.csv"},
                                           ReadOnlyRow{"Pdf", &ui::TForm1::ExportPdf1,
                                                       "report.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableMenuTest, AFailedWriteKeepsTheFileThatWasThere) {
    StartWithMenu();
    // A folder where the file should go: nothing can replace it.
    const QString target = QDir::current().absoluteFilePath(QStringLiteral("table.csv"));
    ASSERT_TRUE(QDir().mkdir(target));
    files.answer = target;
    form->ExportCsv1->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], "Cannot create file " + QDir::toNativeSeparators(target) +
                                       ": it is no regular file (a folder, a device or a pipe), "
                                       "and is left as it is.");
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList());

    // An existing file is replaced whole.
    const QString csv = QDir::current().absoluteFilePath(QStringLiteral("old.csv"));
    WriteLines(csv.toStdString(), std::vector<std::string>(40, "old line that is longer"));
    files.answer = csv;
    form->ExportCsv1->trigger();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(CrLfLines(QString::fromStdString(ReadBytes(csv.toStdString()))).size(), 22);
}

// ---------------------------------------------------------------- the report form

TEST_F(TableMenuTest, TheFormRemembersItsAnswersOutsideInfButDatesToday) {
    WriteSettings("0", "5");
    StartWithMenu();
    const auto inf = storetest::Snapshot(fs::current_path() / "INF");
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("report.pdf"));
    forms.answers = SampleHeader();

    form->ExportPdf1->trigger();
    ASSERT_EQ(forms.offered.size(), 1u);
    EXPECT_EQ(forms.offered[0].tagNumber, QString());
    EXPECT_EQ(forms.offered[0].preparedBy, QString());
    EXPECT_EQ(forms.offered[0].date, QDate::currentDate());
    EXPECT_FALSE(forms.offeredInChinese[0]);
    ASSERT_EQ(files.requests.size(), 1u);
    // Named by the tag, the shape and the date, in the user's documents (or home, where
    // there is no Documents folder) the first time.
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(files.requests[0].suggestedFile,
              QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath())
                  .filePath(QStringLiteral("LT-4711 Tank 5 ") + date + QStringLiteral(".pdf")));
    // The next export opens in the folder the last one went to.
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("table.csv"));
    form->ExportCsv1->trigger();
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[1].suggestedFile,
              QDir::current().absoluteFilePath(QStringLiteral("LT-4711 Tank 5 ") + date +
                                               QStringLiteral(".csv")));

    // Another window, as in the next run: the answers come back, the date is today's.
    menu.reset();
    form.reset();
    StartWithMenu();
    form->Sel_Lg1->trigger();
    form->PrintReport1->trigger();
    ASSERT_EQ(forms.offered.size(), 2u);
    const ui::ReportHeader& again = forms.offered[1];
    const ui::ReportHeader sample = SampleHeader();
    EXPECT_EQ(QStringList({again.tagNumber, again.vessel, again.location, again.instrument,
                           again.preparedBy}),
              QStringList({sample.tagNumber, sample.vessel, sample.location, sample.instrument,
                           sample.preparedBy}));
    EXPECT_EQ(again.date, QDate::currentDate());
    EXPECT_TRUE(forms.offeredInChinese[1]);
    ASSERT_EQ(reportPrinter.printed.size(), 1u);
    EXPECT_EQ(reportPrinter.printed[0].header[0].second, sample.tagNumber);
    EXPECT_TRUE(reportPrinter.printed[0].chinese);

    EXPECT_TRUE(QFile::exists(ConfigDir() + QStringLiteral("/Kestrom/Ostrelix.ini")));
    form->Sel_Lg1->trigger();  // back to English: the flag line goes back to "0"
    EXPECT_EQ(storetest::Snapshot(fs::current_path() / "INF"), inf);
}

TEST_F(TableMenuTest, EveryItemLeavesInfAsItWas) {
    WriteSettings("0", "8");
    StartWithMenu();
    const auto inf = storetest::Snapshot(fs::current_path() / "INF");
    forms.answers = SampleHeader();
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("out.csv"));
    form->CopyTable1->trigger();
    form->ExportCsv1->trigger();
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("out.pdf"));
    form->ExportPdf1->trigger();
    form->PrintReport1->trigger();
    // Once sent, Print report says which printer took the job, and nothing else is said.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The report was sent to the printer Test printer.");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Information);
    EXPECT_TRUE(QFile::exists(QStringLiteral("out.csv")));
    EXPECT_TRUE(QFile::exists(QStringLiteral("out.pdf")));
    EXPECT_EQ(reportPrinter.printed.size(), 1u);
    EXPECT_EQ(storetest::Snapshot(fs::current_path() / "INF"), inf);
}

struct FormRow {
    bool chinese;
    QStringList captions;
};

class ReportFormDialog : public ::testing::TestWithParam<FormRow> {};

TEST_P(ReportFormDialog, OffersTheAnswersAndGivesBackWhatWasTyped) {
    ui::ReportHeader sample = SampleHeader();
    sample.checkedBy = QStringLiteral("A. Chen");
    sample.unit = geom::Unit::Metre;
    ui::ReportForm dialog(sample, GetParam().chinese, ui::ReportKind::SetPoints);
    auto* layout = dialog.findChild<QFormLayout*>();
    ASSERT_NE(layout, nullptr);
    QStringList captions;
    const std::vector<QWidget*> fields{dialog.TagNumber,  dialog.Vessel,     dialog.Location,
                                       dialog.Instrument, dialog.PreparedBy, dialog.Date,
                                       dialog.CheckedBy,  dialog.Unit};
    for (QWidget* field : fields) {
        auto* label = qobject_cast<QLabel*>(layout->labelForField(field));
        ASSERT_NE(label, nullptr);
        captions << label->text();
    }
    EXPECT_EQ(captions, GetParam().captions);
    EXPECT_EQ(dialog.TagNumber->text(), sample.tagNumber);
    EXPECT_EQ(dialog.Date->date(), sample.date);

    EXPECT_EQ(dialog.Unit->currentText(), "m");
    EXPECT_FALSE(dialog.ExactTable->isChecked());

    dialog.Vessel->setText(QStringLiteral("Acid tank T-3"));
    dialog.Date->setDate(QDate(2025, 1, 31));
    dialog.Unit->setCurrentIndex(5);
    dialog.ExactTable->setChecked(true);
    const ui::ReportHeader typed = dialog.Header();
    EXPECT_EQ(typed.tagNumber, sample.tagNumber);
    EXPECT_EQ(typed.vessel, "Acid tank T-3");
    EXPECT_EQ(typed.preparedBy, sample.preparedBy);
    EXPECT_EQ(typed.date, QDate(2025, 1, 31));
    EXPECT_EQ(typed.checkedBy, "A. Chen");
    EXPECT_EQ(typed.unit, geom::Unit::Foot);
    EXPECT_TRUE(typed.exactTable);

    // A transmitter table's report takes its unit from its dialog: the form does not ask.
    ui::ReportForm device(sample, GetParam().chinese, ui::ReportKind::Device);
    EXPECT_EQ(device.findChild<QFormLayout*>()->labelForField(device.Unit), nullptr);
    EXPECT_EQ(device.Header().unit, geom::Unit::Metre);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ReportFormDialog,
    ::testing::Values(FormRow{false,
                              {"Tag number", "Vessel / service", "Location", "Instrument",
                               "Prepared by", "Date", "Checked by", "Length unit"}},
                      FormRow{true,
                              {"位號", "槽體 / 用途", "位置", "儀表", "製表人", "日期", "審核人",
                               "長度單位"}}),
    [](const auto& info) { return std::string(info.param.chinese ? "Chinese" : "English"); });

}  // namespace
}  // namespace uitest
