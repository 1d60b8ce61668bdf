// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the result chart shows, as a plain value, and the one routine that paints it:
// on the screen, on a printer page and into a PDF file. The legend's arrangement is a
// pure function of its entries and the width it may take.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace ui {

struct ChartPoint {
    QString label;  // "0", "LP[01]=", ...
    double value;   // the stored percentage widened to double
};

struct ChartContent {
    QStringList title;               // title lines, centred above the plot
    std::vector<ChartPoint> points;  // in series order; X is the position
    QStringList legendLabels;        // one entry per point: the label ...
    QStringList legendValues;        // ... and its value with "000.00%"
    QStringList foot;                // foot lines, left-aligned under the legend
    bool legendVisible = true;
};

// The legend's rows and columns: as many equal columns as fit the width (at least
// one), at most ten rows, filled row by row; entries beyond columns x rows are left out.
struct LegendArrangement {
    int columns = 0;
    int rows = 0;
    int shown = 0;
    double columnWidth = 0;
};
// entryWidth: the width of the widest entry, padding included.
LegendArrangement ArrangeLegend(int entryCount, double entryWidth, double availableWidth);

// The fonts the chart is drawn with, sized for the device it is drawn on.
struct ChartFonts {
    QFont title;
    QFont legend;
    QFont foot;
    QFont axis;
};
// The screen's design fonts (title Arial 19 px, foot Arial 16 px, legend 12 px).
ChartFonts ScreenChartFonts();

// Paints the whole chart (title, plot with axes and the red line, legend, foot) into
// area, laid out for that area with the given fonts.
void PaintChart(QPainter& painter, const QRectF& area, const ChartContent& content,
                const ChartFonts& fonts);

}  // namespace ui
