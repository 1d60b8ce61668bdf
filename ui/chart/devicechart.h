// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of a transmitter table: the vessel's exact filling curve over the span with
// the table's points on it, and under it a strip with the gap between the
// transmitter's straight lines and the exact curve, whose peak is the table's worst
// interpolation error. What it shows is a plain value; one routine paints it in the
// dialog and on the report page.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

#include "geom/devicetable.h"
#include "geom/vessel.h"

class QPainter;

namespace ui {

struct DeviceChartContent {
    QString levelCaption;              // the horizontal axis: level in % of the span
    QString volumeCaption;             // the upper plot's vertical axis: volume %
    QString curveCaption;              // the legend's words for the curve ...
    QString pointsCaption;             // ... and for the points
    QString differenceCaption;         // the strip's caption
    std::vector<QPointF> curve;        // (level %, volume %) along the span
    std::vector<QPointF> points;       // the table's rows
    std::vector<QPointF> difference;   // (level %, straight lines - exact), in points
    std::vector<double> shapeChanges;  // level % where the shape changes
};

// The content for a table of `vessel`: the curve sampled at `samples` levels evenly over
// the span and at the table's own levels, the gap at the same levels.
DeviceChartContent MakeDeviceChart(const geom::Vessel& vessel, const geom::DeviceTable& table,
                                   bool chinese, int samples = 400);

// The straight lines through the table's rows at `level` (within the span): what the
// transmitter reads, in volume % of the table's basis.
double TransmitterLine(const geom::DeviceTable& table, double level);

// Paints the chart into area: a frame, axes labelled 0 to 100, the curve in blue, the
// points in red joined by thin red lines, dotted verticals at the shape changes, and the
// difference strip below. font: the labels; pen: the width of a hairline on the device.
void PaintDeviceChart(QPainter& painter, const QRectF& area, const DeviceChartContent& content,
                      const QFont& font, double pen);

// The chart on the screen.
class DeviceChartView : public QWidget {
    Q_OBJECT
  public:
    explicit DeviceChartView(QWidget* parent = nullptr);
    void SetContent(DeviceChartContent content);
    const DeviceChartContent& Content() const { return content_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DeviceChartContent content_;
};

}  // namespace ui
