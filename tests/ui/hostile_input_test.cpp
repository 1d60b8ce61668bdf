// SPDX-License-Identifier: GPL-3.0-or-later
// The window against texts and files nobody meant it to get: megabytes pasted or saved,
// NUL bytes, byte-order marks, state files and pictures that are no regular files, and
// memory running out.
#include <sys/stat.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "base/error.h"
#include "calc/catalogue.h"
#include "fifo_watch.h"
#include "ui/chart/tchart.h"
#include "ui/common/errorbox.h"
#include "ui/common/messageboxes.h"
#include "ui/common/tedit.h"
#include "ui/window/tradiogroup.h"
#include "ui/window/unit2.h"
#include "window_support.h"

namespace uitest {
namespace {

using ui::TForm1;

std::string Path(const char* folder, const char* file) { return calc::NativePath(folder, file); }

const QString kEllipsis(QChar(0x2026));
const QString kNotAFloat = QStringLiteral("' is not a valid floating point value.");

// Digits ending in a letter: no number, and a conversion has to read all of it to know.
std::string HugeNoNumber(std::size_t bytes) { return std::string(bytes - 1, '7') + "x"; }

// ---------------------------------------------------------------- huge texts

TEST_F(WindowTest, HugePasteIsKeptWholeAndTheErrorBoxShowsItsBeginning) {
    WriteSettings("0", "1");
    TForm1& w = Start();
    const QString huge = QString::fromStdString(HugeNoNumber(2'000'000));
    QGuiApplication::clipboard()->setText(huge);
    w.Edit1->setFocus();
    w.Edit1->selectAll();
    QTest::keyClick(w.Edit1, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(w.Edit1->text(), huge);
    EXPECT_LE(w.Edit1->displayText().size(), ui::kShownLength) << "the box lays out all of it";
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], u'\'' + QString(300, u'7') + kEllipsis + kNotAFloat);
}

TEST_F(WindowTest, ErrorBoxShowsAQuotedTextOfUpTo300CharactersWhole) {
    WriteSettings("0", "1");
    TForm1& w = Start();
    const struct {
        QString typed;
        QString quoted;
    } rows[] = {
        {QString(299, u'7') + u'x', QString(299, u'7') + u'x'},
        {QString(300, u'7') + u'x', QString(300, u'7') + kEllipsis},
        // Characters of several bytes count as one; a pair of surrogates is not split.
        {QString(299, QChar(0x6F22)) + QString::fromUtf8("\xF0\x9F\x98\x80") + u'x',
         QString(299, QChar(0x6F22)) + kEllipsis},
        {QString(300, QChar(0x6F22)) + u'x', QString(300, QChar(0x6F22)) + kEllipsis},
    };
    for (const auto& row : rows) {
        boxes.shown.clear();
        w.Edit1->setText(row.typed);
        w.BitBtn1->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        ExpectErrorBox(boxes.shown[0], u'\'' + row.quoted + kNotAFloat);
    }
}

// A saved line of megabytes: the start-up error box shows its beginning, the box keeps
// it whole, and the confirmed close writes it back byte for byte.
TEST_F(WindowTest, HugeSavedLinesAreShownShortAndSavedBackWhole) {
    auto lines = DefaultTankLines();
    lines[20] = HugeNoNumber(1'000'000);  // shape 5, Diameter
    lines[24] = "Volume=" + std::string(1'000'000, '9');
    WriteLines(Path("INF", "TankData.txt"), lines);
    auto names = EnglishNames();
    names[4] = "Tank " + std::string(1'000'000, '5');
    WriteLines(Path("INF", "E_TANK.TXT"), names);
    WriteSettings("0", "5");
    const std::string saved = ReadBytes(Path("INF", "TankData.txt"));
    TForm1& w = Start();

    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], u'\'' + QString(300, u'7') + kEllipsis + kNotAFloat);
    EXPECT_EQ(w.Edit1->text(), QString::fromStdString(lines[20]));
    EXPECT_LE(w.Edit1->displayText().size(), ui::kShownLength);
    EXPECT_LE(w.Label5->text().size(), ui::kShownLength);
    EXPECT_TRUE(w.Label5->text().startsWith(QStringLiteral("Volume=999")));
    EXPECT_EQ(w.RadioGroup1->Items().at(4), ui::ShownText(QString::fromStdString(names[4])));

    boxes.Answer(QMessageBox::Yes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(ReadBytes(Path("INF", "TankData.txt")), saved);
}

TEST_F(WindowTest, HugeNumberComputesWithAShortFootLine) {
    WriteSettings("0", "1");
    TForm1& w = Start();
    const std::string huge = "2." + std::string(1'000'000, '0');
    w.Edit1->setText(QString::fromStdString(huge));
    w.BitBtn1->click();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w.Label5->text(), "Volume=7.20");  // 2 x 1.2 x 3
    EXPECT_EQ(calc::Tanks[0].Input1, huge);
    const QStringList foot = w.Chart1->FootLines();
    ASSERT_EQ(foot.size(), 4);
    EXPECT_EQ(foot[0], "Length=" + ui::ShownText(QString::fromStdString(huge)));
    EXPECT_LE(foot[0].size(), 7 + ui::kShownLength);
}

// ---------------------------------------------------------------- NUL and byte-order mark

TEST_F(WindowTest, ErrorBoxShowsTheTextPastANulByte) {
    WriteSettings("0", "1");
    TForm1& w = Start();
    const QString typed = QStringLiteral("5") + QChar(0) + QStringLiteral("6");
    w.Edit1->setText(typed);
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], u'\'' + typed + kNotAFloat);

    ScriptedBoxes direct;
    ui::RunGuarded(direct, [] {
        throw ostrelix::Error(ostrelix::ErrorKind::Other, std::string("before\0after", 12));
    });
    ASSERT_EQ(direct.shown.size(), 1u);
    ExpectErrorBox(direct.shown[0], QStringLiteral("before") + QChar(0) + QStringLiteral("after."));
}

// A saved line that starts with the bytes of a byte-order mark keeps them: in the box,
// where they make it no number, and in the file.
TEST_F(WindowTest, LeadingByteOrderMarkIsKept) {
    auto lines = DefaultTankLines();
    lines[20] =
        "\xEF\xBB\xBF"
        "3";  // shape 5, Diameter
    WriteLines(Path("INF", "TankData.txt"), lines);
    WriteSettings("0", "5");
    const std::string saved = ReadBytes(Path("INF", "TankData.txt"));
    TForm1& w = Start();

    const QString withMark = QChar(0xFEFF) + QStringLiteral("3");
    EXPECT_EQ(w.Edit1->text(), withMark);
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], u'\'' + withMark + kNotAFloat);
    EXPECT_EQ(calc::Tanks[4].Input1, lines[20]);

    boxes.Answer(QMessageBox::Yes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(ReadBytes(Path("INF", "TankData.txt")), saved);
}

// ---------------------------------------------------------------- no regular file

struct SpecialFileRow {
    const char* name;
    const char* folder;
    const char* file;
    bool fifo;  // else a link to /dev/zero
};

class SpecialStartupFile : public WindowTest,
                           public ::testing::WithParamInterface<SpecialFileRow> {};

// Start-up meets a FIFO or an endless device where a file should be: the error box
// reports it at once, and the window opens. (A watchdog ends the test program should
// start-up block.)
TEST_P(SpecialStartupFile, IsRefusedAtOnceWithCannotOpen) {
    const SpecialFileRow& row = GetParam();
    const std::string path = Path(row.folder, row.file);
    ASSERT_EQ(unlink(path.c_str()), 0);
    if (row.fifo) {
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    } else {
        ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
    }
    alarm(60);
    TForm1& w = Start();
    alarm(0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], QString::fromStdString("Cannot open file " + path + "."));
    EXPECT_TRUE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SpecialStartupFile,
    ::testing::Values(SpecialFileRow{"TankDataFifo", "INF", "TankData.txt", true},
                      SpecialFileRow{"TankDataZero", "INF", "TankData.txt", false},
                      SpecialFileRow{"SettingsFifo", "INF", "INF.TXT", true},
                      SpecialFileRow{"SettingsZero", "INF", "INF.TXT", false},
                      SpecialFileRow{"ShapeListFifo", "INF", "E_TANK.TXT", true},
                      SpecialFileRow{"PictureFifo", "TANK_GP", "CASE3.BMP", true},
                      SpecialFileRow{"PictureZero", "TANK_GP", "CASE3.BMP", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- out of memory

// Drawing the page runs out of memory.
class OutOfMemoryPage : public ui::QtChartPrinter {
  public:
    using QtChartPrinter::QtChartPrinter;

  protected:
    void DrawPage(QPainter&, const QRect&, ui::TChart&) override { throw std::bad_alloc(); }
};

TEST_F(WindowTest, OutOfMemoryWhilePrintingIsNoPrinterFailure) {
    const QString pdf = QDir::current().absoluteFilePath(QStringLiteral("chart.pdf"));
    OutOfMemoryPage failing(pdf);
    TForm1 w(boxes, failing);
    ASSERT_TRUE(boxes.shown.empty());
    boxes.Answer(QMessageBox::Yes);
    w.Print1->trigger();
    ASSERT_EQ(boxes.shown.size(), 2u);
    ExpectErrorBox(boxes.shown[1], QStringLiteral("Out of memory."));
    EXPECT_FALSE(QFile::exists(pdf)) << "the abandoned job left its file";
}

// Memory that runs out while the chart takes the computed points is no fault of the
// shape's dimensions: the error box reports it, not the invalid-setting box.
TEST_F(WindowTest, OutOfMemoryInTheComputationIsNoInvalidSetting) {
    WriteSettings("0", "1");
    TForm1& w = Start();
    bool fail = true;
    QObject::connect(w.Series1, &ui::TFastLineSeries::Changed, w.Series1, [&fail, &w] {
        if (fail && w.Series1->Count() == 6) {
            fail = false;
            throw std::bad_alloc();
        }
    });
    w.BitBtn1->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    ExpectErrorBox(boxes.shown[0], QStringLiteral("Out of memory."));

    // The next computation goes through.
    boxes.shown.clear();
    w.BitBtn1->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(w.Series1->Count(), 21);
}

// ---------------------------------------------------------------- markup

// A text that looks like markup, as a user might type, paste or save it: a picture read
// from a FIFO (reading it would wait for a writer forever; the watch lets the test fail
// instead), and bold and heading tags.
QString Markup(const testsupport::FifoWatch& fifo) {
    return QStringLiteral("<img src=") + QString::fromStdString(fifo.Path()) +
           QStringLiteral("><b>bold</b><h1>large</h1>");
}

// The error box quoting a saved or typed text shows it letter for letter: the box is
// built, laid out and painted, and the pictures it names are never opened.
TEST_F(WindowTest, TheErrorBoxShowsMarkupAsText) {
    testsupport::FifoWatch fifo(std::filesystem::current_path() / "picture.fifo");
    ASSERT_TRUE(fifo.Made());
    const QString typed = Markup(fifo);
    const ostrelix::Error error(
        ostrelix::ErrorKind::NotANumber,
        "'" + typed.toStdString() + "' is not a valid floating point value");
    const std::unique_ptr<QMessageBox> box = ui::QtMessageBoxes::Build(
        {ui::ErrorBoxText(ui::ErrorTextForBox(error)), QStringLiteral("Ostrelix"),
         QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
    box->grab();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), u'\'' + typed + kNotAFloat);
    const QLabel* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_FALSE(fifo.Opened()) << "the box read the picture its text names";
}

// The same text saved in the tank data: the window starts, quotes it in the error box and
// shows it in its box, and never opens the picture.
TEST_F(WindowTest, AMarkupTextSavedInTheBoxesIsNeverReadAsMarkup) {
    testsupport::FifoWatch fifo(std::filesystem::current_path() / "picture.fifo");
    ASSERT_TRUE(fifo.Made());
    const QString typed = Markup(fifo);
    std::vector<std::string> lines(55, "1");
    lines[0] = typed.toStdString();
    WriteLines(Path("INF", "TankData.txt"), lines);
    WriteSettings("0", "1");
    TForm1& w = Start();
    w.grab();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown[0].text, u'\'' + typed + kNotAFloat);
    ui::QtMessageBoxes::Build(boxes.shown[0])->grab();
    EXPECT_EQ(w.Edit1->text(), typed);
    EXPECT_FALSE(fifo.Opened()) << "the window read the picture a saved text names";
}

// Every label of the window and the About window shows its text as text: a label made
// any other way would read a user's text as markup.
TEST_F(WindowTest, EveryLabelShowsPlainText) {
    WriteSettings("0", "1");
    TForm1& w = Start();
    ui::TAboutBox about;
    for (const QWidget* window :
         {static_cast<const QWidget*>(&w), static_cast<const QWidget*>(&about)}) {
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        EXPECT_FALSE(labels.isEmpty());
        for (const QLabel* label : labels) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace uitest
