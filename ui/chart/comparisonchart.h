// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one painter of a comparison with the vessel's true filling curve, as the check and
// the device table show it: curves over 0 to 100 % of the level in an upper plot, and
// under it a strip with a difference in percentage points on a round scale of its own.
// What it shows is a plain value; the check and the device chart each fill one.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace ui {

struct ComparisonSeries {
    QString caption;  // its words in the legend; empty: not listed
    QColor colour;
    std::vector<QPointF> points;  // (level %, value)
    double width = 2;             // of its line, in hairlines; 0: no line
    bool dots = false;            // a dot at every point
};

struct ComparisonChartContent {
    QString levelCaption;                  // under the strip
    QString volumeCaption;                 // inside the upper plot, top left; may be empty
    QString differenceCaption;             // inside the strip, top left; may be empty
    std::vector<ComparisonSeries> curves;  // the upper plot's, drawn in this order
    ComparisonSeries difference;           // the strip's
    std::vector<double> shapeChanges;      // level % where the vessel's shape changes
    int gridStep = 10;                     // % between grid lines
    double smallestScale = 0;              // the strip's scale is at least this
};

// The strip's scale: 1, 2 or 5 times a power of ten, at least the largest finite
// difference and at least `smallest` (1 where there is no difference and no smallest).
double DifferenceScale(const std::vector<QPointF>& differences, double smallest);

// Paints the chart into area: the legend above, the frames, grid and numbers, the shape
// changes dotted, the curves clipped to the plot and the difference to the strip.
// font: the labels; pen: the width of a hairline on the device.
void PaintComparisonChart(QPainter& painter, const QRectF& area,
                          const ComparisonChartContent& content, const QFont& font, double pen);

}  // namespace ui
