// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/comparisonchart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/common/bytetext.h"

namespace ui {

namespace {

const QColor kGrid(215, 215, 215);
const QColor kAxis(90, 90, 90);

QString ScaleText(double value) { return SignificantText(value, 3, "."); }

}  // namespace

double DifferenceScale(const std::vector<QPointF>& differences, double smallest) {
    double largest = 0;
    for (const QPointF& d : differences) {
        if (std::isfinite(d.y())) largest = std::max(largest, std::abs(d.y()));
    }
    largest = std::max(largest, smallest);
    if (!(largest > 0)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        // A hair of tolerance: 0.1 is a whole step, though 10^-1 rounds a little apart.
        if (step * power >= largest * (1 - 1e-12)) return step * power;
    }
    return 10 * power;
}

namespace {

// Where the parts of the chart go, and how values map into them.
struct Layout {
    QRectF area, plot, strip;
    double line = 0, pen = 1, scale = 1;
    double X(double percent) const { return plot.left() + plot.width() * percent / 100; }
    double Y(double percent) const { return plot.bottom() - plot.height() * percent / 100; }
    double YStrip(double points) const {
        return strip.center().y() - strip.height() / 2 * points / scale;
    }
};

// The legend above the plot: each listed series' line or dot with its words.
void PaintLegend(QPainter& painter, const Layout& at, const QFontMetricsF& metrics,
                 const ComparisonChartContent& content) {
    const double line = at.line, pen = at.pen;
    double legendX = at.plot.left();
    const double legendY = at.area.top() + 0.8 * line;
    std::vector<const ComparisonSeries*> listed;
    for (const ComparisonSeries& series : content.curves) listed.push_back(&series);
    listed.push_back(&content.difference);
    for (const ComparisonSeries* series : listed) {
        if (series->caption.isEmpty()) continue;
        if (series->width > 0) {
            painter.setPen(QPen(series->colour, 2 * pen));
            painter.drawLine(QPointF(legendX, legendY), QPointF(legendX + 1.5 * line, legendY));
        }
        if (series->dots) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(series->colour);
            painter.drawEllipse(QPointF(legendX + 0.75 * line, legendY), 0.22 * line, 0.22 * line);
            painter.setBrush(Qt::NoBrush);
        }
        legendX += 1.8 * line;
        painter.setPen(kAxis);
        const double width = metrics.horizontalAdvance(series->caption);
        painter.drawText(QRectF(legendX, at.area.top(), width + pen, 1.6 * line),
                         Qt::AlignLeft | Qt::AlignVCenter, series->caption);
        legendX += width + 1.5 * line;
    }
}

// Grid, frames, the dotted shape changes, the axes' numbers and the captions.
void PaintFrames(QPainter& painter, const Layout& at, const ComparisonChartContent& content) {
    const QRectF& plot = at.plot;
    const QRectF& strip = at.strip;
    const double line = at.line, pen = at.pen;
    painter.setPen(QPen(kGrid, pen));
    const int step = std::max(1, content.gridStep);
    for (int p = step; p < 100; p += step) {
        painter.drawLine(QPointF(at.X(p), plot.top()), QPointF(at.X(p), plot.bottom()));
        painter.drawLine(QPointF(plot.left(), at.Y(p)), QPointF(plot.right(), at.Y(p)));
        painter.drawLine(QPointF(at.X(p), strip.top()), QPointF(at.X(p), strip.bottom()));
    }
    painter.drawLine(QPointF(strip.left(), at.YStrip(0)), QPointF(strip.right(), at.YStrip(0)));
    painter.setPen(QPen(kAxis, pen, Qt::DotLine));
    for (double change : content.shapeChanges) {
        painter.drawLine(QPointF(at.X(change), plot.top()), QPointF(at.X(change), strip.bottom()));
    }
    painter.setPen(QPen(kAxis, pen));
    painter.drawRect(plot);
    painter.drawRect(strip);
    const double left = plot.left();
    auto leftNumber = [&](double atY, const QString& text) {
        painter.drawText(
            QRectF(at.area.left(), atY - line / 2, left - at.area.left() - 0.3 * line, line),
            Qt::AlignRight | Qt::AlignVCenter, text);
    };
    for (int p = 0; p <= 100; p += 20) {
        const QString text = QString::number(p);
        leftNumber(at.Y(p), text);
        painter.drawText(QRectF(at.X(p) - 2 * line, strip.bottom(), 4 * line, line),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
    for (double points : {-at.scale, 0.0, at.scale}) {
        leftNumber(at.YStrip(points), ScaleText(points));
    }
    painter.drawText(QRectF(plot.left(), strip.bottom() + line, plot.width(), 1.4 * line),
                     Qt::AlignHCenter | Qt::AlignVCenter, content.levelCaption);
    painter.drawText(QRectF(plot.left() + 0.3 * line, plot.top(), plot.width() / 2, line * 1.2),
                     Qt::AlignLeft | Qt::AlignVCenter, content.volumeCaption);
    painter.drawText(QRectF(strip.left() + 0.3 * line, strip.top(), strip.width(), line * 1.2),
                     Qt::AlignLeft | Qt::AlignVCenter, content.differenceCaption);
}

// One series, clipped to its frame: values beyond 0 to 100 leave the plot.
template <class YOf>
void PaintSeries(QPainter& painter, const Layout& at, const ComparisonSeries& series, YOf yOf,
                 const QRectF& frame) {
    if (series.points.empty()) return;
    const double radius = std::max(1.5 * at.pen, 0.18 * at.line);
    painter.save();
    painter.setClipRect(frame.adjusted(-radius, -radius, radius, radius));
    if (series.width > 0) {
        QPainterPath path;
        path.moveTo(at.X(series.points.front().x()), yOf(series.points.front().y()));
        for (const QPointF& p : series.points) path.lineTo(at.X(p.x()), yOf(p.y()));
        painter.setPen(QPen(series.colour, series.width * at.pen));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    if (series.dots) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(series.colour);
        for (const QPointF& p : series.points) {
            painter.drawEllipse(QPointF(at.X(p.x()), yOf(p.y())), radius, radius);
        }
    }
    painter.restore();
}

}  // namespace

void PaintComparisonChart(QPainter& painter, const QRectF& area,
                          const ComparisonChartContent& content, const QFont& font, double pen) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    Layout at;
    at.area = area;
    at.pen = pen;
    at.line = metrics.height();
    const double line = at.line;
    const double left = area.left() + metrics.horizontalAdvance(QStringLiteral("-0.000")) + line;
    const double right = area.right() - line;
    const double top = area.top() + 1.6 * line;
    const double bottom = area.bottom() - 2.4 * line;
    if (!(right > left + 4 * line) || !(bottom > top + 4 * line)) {
        painter.restore();
        return;
    }
    const double gap = 0.8 * line;
    at.plot = QRectF(QPointF(left, top), QPointF(right, top + (bottom - top - gap) * 0.72));
    at.strip = QRectF(QPointF(left, at.plot.bottom() + gap), QPointF(right, bottom));
    at.scale = DifferenceScale(content.difference.points, content.smallestScale);

    PaintLegend(painter, at, metrics, content);
    PaintFrames(painter, at, content);
    for (const ComparisonSeries& series : content.curves) {
        PaintSeries(
            painter, at, series, [&at](double v) { return at.Y(v); }, at.plot);
    }
    PaintSeries(
        painter, at, content.difference, [&at](double v) { return at.YStrip(v); }, at.strip);
    painter.restore();
}

}  // namespace ui
