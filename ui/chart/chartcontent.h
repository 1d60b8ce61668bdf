// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the result chart shows, as a plain value, and the one routine that paints it:
// on the screen, on a printer page and into a PDF file. The chart is laid out for the
// area it is painted into, with fonts sized for the device; the legend's arrangement
// is a pure function of its entries and the width it may take.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QPaintDevice;

namespace ui {

struct ChartPoint {
    QString label;      // "0", "LP[01]=", ...
    double value = 0;   // the stored percentage widened to double; X is the position
    QString valueText;  // the value as the legend shows it, with "000.00%"
};

struct ChartContent {
    QStringList title;               // title lines, centred above the plot
    std::vector<ChartPoint> points;  // in series order
    QStringList foot;                // foot lines, left-aligned under the legend
    bool legendVisible = true;
    bool marksVisible = false;  // the points' values written beside the line

    // One legend entry per point while the legend is visible: the label, a space and
    // the value text ("LP[01]= 005.00%").
    QStringList LegendTexts() const;
};

// The legend's rows and columns: as many equal columns as fit the width (at least
// one), at most ten rows, filled row by row; entries beyond columns x rows are left out.
struct LegendArrangement {
    int columns = 0;
    int rows = 0;
    int shown = 0;
    double columnWidth = 0;
};
inline constexpr int kMaxLegendRows = 10;
// entryWidth: the width of the widest entry, padding included.
LegendArrangement ArrangeLegend(int entryCount, double entryWidth, double availableWidth);

// The fonts the chart is drawn with, sized for the device it is drawn on, and the
// size of one screen pixel there (for line widths, paddings and gaps).
struct ChartFonts {
    QFont title;
    QFont legend;
    QFont foot;
    QFont axis;
    double scale = 1;
};
// The screen's design fonts (title Arial 19 px, foot Arial 16 px, legend 12 px, the
// axis labels in the application's font), one screen pixel per pixel.
ChartFonts ScreenChartFonts();
// Fonts for a printed page of dotsPerInch: title 14 pt, foot 10 pt, legend 9 pt and
// axis labels 8 pt, given in the device's pixels.
ChartFonts PageChartFonts(int dotsPerInch);

// Where each part of the chart goes in the area it is painted into.
struct ChartLayout {
    QRectF area;
    QRectF title;   // the title lines, each centred in this band
    QRectF plot;    // the axes with their labels and the line
    QRectF legend;  // the legend's frame; empty when it shows nothing
    LegendArrangement legendArrangement;
    QRectF foot;  // the foot lines, left-aligned
    double titleLineHeight = 0;
    double legendLineHeight = 0;
    double footLineHeight = 0;
};
// Lays the content out in area. device: what the fonts are measured for (null: the
// screen).
ChartLayout LayOutChart(const QRectF& area, const ChartContent& content, const ChartFonts& fonts,
                        const QPaintDevice* device = nullptr);

// Paints the whole chart (title, plot with axes and the red line, legend, foot) into
// area, laid out for that area with the given fonts.
void PaintChart(QPainter& painter, const QRectF& area, const ChartContent& content,
                const ChartFonts& fonts);

// The parts PaintChart paints around the plot, from a layout made by LayOutChart:
// the chart's white background, the title, the legend and the foot.
void PaintChartBackground(QPainter& painter, const ChartLayout& layout);
void PaintChartTexts(QPainter& painter, const ChartLayout& layout, const ChartContent& content,
                     const ChartFonts& fonts);

}  // namespace ui
