// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/devicechart.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/common/texts.h"

namespace ui {

namespace {

const QColor kCurve(0, 70, 200);
const QColor kPoints(210, 0, 0);
const QColor kGrid(215, 215, 215);
const QColor kAxis(90, 90, 90);

// A step for the difference strip's scale: 1, 2 or 5 times a power of ten, at least a
// third of the largest gap, so the strip shows it on a round scale.
double RoundScale(double largest) {
    if (!(largest > 0) || !std::isfinite(largest)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(largest)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= largest) return step * power;
    }
    return 10 * power;
}

QString ScaleText(double value) { return QString::number(value, 'g', 3); }

}  // namespace

double TransmitterLine(const geom::DeviceTable& table, double level) {
    const auto& rows = table.rows;
    if (rows.empty()) return 0;
    if (rows.size() == 1 || level <= rows.front().level) return rows.front().volumePercent;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (level <= rows[i].level) {
            const auto& a = rows[i - 1];
            const auto& b = rows[i];
            if (!(b.level > a.level)) return b.volumePercent;
            return a.volumePercent +
                   (b.volumePercent - a.volumePercent) * ((level - a.level) / (b.level - a.level));
        }
    }
    return rows.back().volumePercent;
}

DeviceChartContent MakeDeviceChart(const geom::Vessel& vessel, const geom::DeviceTable& table,
                                   bool chinese, int samples) {
    const DeviceTexts& texts = Texts(chinese).device;
    DeviceChartContent content;
    content.levelCaption = QString::fromUtf8(texts.chartLevel);
    content.volumeCaption = QString::fromUtf8(texts.chartVolume);
    content.curveCaption = QString::fromUtf8(texts.chartCurve);
    content.pointsCaption = QString::fromUtf8(texts.chartPoints);
    content.differenceCaption = QString::fromUtf8(texts.chartDifference);
    const double low = table.spanLow;
    const double high = table.spanHigh;
    if (!(high > low)) return content;
    auto percentOf = [&](double level) { return (level - low) / (high - low) * 100; };

    std::vector<double> levels;
    for (int i = 0; i <= samples; ++i) levels.push_back(low + (high - low) * i / samples);
    for (const auto& row : table.rows) levels.push_back(row.level);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    for (double level : levels) {
        const double exact = geom::VolumePercentAtLevel(vessel, table, level);
        content.curve.emplace_back(percentOf(level), exact);
        content.difference.emplace_back(percentOf(level), TransmitterLine(table, level) - exact);
    }
    for (const auto& row : table.rows)
        content.points.emplace_back(row.levelPercent, row.volumePercent);
    for (double change : vessel.Transitions()) {
        if (change > low && change < high) content.shapeChanges.push_back(percentOf(change));
    }
    return content;
}

void PaintDeviceChart(QPainter& painter, const QRectF& area, const DeviceChartContent& content,
                      const QFont& font, double pen) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double line = metrics.height();
    const double left = area.left() + metrics.horizontalAdvance(QStringLiteral("-0.000")) + line;
    const double right = area.right() - line;
    const double top = area.top() + 1.6 * line;
    const double bottom = area.bottom() - 2.4 * line;
    if (!(right > left + 4 * line) || !(bottom > top + 4 * line)) {
        painter.restore();
        return;
    }
    const double gap = 0.8 * line;
    const double plotHeight = (bottom - top - gap) * 0.72;
    const QRectF plot(QPointF(left, top), QPointF(right, top + plotHeight));
    const QRectF strip(QPointF(left, plot.bottom() + gap), QPointF(right, bottom));

    auto x = [&](double percent) { return plot.left() + plot.width() * percent / 100; };
    auto y = [&](double percent) { return plot.bottom() - plot.height() * percent / 100; };
    double largest = 0;
    for (const QPointF& d : content.difference) largest = std::max(largest, std::abs(d.y()));
    const double scale = RoundScale(largest);
    auto yStrip = [&](double points) {
        return strip.center().y() - strip.height() / 2 * points / scale;
    };

    // The legend above the plot: a line and a dot with their words.
    double legendX = plot.left();
    const double legendY = area.top() + 0.8 * line;
    painter.setPen(QPen(kCurve, 2 * pen));
    painter.drawLine(QPointF(legendX, legendY), QPointF(legendX + 1.5 * line, legendY));
    legendX += 1.8 * line;
    painter.setPen(kAxis);
    const QRectF curveText(legendX, area.top(), metrics.horizontalAdvance(content.curveCaption),
                           1.6 * line);
    painter.drawText(curveText, Qt::AlignLeft | Qt::AlignVCenter, content.curveCaption);
    legendX = curveText.right() + 1.5 * line;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPoints);
    painter.drawEllipse(QPointF(legendX + 0.4 * line, legendY), 0.22 * line, 0.22 * line);
    legendX += 1.1 * line;
    painter.setPen(kAxis);
    painter.setBrush(Qt::NoBrush);
    painter.drawText(QRectF(legendX, area.top(), right - legendX, 1.6 * line),
                     Qt::AlignLeft | Qt::AlignVCenter, content.pointsCaption);

    // Grid, frames and the axes' numbers.
    painter.setPen(QPen(kGrid, pen));
    for (int p = 10; p < 100; p += 10) {
        painter.drawLine(QPointF(x(p), plot.top()), QPointF(x(p), plot.bottom()));
        painter.drawLine(QPointF(plot.left(), y(p)), QPointF(plot.right(), y(p)));
        painter.drawLine(QPointF(x(p), strip.top()), QPointF(x(p), strip.bottom()));
    }
    painter.drawLine(QPointF(strip.left(), yStrip(0)), QPointF(strip.right(), yStrip(0)));
    painter.setPen(QPen(kAxis, pen, Qt::DotLine));
    for (double change : content.shapeChanges) {
        painter.drawLine(QPointF(x(change), plot.top()), QPointF(x(change), strip.bottom()));
    }
    painter.setPen(QPen(kAxis, pen));
    painter.drawRect(plot);
    painter.drawRect(strip);
    for (int p = 0; p <= 100; p += 20) {
        const QString text = QString::number(p);
        painter.drawText(
            QRectF(area.left(), y(p) - line / 2, left - area.left() - 0.3 * line, line),
            Qt::AlignRight | Qt::AlignVCenter, text);
        painter.drawText(QRectF(x(p) - 2 * line, strip.bottom(), 4 * line, line),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
    for (double points : {-scale, 0.0, scale}) {
        painter.drawText(
            QRectF(area.left(), yStrip(points) - line / 2, left - area.left() - 0.3 * line, line),
            Qt::AlignRight | Qt::AlignVCenter, ScaleText(points));
    }
    painter.drawText(QRectF(plot.left(), strip.bottom() + line, plot.width(), 1.4 * line),
                     Qt::AlignHCenter | Qt::AlignVCenter, content.levelCaption);
    painter.drawText(QRectF(plot.left() + 0.3 * line, plot.top(), plot.width() / 2, line * 1.2),
                     Qt::AlignLeft | Qt::AlignVCenter, content.volumeCaption);
    painter.drawText(QRectF(strip.left() + 0.3 * line, strip.top(), strip.width(), line * 1.2),
                     Qt::AlignLeft | Qt::AlignVCenter, content.differenceCaption);

    // The curve, the transmitter's lines through the points, the points, the gap.
    painter.setClipRect(plot.adjusted(-pen, -pen, pen, pen));
    QPainterPath curve;
    for (std::size_t i = 0; i < content.curve.size(); ++i) {
        const QPointF p(x(content.curve[i].x()), y(content.curve[i].y()));
        if (i == 0) {
            curve.moveTo(p);
        } else {
            curve.lineTo(p);
        }
    }
    painter.setPen(QPen(kCurve, 2 * pen));
    painter.drawPath(curve);
    painter.setPen(QPen(kPoints, pen));
    for (std::size_t i = 1; i < content.points.size(); ++i) {
        painter.drawLine(QPointF(x(content.points[i - 1].x()), y(content.points[i - 1].y())),
                         QPointF(x(content.points[i].x()), y(content.points[i].y())));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPoints);
    const double radius = std::max(1.5 * pen, 0.18 * line);
    for (const QPointF& point : content.points) {
        painter.drawEllipse(QPointF(x(point.x()), y(point.y())), radius, radius);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setClipRect(strip.adjusted(-pen, -pen, pen, pen));
    QPainterPath gapPath;
    for (std::size_t i = 0; i < content.difference.size(); ++i) {
        const QPointF p(x(content.difference[i].x()), yStrip(content.difference[i].y()));
        if (i == 0) {
            gapPath.moveTo(p);
        } else {
            gapPath.lineTo(p);
        }
    }
    painter.setPen(QPen(kPoints, 1.5 * pen));
    painter.drawPath(gapPath);
    painter.restore();
}

DeviceChartView::DeviceChartView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 260);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void DeviceChartView::SetContent(DeviceChartContent content) {
    content_ = std::move(content);
    update();
}

void DeviceChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintDeviceChart(painter, QRectF(rect()).adjusted(4, 4, -4, -4), content_, font(), 1);
}

}  // namespace ui
