// SPDX-License-Identifier: GPL-3.0-or-later
// The result chart's legend: every point listed under the plot in equal columns, at
// most ten rows, the rest left out when the chart is too narrow; and the chart laid out
// and painted once per computation.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QtTest/QTest>
#include <functional>
#include <utility>
#include <vector>

#include "ui/chart/chartcontent.h"
#include "ui/chart/tchart.h"
#include "ui/window/tradiogroup.h"
#include "window_support.h"

namespace uitest {
namespace {

void FillTwentyOnePoints(ui::TChart& chart) {
    ui::TFastLineSeries& series = *chart.Series1();
    series.Clear();
    series.Add(0, QStringLiteral("0"));
    for (int i = 1; i <= 20; ++i) {
        series.Add(5.0 * i, QStringLiteral("LP[%1]=").arg(i, 2, 10, QChar(u'0')));
    }
}

TEST(ChartLegend, ListsEveryPointWithItsValue) {
    ui::TChart chart(".");
    FillTwentyOnePoints(chart);
    const QStringList texts = chart.LegendTexts();
    ASSERT_EQ(texts.size(), 21);
    EXPECT_EQ(texts.front(), "0 000.00%");
    EXPECT_EQ(texts.at(1), "LP[01]= 005.00%");
    EXPECT_EQ(texts.at(10), "LP[10]= 050.00%");
    EXPECT_EQ(texts.back(), "LP[20]= 100.00%");

    ui::TChart comma(",");
    FillTwentyOnePoints(comma);
    EXPECT_EQ(comma.LegendTexts().at(1), "LP[01]= 005,00%");
}

struct LegendRow {
    int width;
    int shown;  // entries the legend has room for
    int rows;
};

class ChartLegendWidth : public ::testing::TestWithParam<LegendRow> {};

TEST_P(ChartLegendWidth, FillsRowsOfEqualColumnsUpToTenRows) {
    ui::TChart chart(".");
    FillTwentyOnePoints(chart);
    chart.resize(GetParam().width, 600);
    const QStringList shown = chart.ShownLegendTexts();
    EXPECT_EQ(shown.size(), GetParam().shown);
    EXPECT_EQ(chart.LegendRows(), GetParam().rows);
    EXPECT_EQ(shown, chart.LegendTexts().mid(0, GetParam().shown));  // in series order
}

// Charts narrower than two entries show one column of ten.
INSTANTIATE_TEST_SUITE_P(Widths, ChartLegendWidth,
                         ::testing::Values(LegendRow{60, 10, 10}, LegendRow{150, 10, 10}));

TEST(ChartLegend, WideChartShowsAllEntriesInFewRows) {
    ui::TChart chart(".");
    FillTwentyOnePoints(chart);
    chart.resize(1400, 600);
    EXPECT_EQ(chart.ShownLegendTexts().size(), 21);
    EXPECT_LE(chart.LegendRows(), 3);
    EXPECT_EQ(chart.LegendRows(), (21 + chart.LegendColumns() - 1) / chart.LegendColumns());
}

TEST(ChartLegend, TwoColumnsLeaveTheLastEntryOut) {
    ui::TChart chart(".");
    FillTwentyOnePoints(chart);
    int width = 60;
    chart.resize(width, 600);
    while (chart.LegendColumns() < 2 && width < 2000) chart.resize(width += 5, 600);
    ASSERT_EQ(chart.LegendColumns(), 2);
    const QStringList shown = chart.ShownLegendTexts();
    EXPECT_EQ(shown.size(), 20);
    EXPECT_EQ(shown.back(), "LP[19]= 095.00%");
}

TEST(ChartLegend, HiddenLegendShowsNothingAndTheDesignTitleIsTChart) {
    ui::TChart chart(".");
    EXPECT_EQ(chart.TitleLines(), QStringList({"TChart"}));
    FillTwentyOnePoints(chart);
    chart.resize(800, 600);
    chart.SetLegendVisible(false);
    EXPECT_TRUE(chart.ShownLegendTexts().isEmpty());
    chart.SetLegendVisible(true);
    EXPECT_EQ(chart.ShownLegendTexts().size(), 21);
}

// ---------------------------------------------------------------- one layout per computation

// The window shown and settled: its first layouts and paints are behind it.
class ChartUpdates : public WindowTest {
  protected:
    ui::TForm1& StartShown() {
        ui::TForm1& w = Start();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        Settle();
        return w;
    }
    // Delivers the pending layout requests and paints.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    struct Counts {
        int layouts;
        int paints;
    };
    Counts Now() const { return {form->Chart1->LayoutCount(), form->Chart1->PaintCount()}; }
};

TEST_F(ChartUpdates, EnterLaysTheChartOutOnceAndPaintsItOnce) {
    WriteSettings("0", "1");
    ui::TForm1& w = StartShown();
    for (const char* height : {"4", "5"}) {
        w.Edit3->setText(QString::fromLatin1(height));
        Settle();
        const Counts before = Now();
        QTest::keyClick(w.Edit3, Qt::Key_Return);
        EXPECT_EQ(Now().layouts, before.layouts + 1) << "height " << height;
        Settle();
        EXPECT_EQ(Now().paints, before.paints + 1) << "height " << height;
    }
    EXPECT_EQ(w.Chart1->ShownLegendTexts().size(), 21);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ChartUpdates, WhileAComputationRunsTheChartShowsThePreviousResult) {
    WriteSettings("0", "1");
    ui::TForm1& w = StartShown();
    const QStringList before = w.Chart1->ShownLegendTexts();
    // Height 0 faults; when the box is shown nothing of the failed run is laid out.
    w.Edit3->setText(QStringLiteral("0"));
    QStringList shownDuringTheBox;
    boxes.onShow = [&] { shownDuringTheBox = w.Chart1->ShownLegendTexts(); };
    w.BitBtn1->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(shownDuringTheBox, before);
}

struct UpdateRow {
    const char* name;
    std::function<void(ui::TForm1&)> act;
};

class ChartUpdatesPerAction : public ChartUpdates,
                              public ::testing::WithParamInterface<UpdateRow> {};

// Whatever a computation meets, the chart is laid out once and painted once, when it
// ends: a shape click and the error path repaint the window before computing, but the
// chart has not changed by then.
TEST_P(ChartUpdatesPerAction, OneLayoutAndOnePaintWhateverTheComputationMeets) {
    WriteSettings("0", "1");
    ui::TForm1& w = StartShown();
    const Counts before = Now();
    GetParam().act(w);
    Settle();
    EXPECT_EQ(Now().layouts, before.layouts + 1);
    EXPECT_EQ(Now().paints, before.paints + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ChartUpdatesPerAction,
    ::testing::Values(UpdateRow{"Ok", [](ui::TForm1& w) { w.BitBtn1->click(); }},
                      UpdateRow{"FaultRecomputesTheSavedTexts",
                                [](ui::TForm1& w) {
                                    w.Edit3->setText(QStringLiteral("0"));
                                    w.BitBtn1->click();
                                }},
                      UpdateRow{"TextThatIsNoNumber",
                                [](ui::TForm1& w) {
                                    w.Edit1->setText(QStringLiteral("abc"));
                                    w.BitBtn1->click();
                                }},
                      UpdateRow{"ShapeClick",
                                [](ui::TForm1& w) { w.RadioGroup1->Button(4)->click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the text of an edit box each time it is painted, with the chart's layout
// count at that moment.
class PaintedTexts : public QObject {
  public:
    PaintedTexts(QLineEdit* edit, const ui::TChart* chart) : edit_(edit), chart_(chart) {
        edit->installEventFilter(this);
    }
    std::vector<std::pair<QString, int>> painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted.emplace_back(edit_->text(), chart_->LayoutCount());
        return false;
    }

  private:
    QLineEdit* edit_;
    const ui::TChart* chart_;
};

TEST_F(ChartUpdates, FaultRepaintsTheReappliedTextsBeforeTheChartIsLaidOut) {
    WriteSettings("0", "1");
    ui::TForm1& w = StartShown();
    w.Edit3->setText(QStringLiteral("0"));  // Height 0: the saved "3" comes back
    Settle();
    const int layouts = w.Chart1->LayoutCount();
    PaintedTexts edit3(w.Edit3, w.Chart1);
    w.BitBtn1->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    ASSERT_FALSE(edit3.painted.empty()) << "the window was not repainted";
    EXPECT_EQ(edit3.painted.front(), std::make_pair(QStringLiteral("3"), layouts));
    EXPECT_EQ(w.Chart1->LayoutCount(), layouts + 1);
}

// What the chart shows on the screen, after any number of changes, is what PaintChart
// paints from its content on a fresh image.
TEST_F(ChartUpdates, ThePaintedChartIsItsContentPaintedAfresh) {
    WriteSettings("0", "5");
    ui::TForm1& w = StartShown();
    // The cone's height changes the curve, not only the texts.
    for (const char* cone : {"4", "0.2", "1.5"}) {
        w.Edit3->setText(QString::fromLatin1(cone));
        w.BitBtn1->click();
        Settle();
        const QImage shown = w.Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);

        QImage fresh(w.Chart1->size(), QImage::Format_RGB32);
        fresh.setDotsPerMeterX(3780);  // 96 dots per inch, as the screen
        fresh.setDotsPerMeterY(3780);
        fresh.fill(Qt::black);
        QPainter painter(&fresh);
        ui::PaintChart(painter, QRectF(fresh.rect()), w.Chart1->Content(), ui::ScreenChartFonts());
        painter.end();
        EXPECT_TRUE(shown == fresh) << "cone height " << cone;
    }
}

// ---------------------------------------------------------------- layout

struct ArrangeRow {
    int entries;
    double entryWidth;
    double availableWidth;
    int columns;
    int rows;
    int shown;
};

class LegendArrangementTest : public ::testing::TestWithParam<ArrangeRow> {};

TEST_P(LegendArrangementTest, EqualColumnsThatFitAtMostTenRows) {
    const ArrangeRow& row = GetParam();
    const ui::LegendArrangement legend =
        ui::ArrangeLegend(row.entries, row.entryWidth, row.availableWidth);
    EXPECT_EQ(legend.columns, row.columns);
    EXPECT_EQ(legend.rows, row.rows);
    EXPECT_EQ(legend.shown, row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LegendArrangementTest,
    ::testing::Values(ArrangeRow{21, 100, 2200, 21, 1, 21},  // one row, no more columns
                      ArrangeRow{21, 100, 1000, 10, 3, 21},  // 10 + 10 + 1
                      ArrangeRow{21, 100, 799, 7, 3, 21},    // 7 fit, not 8
                      ArrangeRow{21, 100, 300, 3, 7, 21},    // three columns show all
                      ArrangeRow{21, 100, 250, 2, 10, 20},   // the last entry left out
                      ArrangeRow{21, 100, 99, 1, 10, 10},    // narrower than one entry
                      ArrangeRow{5, 100, 1000, 5, 1, 5}, ArrangeRow{0, 100, 1000, 0, 0, 0}));

ui::ChartContent TwentyOnePoints() {
    ui::ChartContent content;
    content.title = QStringList{"Kestrom", "Quarvion Set Points [Tank 5]"};
    content.points.push_back({QStringLiteral("0"), 0, QStringLiteral("000.00%")});
    for (int i = 1; i <= 20; ++i) {
        content.points.push_back({QStringLiteral("LP[%1]=").arg(i, 2, 10, QChar(u'0')), 5.0 * i,
                                  QStringLiteral("%1.00%").arg(5 * i, 3, 10, QChar(u'0'))});
    }
    content.foot = QStringList{"Diameter=3", "Height1=5", "Height2=1.5", "Volume=038.88 Unit"};
    return content;
}

struct LayoutRow {
    const char* name;
    QRectF area;
    std::function<ui::ChartFonts()> fonts;  // made once the application runs
};

class ChartLayoutTest : public ::testing::TestWithParam<LayoutRow> {};

TEST_P(ChartLayoutTest, TitlePlotLegendAndFootStackInsideTheArea) {
    const QRectF area = GetParam().area;
    const ui::ChartFonts fonts = GetParam().fonts();
    const ui::ChartContent content = TwentyOnePoints();
    const ui::ChartLayout layout = ui::LayOutChart(area, content, fonts);

    for (const QRectF& part : {layout.title, layout.plot, layout.legend, layout.foot}) {
        EXPECT_TRUE(area.contains(part)) << GetParam().name;
    }
    EXPECT_LE(layout.title.bottom(), layout.plot.top());
    EXPECT_LE(layout.plot.bottom(), layout.legend.top());
    EXPECT_LE(layout.legend.bottom(), layout.foot.top());
    EXPECT_EQ(layout.legendArrangement.shown, 21);
    EXPECT_NEAR(layout.legend.center().x(), area.center().x(), 1.0);
    EXPECT_NEAR(layout.title.height(), 2 * layout.titleLineHeight, 1e-9);
    EXPECT_NEAR(layout.foot.height(), 4 * layout.footLineHeight, 1e-9);
    // The plot takes the room the texts leave; the foot's last line stays off the
    // bottom edge by a few screen pixels.
    EXPECT_GE(layout.plot.width(), 0.95 * area.width());
    const double gap = area.bottom() - layout.foot.bottom();
    EXPECT_GE(gap, 3 * fonts.scale);
    EXPECT_LE(gap, 8 * fonts.scale);
}

// A maximised window's chart, and the page area of an A4 landscape sheet (11.69 x 8.27
// inches less 15 % at every side) at 1200 dots per inch.
INSTANTIATE_TEST_SUITE_P(Devices, ChartLayoutTest,
                         ::testing::Values(LayoutRow{"Screen", QRectF(249, 0, 1351, 840),
                                                     ui::ScreenChartFonts},
                                           LayoutRow{"Page", QRectF(2105, 1488, 9823, 6944),
                                                     [] { return ui::PageChartFonts(1200); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartLayout, HiddenLegendTakesNoRoomAndShowsNothing) {
    ui::ChartContent content = TwentyOnePoints();
    content.legendVisible = false;
    const ui::ChartLayout layout =
        ui::LayOutChart(QRectF(0, 0, 800, 600), content, ui::ScreenChartFonts());
    EXPECT_TRUE(layout.legend.isEmpty());
    EXPECT_EQ(layout.legendArrangement.shown, 0);
    EXPECT_TRUE(content.LegendTexts().isEmpty());
}

}  // namespace
}  // namespace uitest
