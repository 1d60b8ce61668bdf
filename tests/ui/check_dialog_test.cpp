// SPDX-License-Identifier: GPL-3.0-or-later
// Table > Check against exact geometry, driven as a technician drives it: the dialog
// opens on the kept table in both languages with the comparison, the verdict, the notes
// and the chart of both curves; Copy and Export CSV read back to the check's numbers;
// and nothing outside the dialog changes.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "calc/catalogue.h"
#include "calc/setpoints.h"
#include "crosscheck/comparison.h"
#include "crosscheck/crosscheck.h"
#include "store/statefiles.h"
#include "table_support.h"
#include "test_support.h"
#include "ui/chart/tchart.h"
#include "ui/common/digitschoice.h"
#include "ui/dialogs/checkdialog.h"
#include "ui/dialogs/devicedialog.h"

namespace uitest {
namespace {

namespace fs = std::filesystem;

// Shape 6's worked example: diameter 3, the wall 4 high at the deep side and 1 at the
// shallow side, so the floor rises 3 across the diameter. The true share at a level h on
// the slope, from the closed form of a cylindrical wedge cut by a plane through the
// deep wall's foot (u is the distance of the waterline's chord from the axis).
constexpr double kR = 1.5, kRise = 3, kH1 = 4;
double SlopedShare(double h) {
    const double pi = std::numbers::pi;
    const double total = pi * kR * kR * (kH1 - kRise / 2);
    if (h >= kRise) return (pi * kR * kR * (kRise / 2 + h - kRise)) / total * 100;
    const double s = kRise / (2 * kR), u = h / s - kR;
    const double w = kR * kR - u * u;
    const double v =
        2 * s *
        (u * (0.5 * (u * std::sqrt(w) + kR * kR * std::asin(u / kR)) + pi * kR * kR / 4) +
         std::pow(w, 1.5) / 3);
    return v / total * 100;
}

QStringList Shape6Texts() { return {"3", "4", "1", "0"}; }

class CheckDialogTest : public TableMenuTest {
  protected:
    // Triggers the item and returns the dialog it opened.
    ui::CheckDialog* Open() {
        form->CheckExact1->trigger();
        auto dialogs = form->findChildren<ui::CheckDialog*>();
        EXPECT_EQ(dialogs.size(), 1);
        return dialogs.isEmpty() ? nullptr : dialogs.front();
    }
    static QString Cell(const ui::CheckDialog& d, int row, int column) {
        const QTableWidgetItem* item = d.Points->item(row, column);
        return item ? item->text() : QString();
    }
    static QStringList Header(const ui::CheckDialog& d) {
        QStringList names;
        for (int c = 0; c < d.Points->columnCount(); ++c) {
            names << d.Points->horizontalHeaderItem(c)->text();
        }
        return names;
    }
};

// Pixels of one colour in the chart as drawn.
int PixelsOf(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                     std::abs(c.blue() - colour.blue()) <
                 40;
        }
    }
    return n;
}

TEST_F(CheckDialogTest, OpensOnTheKeptTableInBothLanguages) {
    WriteSettings("0", "6");
    StartWithMenu();
    Compute(Shape6Texts());
    EXPECT_EQ(form->CheckExact1->text(), "Check against exact &geometry…");
    ui::CheckDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), "Check against exact geometry");
    EXPECT_EQ(Header(*d), QStringList({"Point", "Level", "Set point %", "Exact %", "Difference"}));
    ASSERT_EQ(d->Points->rowCount(), 21);
    // Step 7 lies on the slope at level 1.4: the formulas read 28 % (as the legend
    // shows it, two decimals), the wedge holds 10.817 % (an exact share, three decimals).
    EXPECT_EQ(Cell(*d, 7, 0), "LP[07]=");
    EXPECT_EQ(Cell(*d, 7, 1), "1.4");
    EXPECT_EQ(Cell(*d, 7, 2), "28.00");
    EXPECT_EQ(Cell(*d, 7, 3), QString::number(SlopedShare(1.4f), 'f', 3));
    EXPECT_EQ(Cell(*d, 7, 4), "+" + QString::number(28 - SlopedShare(1.4f), 'f', 3));
    EXPECT_EQ(Cell(*d, 20, 3), "100.000");
    EXPECT_EQ(Cell(*d, 16, 4), "0.000");  // -0.0000019: rounds to no difference
    for (int i = 0; i <= 20; ++i) {
        const double level = Cell(*d, i, 1).toDouble();
        EXPECT_NEAR(Cell(*d, i, 3).toDouble(), SlopedShare(level), 5e-4) << "point " << i;
    }
    EXPECT_EQ(d->Verdict->text(),
              "Largest difference: 17.18 points at LP[07]=\nthe vessel's true table differs "
              "by up to 17.18 points: use an exact table for the transmitter");
    EXPECT_TRUE(d->Transmitter->text().startsWith(
        "A transmitter that joins the 21 points by straight lines strays up to 17.27 points"))
        << d->Transmitter->text().toStdString();
    EXPECT_EQ(d->Notes->text(), "Notes: none.");
    EXPECT_EQ(d->CopyButton->text(), "&Copy");

    // The chart: the 21 set points, the true curve sampled finely, the differences.
    const ui::CheckChartContent& chart = d->Chart->Content();
    ASSERT_EQ(chart.setPoints.size(), 21u);
    EXPECT_EQ(chart.setPoints[7], QPointF(35, 28));
    ASSERT_FALSE(chart.exact.empty());
    for (const QPointF& p : chart.exact) {
        EXPECT_NEAR(p.y(), SlopedShare(double(4.0f) * p.x() / 100), 1e-9) << p.x();
    }
    ASSERT_EQ(chart.differences.size(), 21u);
    EXPECT_NEAR(chart.differences[7].y(), 28 - SlopedShare(1.4f), 1e-9);
    const QImage drawn = d->Chart->grab().toImage();
    EXPECT_GT(PixelsOf(drawn, Qt::red), 50);
    EXPECT_GT(PixelsOf(drawn, QColor(0, 70, 200)), 50);
    EXPECT_GT(PixelsOf(drawn, QColor(0, 120, 0)), 50);
    d->CloseButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->findChildren<ui::CheckDialog*>().isEmpty());

    // In Chinese.
    form->Sel_Lg1->trigger();
    EXPECT_EQ(form->CheckExact1->text(), "與精確幾何比對… &G");
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "與精確幾何比對");
    EXPECT_EQ(Header(*d), QStringList({"點", "液位", "設定點 %", "精確 %", "差異"}));
    EXPECT_EQ(d->Verdict->text(),
              "最大差異:17.18 點,位於 LP[07]=\n"
              "真實容積表與設定點最多相差 17.18 點:傳送器請改用精確容積表。");
    EXPECT_TRUE(d->Transmitter->text().startsWith("傳送器以直線連接 21 點時"));
    EXPECT_EQ(d->Notes->text(), "備註:無。");
    EXPECT_EQ(d->CopyButton->text(), "複製 &C");
    EXPECT_EQ(Cell(*d, 7, 2), "28.00");
    d->CloseButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The lying cylinder's formulas stop at 99.9811: they agree, with a note.
    ClickShape(9);
    Compute({"10", "2", "0", "0"});
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Verdict->text(),
              "最大差異:0.02 點,位於 LP[20]=\n真實容積表與設定點相符,差異在 0.1 點以內。");
    EXPECT_EQ(d->Notes->text(), "備註:\n• 最後一點為 99.9811,不是 100:傳送器要求該點為滿槽。");
    EXPECT_TRUE(boxes.shown.empty());
}

// Boxes that describe no vessel: the reason, the notes in the interface's language, the
// exact columns empty, and a chart of the set points alone.
// Every label of the dialog shows its text as text.
TEST_F(CheckDialogTest, EveryLabelShowsPlainText) {
    WriteSettings("0", "6");
    StartWithMenu();
    Compute(Shape6Texts());
    ui::CheckDialog* d = Open();
    ASSERT_NE(d, nullptr);
    const QList<QLabel*> labels = d->findChildren<QLabel*>();
    EXPECT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    d->close();
}

TEST_F(CheckDialogTest, WithoutAVesselTellsWhyAndWhatATransmitterObjectsTo) {
    WriteSettings("0", "6");
    StartWithMenu();
    Compute({"2", "1", "3", "0"});  // Height2 above Height1
    ui::CheckDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Verdict->text(),
              "No exact table: Height2, the wall at the shallow side, cannot be higher than "
              "Height1, the wall at the deep side.");
    EXPECT_EQ(d->Notes->text(),
              "Notes:\n• Height2 is greater than Height1: no point lies in the sloped bottom, "
              "whose band test the formulas never meet, and the table jumps from 0 to 52.5 % at "
              "point 1");
    EXPECT_EQ(Cell(*d, 1, 2), "52.50");
    EXPECT_EQ(Cell(*d, 1, 3), "");
    EXPECT_EQ(Cell(*d, 1, 4), "");
    EXPECT_TRUE(d->Chart->Content().exact.empty());
    EXPECT_TRUE(d->Chart->Content().differences.empty());
    d->CloseButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    form->Sel_Lg1->trigger();
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Notes->text(),
              "備註:\n• Height2 大於 Height1:沒有任何點落在斜底內,公式的區段判斷永遠不成立,"
              "表格在第 1 點由 0 跳到 52.5 %。");
    // Why there is no vessel is said in Chinese too.
    EXPECT_EQ(d->Verdict->text(), "無精確容積表:Height2(淺側的槽壁)不能高於 Height1(深側的槽壁)。");
}

// Copy puts the comparison on the clipboard and Export CSV writes it, both with the
// locale's separator: what the check found above the rows, the set points as the legend
// shows them, and with "every digit" numbers that read back to the check's; the choice is
// remembered. A write that fails goes to the error box.
TEST_F(CheckDialogTest, CopyAndCsvReadBack) {
    WriteSettings("0", "6");
    StartWithMenu(",");
    Compute({"3", "4", "1", "0"});
    const calc::TableResult kept = *form->LastTable();
    const geom::CheckReport report = crosscheck::CheckTable(kept);
    ASSERT_TRUE(report.comparison);
    ui::CheckDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Cell(*d, 7, 1), "1,4");
    ASSERT_EQ(d->Digits->Value(), ostrelix::num::Digits::Shown);

    auto copy = [&] {
        QGuiApplication::clipboard()->clear();
        d->CopyButton->click();
        QStringList lines = CrLfLines(QGuiApplication::clipboard()->text());
        const qsizetype blank = lines.indexOf(QString());
        EXPECT_GT(blank, 2);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Verdict\t"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Largest difference\t")));
        EXPECT_EQ(lines[blank + 1].split(u'\t'),
                  QStringList({"Point", "Level %", "Level", "Volume %", "Volume", "Exact %",
                               "Difference"}));
        return lines.mid(blank + 2);
    };
    // As shown: the legend's digits, exact shares with three decimals.
    QStringList rows = copy();
    ASSERT_EQ(rows.size(), 21);
    for (int i = 0; i <= 20; ++i) {
        const QStringList cells = rows[i].split(u'\t');
        ASSERT_EQ(cells.size(), 7) << rows[i].toStdString();
        QString legend = QString::fromStdString(calc::LegendValue(kept.percent[i], ","));
        legend.chop(1);  // the "%"
        while (legend.startsWith(u'0') && legend[1] != u',') legend.remove(0, 1);
        EXPECT_EQ(cells[3], legend) << i;
        EXPECT_EQ(cells[5].section(u',', 1).size(), 3) << cells[5].toStdString();
    }
    // Every digit: the check's own numbers to fifteen significant digits.
    d->Digits->List->setCurrentIndex(1);
    rows = copy();
    ASSERT_EQ(rows.size(), 21);
    for (int i = 0; i <= 20; ++i) {
        const QStringList cells = rows[i].split(u'\t');
        EXPECT_EQ(cells[0], QString::fromStdString(calc::StepLabel(i)));
        EXPECT_EQ(float(QString(cells[2]).replace(u',', u'.').toDouble()), kept.level[i]);
        const double exact = QString(cells[5]).replace(u',', u'.').toDouble();
        EXPECT_NEAR(exact, report.comparison->points[i].exact, 1e-12);
        EXPECT_NEAR(exact, SlopedShare(kept.level[i]), 1e-9);
    }

    files.answer = QDir::current().absoluteFilePath(QStringLiteral("check.csv"));
    d->ExportCsvButton->click();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].caption, "Export comparison (CSV)");
    EXPECT_EQ(files.requests[0].suffix, "csv");
    EXPECT_TRUE(files.requests[0].suggestedFile.endsWith(
        QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".csv")))
        << files.requests[0].suggestedFile.toStdString();
    const std::string csv = ReadBytes("check.csv");
    EXPECT_EQ(csv, d->Delimited(";"));
    EXPECT_NE(csv.find("\r\nLP[07]=;35;1,4;28;"), std::string::npos) << csv;
    EXPECT_TRUE(boxes.shown.empty());

    // The choice is remembered for the next dialog.
    d->CloseButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Digits->Value(), ostrelix::num::Digits::Every);

    // A cancelled dialog writes nothing; a folder that is not there: the error box.
    files.answer.clear();
    d->ExportCsvButton->click();
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("no-such-folder/check.csv"));
    d->ExportCsvButton->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Cannot create file "))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(d->isVisible());
}

// "Make an exact table…" opens the device table on the vessel checked: the kept table's
// shape with the texts it was computed from, not what the boxes hold now.
TEST_F(CheckDialogTest, MakesAnExactTableOfTheSameVessel) {
    WriteSettings("0", "9");
    StartWithMenu();
    Compute({"10", "2", "0", "0"});
    form->Edit1->setText(QStringLiteral("99"));  // typed after, not computed
    ui::CheckDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->ExactTableButton, nullptr);
    EXPECT_EQ(d->ExactTableButton->text(), "Make an &exact table…");
    d->ExactTableButton->click();
    const auto devices = d->findChildren<ui::DeviceTableDialog*>();
    ASSERT_EQ(devices.size(), 1);
    ui::DeviceTableDialog& device = *devices.front();
    EXPECT_TRUE(device.isVisible());
    EXPECT_EQ(device.Source->currentIndex(), 0);
    ASSERT_NE(device.Vessel(), nullptr);
    // A lying cylinder 10 long and 2 across: 10 pi.
    EXPECT_NEAR(device.Vessel()->TotalVolume(), 10 * std::numbers::pi, 1e-9);
    device.close();
    d->close();
}

// The dialog reads the kept table and changes nothing else: the chart, the panel, the
// saved records, the kept table and the files of INF stay as they were, byte for byte.
TEST_F(CheckDialogTest, NothingOutsideTheDialogChanges) {
    WriteSettings("0", "7");
    StartWithMenu();
    Compute({"3", "5", "1", "0"});
    const fs::path inf = fs::current_path() / "INF";
    const auto files0 = storetest::Snapshot(inf);
    const ui::ChartContent chart0 = form->Chart1->Content();
    const int layouts0 = form->Chart1->LayoutCount();
    const calc::TankArray tanks0 = calc::Tanks;
    const auto texts0 = QStringList{form->Edit1->text(), form->Edit2->text(), form->Edit3->text(),
                                    form->Edit4->text(), form->Label5->text()};
    const std::string copied0 = CopiedTable().toStdString();

    ui::CheckDialog* d = Open();
    ASSERT_NE(d, nullptr);
    d->CopyButton->click();
    files.answer = QDir::current().absoluteFilePath(QStringLiteral("check.csv"));
    d->ExportCsvButton->click();
    d->CloseButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(storetest::Snapshot(inf), files0);
    const ui::ChartContent chart = form->Chart1->Content();
    EXPECT_EQ(chart.title, chart0.title);
    EXPECT_EQ(chart.foot, chart0.foot);
    EXPECT_EQ(chart.LegendTexts(), chart0.LegendTexts());
    ASSERT_EQ(chart.points.size(), chart0.points.size());
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        EXPECT_EQ(chart.points[i].value, chart0.points[i].value);
    }
    EXPECT_EQ(form->Chart1->LayoutCount(), layouts0);
    for (std::size_t n = 0; n < tanks0.size(); ++n) {
        EXPECT_EQ(calc::Tanks[n].Input1, tanks0[n].Input1);
        EXPECT_EQ(calc::Tanks[n].Input2, tanks0[n].Input2);
        EXPECT_EQ(calc::Tanks[n].Input3, tanks0[n].Input3);
        EXPECT_EQ(calc::Tanks[n].Input4, tanks0[n].Input4);
        EXPECT_EQ(calc::Tanks[n].VolumeText, tanks0[n].VolumeText);
    }
    EXPECT_EQ((QStringList{form->Edit1->text(), form->Edit2->text(), form->Edit3->text(),
                           form->Edit4->text(), form->Label5->text()}),
              texts0);
    EXPECT_EQ(CopiedTable().toStdString(), copied0);
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace uitest
