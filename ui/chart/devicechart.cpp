// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/devicechart.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/chart/comparisonchart.h"
#include "ui/common/texts.h"

namespace ui {

namespace {

const QColor kCurve(0, 70, 200);
const QColor kPoints(210, 0, 0);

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
    const std::vector<double> exacts = geom::CurvePercents(vessel, table, levels);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double level = levels[i];
        const double exact = exacts[i];
        content.curve.emplace_back(percentOf(level), exact);
        // Below 1e-9 point a difference is rounding, not the transmitter's error.
        const double miss = TransmitterLine(table, level) - exact;
        content.difference.emplace_back(
            percentOf(level), std::fabs(miss) < ostrelix::num::kNoiseDifference ? 0 : miss);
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
    ComparisonChartContent drawn;
    drawn.levelCaption = content.levelCaption;
    drawn.volumeCaption = content.volumeCaption;
    drawn.differenceCaption = content.differenceCaption;
    drawn.curves = {{content.curveCaption, kCurve, content.curve, 2, false},
                    {content.pointsCaption, kPoints, content.points, 1, true}};
    drawn.difference = {QString(), kPoints, content.difference, 1.5, false};
    drawn.shapeChanges = content.shapeChanges;
    drawn.smallestScale = 0.01;  // points: no noise blown up to fill the strip
    PaintComparisonChart(painter, area, drawn, font, pen);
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
