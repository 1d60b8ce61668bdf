// SPDX-License-Identifier: GPL-3.0-or-later
// The commissioning report read back from the PDF it was written into, with poppler's
// pdfinfo, pdftotext, pdffonts and pdfimages: one portrait page of the locale's paper,
// the header, the shape, the 21 rows, the chart as vectors and the foot, in English
// and in Chinese with the Chinese font embedded; and Print report's failures.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <optional>

#include "print_support.h"
#include "table_support.h"

namespace uitest {
namespace {

#define SKIP_WITHOUT_POPPLER()                                                         \
    do {                                                                               \
        for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts", "pdfimages"}) {   \
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) { \
                GTEST_SKIP() << "the page cannot be read back: " << tool               \
                             << " not installed (package poppler-utils)";              \
            }                                                                          \
        }                                                                              \
    } while (false)

QString Tool(const char* program, const QStringList& arguments) {
    const ProgramRun run = RunProgram(QString::fromLatin1(program), arguments);
    EXPECT_EQ(run.exitCode, 0) << program << ": " << run.err.toStdString();
    return QString::fromUtf8(run.out);
}

// The page size in points from pdfinfo.
QSizeF PageSize(const QString& pdf) {
    const auto match = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                           .match(Tool("pdfinfo", {pdf}));
    EXPECT_TRUE(match.hasMatch());
    return {match.captured(1).toDouble(), match.captured(2).toDouble()};
}

struct PdfFont {
    QString name;
    bool embedded;
};
// The fonts pdffonts lists: name and whether the file carries it.
std::vector<PdfFont> Fonts(const QString& pdf) {
    std::vector<PdfFont> fonts;
    const QStringList lines = Tool("pdffonts", {pdf}).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        // ... emb sub uni object-number generation
        if (columns.size() >= 6)
            fonts.push_back({columns.front(), columns.at(columns.size() - 5) == "yes"});
    }
    return fonts;
}

// The pictures the page holds, from pdfimages.
int ImageCount(const QString& pdf) {
    return static_cast<int>(
        Tool("pdfimages", {QStringLiteral("-list"), pdf}).split(u'\n', Qt::SkipEmptyParts).size() -
        2);
}

// The rows as the clipboard has them, each made one line of words as pdftotext reads it.
QStringList RowsAsWords(const QString& copied) {
    QStringList rows;
    for (const QString& line : CrLfLines(copied).mid(1)) rows << line.split(u'\t').join(u' ');
    return rows;
}

class ReportPdf : public TableMenuTest {
  protected:
    QString Pdf() const { return QDir::current().absoluteFilePath(QStringLiteral("report.pdf")); }
    // Exports the report of the kept table with the given answers.
    void Export(const ui::ReportHeader& answers) {
        forms.answers = answers;
        files.answer = Pdf();
        form->ExportPdf1->trigger();
        ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
        ASSERT_TRUE(QFile::exists(Pdf()));
    }
    // Every text whole: no axis label, answer or cell cut short to fit its place.
    void ExpectNothingCutShort(const QString& text) {
        EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026)))
            << text.toStdString();
    }
    void ExpectOnThePage(const QString& text, const QStringList& expected) {
        for (const QString& piece : expected) {
            EXPECT_TRUE(text.contains(piece))
                << '"' << piece.toStdString() << "\" is not on the page: " << text.toStdString();
        }
    }
};

TEST_F(ReportPdf, OneA4PageWithTheHeaderTheShapeTheRowsTheChartAndTheFoot) {
    SKIP_WITHOUT_POPPLER();
    WriteSettings("0", "5");
    StartWithMenu();
    const QStringList rows = RowsAsWords(CopiedTable());
    ASSERT_EQ(rows.size(), 21);
    Export(SampleHeader());

    EXPECT_EQ(PdfPageCount(Pdf()), 1);
    const QSizeF size = PageSize(Pdf());
    EXPECT_NEAR(size.width(), 595.28, 0.5);  // A4 portrait: 210 x 297 mm
    EXPECT_NEAR(size.height(), 841.89, 0.5);

    const QString text = PdfText(Pdf());
    ExpectOnThePage(text, {"Level transmitter commissioning report", "Tag number: LT-4711",
                           "Vessel / service: Brine tank T-12", "Location: Pump house north",
                           "Instrument: Radar LR-200", "Prepared by: J. Fischer",
                           "Date: 2024-03-09", "Shape: Tank 5", "Diameter = 3", "Height1 = 5",
                           "Height2 = 1.5", "Point Level % Level Volume % Volume"});
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Volume V = 38\\.877\\d*"))))
        << text.toStdString();
    ExpectOnThePage(text, rows);
    // The chart: its title, legend and foot are text on the page, not a picture of it.
    ExpectOnThePage(text,
                    {"Quarvion Set Points [Tank 5]", "000.09%", "100.00%", "Volume=038.88 Unit"});
    EXPECT_EQ(ImageCount(Pdf()), 1) << "only the shape's picture is an image";
    ExpectNothingCutShort(text);
    ExpectOnThePage(text, {"Ostrelix version 2.0.0, produced " +
                           QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
    for (const PdfFont& font : Fonts(Pdf())) {
        EXPECT_TRUE(font.embedded) << font.name.toStdString() << " is not embedded";
    }
}

// Header answers that look like markup are printed letter for letter.
TEST_F(ReportPdf, PrintsMarkupInTheAnswersAsText) {
    SKIP_WITHOUT_POPPLER();
    WriteSettings("0", "1");
    StartWithMenu();
    ui::ReportHeader header = SampleHeader();
    header.tagNumber = QStringLiteral("<b>LT-1</b>");
    header.vessel = QStringLiteral("<h1>T-12</h1>");
    header.location = QStringLiteral("<img src=/dev/zero>");
    Export(header);
    ExpectOnThePage(PdfText(Pdf()), {"Tag number: <b>LT-1</b>", "Vessel / service: <h1>T-12</h1>",
                                     "Location: <img src=/dev/zero>"});
}

TEST_F(ReportPdf, InTheChineseInterfaceIsInChineseWithAChineseFontEmbedded) {
    SKIP_WITHOUT_POPPLER();
    WriteSettings("1", "5");
    StartWithMenu();
    const QStringList rows = RowsAsWords(CopiedTable());
    Export({.tagNumber = QStringLiteral("液位-7"),
            .vessel = QStringLiteral("鹽水槽"),
            .location = QStringLiteral("北泵房"),
            .instrument = QStringLiteral("雷達液位計"),
            .preparedBy = QStringLiteral("陳大文"),
            .date = QDate(2024, 12, 1),
            .checkedBy = {}});

    EXPECT_EQ(PdfPageCount(Pdf()), 1);
    const QString text = PdfText(Pdf());
    ExpectOnThePage(
        text, {"液位傳送器調校報告", "位號: 液位-7", "槽體 / 用途: 鹽水槽", "位置: 北泵房",
               "儀表: 雷達液位計", "製表人: 陳大文", "日期: 2024-12-01", "桶槽形狀: 槽5", "尺寸",
               "點 液位 % 液位 容積 % 容積", "Quarvion Set Points [槽5]"});
    ExpectOnThePage(text, rows);
    const std::vector<PdfFont> fonts = Fonts(Pdf());
    const bool chineseEmbedded = std::any_of(fonts.begin(), fonts.end(), [](const PdfFont& font) {
        return font.embedded && font.name.contains(QStringLiteral("WenQuanYi"));
    });
    EXPECT_TRUE(chineseEmbedded) << Tool("pdffonts", {Pdf()}).toStdString();
}

// The text of one page in pdftotext's reading order (no -layout): a wrapped answer
// comes out as one run of words, whatever stands beside it.
QString PageText(const QString& pdf, int page) {
    const ProgramRun run =
        RunProgram(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), pdf, QStringLiteral("-")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QString::fromUtf8(run.out).simplified();
}

// Answers of 300 characters are printed whole, wrapped onto further lines, and the report
// stays one page with its chart; the checker's name stands at the foot beside the
// preparer's, each with lines to sign and date.
TEST_F(ReportPdf, LongAnswersWrapWholeOnOnePage) {
    SKIP_WITHOUT_POPPLER();
    WriteSettings("0", "10");
    StartWithMenu();
    auto answer = [](const QString& start) {
        QString text = start;
        for (int k = 0; text.size() < 300; ++k) text += QStringLiteral(" word%1").arg(k);
        return text.left(300).trimmed();
    };
    ui::ReportHeader header = SampleHeader();
    header.tagNumber = answer(QStringLiteral("LT-10234A"));
    header.vessel = answer(QStringLiteral(
        "T-501 Caustic soda day tank 50% NaOH, heated, nitrogen blanketed, insulated"));
    header.location = answer(QStringLiteral("Pump house north"));
    header.instrument = answer(QStringLiteral("Radar LR-200"));
    header.preparedBy = answer(QStringLiteral("J. Fischer"));
    header.checkedBy = answer(QStringLiteral("A. Chen"));
    Export(header);
    EXPECT_EQ(PdfPageCount(Pdf()), 1);
    const QString text = PageText(Pdf(), 1);
    for (const QString& field : {header.tagNumber, header.vessel, header.location,
                                 header.instrument, header.preparedBy, header.checkedBy}) {
        EXPECT_TRUE(text.contains(field)) << field.toStdString() << "\n" << text.toStdString();
    }
    // Everything typed is whole; the chart, which would have no room for its labels, is
    // left out rather than cut.
    ExpectNothingCutShort(PdfText(Pdf()));
    ExpectOnThePage(PdfText(Pdf()), {"Checked by:", "Signature:", "LP[20]= 100"});

    // Answers as long as the program keeps (1,000 characters) are set smaller: still one
    // page, with the table and the sign-off on it.
    auto longest = [](const QString& start) {
        QString text = start;
        for (int k = 0; text.size() < 1000; ++k) text += QStringLiteral(" w%1").arg(k);
        return text.left(1000);
    };
    for (QString* field : {&header.tagNumber, &header.vessel, &header.location, &header.instrument,
                           &header.preparedBy, &header.checkedBy}) {
        *field = longest(field->left(8));
    }
    Export(header);
    EXPECT_EQ(PdfPageCount(Pdf()), 1);
    ExpectOnThePage(PageText(Pdf(), 1), {"Checked by:", "Signature:", "Ostrelix version"});
    ExpectOnThePage(PdfText(Pdf()), {"LP[20]= 100"});
}

// Below the table the report says what the vessel's true filling curve says of it: shape
// 10's table is 7.23 points off at point 6 (a framed warning, in either language), shape
// 1's agrees, and shape 6 with its shallow wall above its deep one describes no vessel.
TEST_F(ReportPdf, SaysWhatTheTrueCurveSaysOfTheTable) {
    SKIP_WITHOUT_POPPLER();
    const struct {
        const char* chinese;
        const char* shape;
        QStringList texts;
        const char* expected;
    } cases[] = {
        {"0",
         "10",
         {"5", "2.5", "1.5", "0"},
         "The vessel's true filling curve differs by up to 7.23 points at LP[06]: use an exact "
         "table for the transmitter"},
        {"1",
         "10",
         {"5", "2.5", "1.5", "0"},
         "槽體的真實容積曲線與本表最多相差 7.23 點,位於 LP[06]:傳送器請改用精確容積表。"},
        {"0",
         "1",
         {"2", "3", "4", "0"},
         "The vessel's true filling curve agrees with this table within 0.1 point"},
        {"0",
         "6",
         {"2", "1", "3", "0"},
         "No exact table: Height2, the wall at the shallow side, cannot be higher than Height1, "
         "the wall at the deep side."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + (*c.chinese == '1' ? " Chinese" : " English"));
        WriteSettings(c.chinese, c.shape);
        StartWithMenu();
        Compute(c.texts);
        Export(SampleHeader());
        // Ligatures of the PDF's font (fi, ff) read back as themselves.
        const QString text = PageText(Pdf(), 1)
                                 .replace(QChar(0xFB01), QStringLiteral("fi"))
                                 .replace(QChar(0xFB00), QStringLiteral("ff"));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.expected))) << text.toStdString();
        menu.reset();
        form.reset();
    }
}

// With a length unit named, the columns and dimensions carry it and a litres column is
// added; asked for, the vessel's exact table follows on a second page.
TEST_F(ReportPdf, UnitsAndTheExactTable) {
    SKIP_WITHOUT_POPPLER();
    WriteSettings("0", "9");
    StartWithMenu();
    Compute({"10", "2", "0", "0"});
    ui::ReportHeader header = SampleHeader();
    header.unit = geom::Unit::Metre;
    header.exactTable = true;
    Export(header);
    EXPECT_EQ(PdfPageCount(Pdf()), 2);
    const QString first = PageText(Pdf(), 1);
    ExpectOnThePage(PdfText(Pdf()), {"Level (m)", "Volume (m³)", "Volume (L)", "Length = 10 m",
                                     "Diameter = 2 m", "page 1 of 2"});
    // A lying cylinder of 10 m by 2 m holds 31.41593 m³ (10 pi); the formulas' last point
    // is 99.981125 %, 31410 L.
    EXPECT_TRUE(first.contains(QStringLiteral("Volume V = 31.41593 m³"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral(" 30823.59 31410 "))) << first.toStdString();
    const QString second = PageText(Pdf(), 2);
    EXPECT_TRUE(
        second.contains(QStringLiteral("The vessel's exact table: 21 equal steps of level")))
        << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("31415.93"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("page 2 of 2")));
}

TEST_F(ReportPdf, IsOnLetterPaperWhereTheLocaleUsesIt) {
    SKIP_WITHOUT_POPPLER();
    StartWithMenu();
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "en_US.UTF-8");
    Export(SampleHeader());
    qputenv("LC_ALL", saved);
    const QSizeF size = PageSize(Pdf());
    EXPECT_NEAR(size.width(), 612, 0.5);
    EXPECT_NEAR(size.height(), 792, 0.5);
    EXPECT_EQ(PdfPageCount(Pdf()), 1);
    const QString text = PdfText(Pdf());
    ExpectOnThePage(text,
                    {"Tag number: LT-4711", "LP[20]= 100 4.5 100.00 30", "Volume=030.00 Unit"});
    ExpectNothingCutShort(text);
}

struct PaperRow {
    const char* locale;
    QPageSize::PageSizeId paper;
};

class ReportPaper : public ::testing::TestWithParam<PaperRow> {};

TEST_P(ReportPaper, FollowsTheLocalesCountry) {
    EXPECT_EQ(ui::ReportPageSize(QLocale(QString::fromLatin1(GetParam().locale))).id(),
              GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReportPaper,
    ::testing::Values(PaperRow{"en_US", QPageSize::Letter}, PaperRow{"es_US", QPageSize::Letter},
                      PaperRow{"en_CA", QPageSize::Letter}, PaperRow{"fr_CA", QPageSize::Letter},
                      PaperRow{"es_MX", QPageSize::Letter}, PaperRow{"en_PH", QPageSize::Letter},
                      PaperRow{"en_GB", QPageSize::A4}, PaperRow{"de_DE", QPageSize::A4},
                      PaperRow{"zh_TW", QPageSize::A4}, PaperRow{"C", QPageSize::A4}),
    [](const auto& info) { return std::string(info.param.locale); });

// The paper's locale: LC_ALL over LC_PAPER over LANG.
TEST(ReportPaperLocale, TakesTheFirstVariableSet) {
    const char* names[] = {"LC_ALL", "LC_PAPER", "LANG"};
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names) {
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                        : std::nullopt);
    }
    const struct {
        const char* all;
        const char* paper;
        const char* lang;
        QPageSize::PageSizeId expected;
    } rows[] = {{"", "en_CA.UTF-8", "de_DE.UTF-8", QPageSize::Letter},
                {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", QPageSize::A4},
                {"", "", "en_US.UTF-8@euro", QPageSize::Letter},
                {"", "", "fr_FR.UTF-8", QPageSize::A4}};
    for (const auto& row : rows) {
        qputenv("LC_ALL", row.all);
        qputenv("LC_PAPER", row.paper);
        qputenv("LANG", row.lang);
        EXPECT_EQ(ui::ReportPageSize(ui::PaperLocale()).id(), row.expected)
            << row.all << " / " << row.paper << " / " << row.lang;
    }
    for (std::size_t k = 0; k < saved.size(); ++k) {
        if (saved[k]) {
            qputenv(names[k], *saved[k]);
        } else {
            qunsetenv(names[k]);
        }
    }
}

// ---------------------------------------------------------------- Print report

// The printer's page: the same report printed into a PDF file through the printer path.
TEST_F(ReportPdf, ThePrintedPageIsTheSamePortraitPage) {
    SKIP_WITHOUT_POPPLER();
    WriteSettings("0", "5");
    StartWithMenu();
    forms.answers = SampleHeader();
    form->PrintReport1->trigger();
    ASSERT_EQ(reportPrinter.printed.size(), 1u);
    EXPECT_EQ(reportPrinter.pageSizes[0].id(), QPageSize::A4);

    ui::QtReportPrinter(Pdf()).Print(reportPrinter.printed[0], reportPrinter.pageSizes[0]);
    EXPECT_EQ(PdfPageCount(Pdf()), 1);
    const QSizeF size = PageSize(Pdf());
    EXPECT_LT(size.width(), size.height()) << "not portrait";
    const QString text = PdfText(Pdf());
    ExpectOnThePage(text, {"Tag number: LT-4711", "Shape: Tank 5", "Quarvion Set Points [Tank 5]",
                           "LP[20]= 100 6.5 100.00 38.87721"});
    const QString info = Tool("pdfinfo", {Pdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Title:\\s+Report$"),
                                                 QRegularExpression::MultilineOption)))
        << "the job is not named Report: " << info.toStdString();
}

// Run with the print spooler out of reach, so the system has no default printer.
class ReportWithoutPrinter : public TableMenuTest {
  protected:
    void TearDown() override {
        realMenu.reset();
        TableMenuTest::TearDown();
    }
    ui::QtReportPrinter defaultPrinter;
    std::unique_ptr<ui::TableMenu> realMenu;
};

TEST_F(ReportWithoutPrinter, PrintReportShowsThePrinterError) {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "a default printer is reachable ("
                     << QPrinterInfo::defaultPrinter().printerName().toStdString()
                     << "); this test needs a system without one";
    }
    ui::TForm1& w = Start();
    realMenu = std::make_unique<ui::TableMenu>(w, boxes, files, forms, defaultPrinter, ".");
    forms.answers = SampleHeader();
    w.PrintReport1->trigger();
    ASSERT_EQ(forms.offered.size(), 1u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], "There is no default printer currently selected.");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.PrintReport1->isEnabled());
}

}  // namespace
}  // namespace uitest
