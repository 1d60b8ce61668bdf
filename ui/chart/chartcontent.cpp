// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chartcontent.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/common/fonts.h"

namespace ui {

namespace {

// In screen pixels, multiplied by the fonts' scale on other devices.
constexpr double kLegendPadding = 6;  // inside the legend frame and between columns
constexpr double kBandGap = 4;        // between the title, the plot, the legend and the foot, and
                                      // under the foot's last line
constexpr double kLegendFrame = 1;

const QColor kNavy(0, 0, 128);

QFontMetricsF Metrics(const QFont& font, const QPaintDevice* device) {
    return device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

int Pixels(double points, int dotsPerInch) {
    return std::max(1, static_cast<int>(std::lround(points * dotsPerInch / 72.0)));
}

// A frame one screen pixel wide: a hairline on the screen, scaled elsewhere.
QPen FramePen(const QColor& colour, double scale) { return QPen(colour, scale > 1 ? scale : 0); }

void PaintLines(QPainter& painter, const QRectF& band, double lineHeight, const QStringList& lines,
                Qt::Alignment alignment) {
    double y = band.top();
    for (const QString& line : lines) {
        painter.drawText(QRectF(band.left(), y, band.width(), lineHeight),
                         alignment | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += lineHeight;
    }
}

}  // namespace

QStringList ChartContent::LegendTexts() const {
    QStringList texts;
    if (!legendVisible) return texts;
    texts.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& point : points) texts << point.label + u' ' + point.valueText;
    return texts;
}

LegendArrangement ArrangeLegend(int entryCount, double entryWidth, double availableWidth) {
    LegendArrangement arrangement;
    if (entryCount <= 0 || entryWidth <= 0) return arrangement;
    arrangement.columnWidth = entryWidth;
    arrangement.columns = std::clamp(static_cast<int>(availableWidth / entryWidth), 1, entryCount);
    arrangement.rows =
        std::min(kMaxLegendRows, (entryCount + arrangement.columns - 1) / arrangement.columns);
    arrangement.shown = std::min(entryCount, arrangement.columns * arrangement.rows);
    return arrangement;
}

ChartFonts ScreenChartFonts() {
    ChartFonts fonts;
    fonts.title = DesignFont(QStringLiteral("Arial"), 19);
    fonts.legend = DesignFont(QStringLiteral("Arial"), 12);
    fonts.foot = DesignFont(QStringLiteral("Arial"), 16);
    fonts.axis = QFont();  // the application's font, as the chart component has it
    fonts.scale = 1;
    return fonts;
}

ChartFonts PageChartFonts(int dotsPerInch) {
    ChartFonts fonts;
    fonts.title = DesignFont(QStringLiteral("Arial"), Pixels(14, dotsPerInch));
    fonts.legend = DesignFont(QStringLiteral("Arial"), Pixels(9, dotsPerInch));
    fonts.foot = DesignFont(QStringLiteral("Arial"), Pixels(10, dotsPerInch));
    fonts.axis = DesignFont(QStringLiteral("Arial"), Pixels(8, dotsPerInch));
    fonts.scale = dotsPerInch / 96.0;
    return fonts;
}

ChartLayout LayOutChart(const QRectF& area, const ChartContent& content, const ChartFonts& fonts,
                        const QPaintDevice* device) {
    ChartLayout layout;
    layout.area = area;
    const double w = area.width();
    const double h = area.height();
    const double gap = kBandGap * fonts.scale;
    const double padding = kLegendPadding * fonts.scale;
    // Margins of 1 % of the chart's size at the left, the top and the right.
    const double left = w / 100;
    const double top = h / 100;
    const double right = w / 100;

    layout.titleLineHeight = Metrics(fonts.title, device).lineSpacing();
    layout.footLineHeight = Metrics(fonts.foot, device).lineSpacing();
    const double titleHeight = layout.titleLineHeight * static_cast<double>(content.title.size());
    const double footHeight = layout.footLineHeight * static_cast<double>(content.foot.size());

    // The legend: as many columns of the widest entry as fit between the margins.
    const QFontMetricsF legendMetrics = Metrics(fonts.legend, device);
    layout.legendLineHeight = legendMetrics.lineSpacing();
    const int entries = content.legendVisible ? static_cast<int>(content.points.size()) : 0;
    double widest = 0;
    if (entries > 0) {
        const double space = legendMetrics.horizontalAdvance(QStringLiteral(" "));
        for (const ChartPoint& point : content.points) {
            widest = std::max(widest, legendMetrics.horizontalAdvance(point.label) + space +
                                          legendMetrics.horizontalAdvance(point.valueText));
        }
    }
    layout.legendArrangement = ArrangeLegend(entries, std::ceil(widest + 2 * padding),
                                             w - left - right - 2 * kLegendFrame * fonts.scale);
    const LegendArrangement& legend = layout.legendArrangement;
    const double legendWidth = legend.columns * legend.columnWidth;
    const double legendHeight =
        legend.columns == 0 ? 0 : legend.rows * layout.legendLineHeight + 2 * padding;

    layout.title = QRectF(area.left(), area.top() + top, w, titleHeight);
    // The foot's last line keeps a gap above the bottom edge.
    const double bottom = h - gap;
    layout.foot =
        QRectF(area.left() + left, area.top() + bottom - footHeight, w - left - right, footHeight);
    const double legendTop = bottom - footHeight - (footHeight > 0 ? gap : 0) - legendHeight;
    if (legend.columns > 0) {
        layout.legend = QRectF(area.left() + std::round((w - legendWidth) / 2),
                               area.top() + legendTop, legendWidth, legendHeight);
    }

    // The plot takes what is left, a gap away from the title and the legend.
    const double plotLeft = std::floor(left);
    const double plotTop = std::ceil(top + titleHeight + gap);
    const double plotRight = std::floor(right);
    const double plotBottom = std::ceil(h - legendTop + gap);
    layout.plot =
        QRectF(area.left() + plotLeft, area.top() + plotTop,
               std::max(0.0, w - plotLeft - plotRight), std::max(0.0, h - plotTop - plotBottom));
    return layout;
}

void PaintChartBackground(QPainter& painter, const ChartLayout& layout) {
    painter.fillRect(layout.area, Qt::white);
}

void PaintChartTexts(QPainter& painter, const ChartLayout& layout, const ChartContent& content,
                     const ChartFonts& fonts) {
    painter.save();
    painter.setFont(fonts.title);
    painter.setPen(Qt::blue);
    PaintLines(painter, layout.title, layout.titleLineHeight, content.title, Qt::AlignHCenter);

    // The legend: a framed grid of entries, each the point's label at the left of its
    // column and the value at the right, filled row by row.
    const LegendArrangement& legend = layout.legendArrangement;
    if (!layout.legend.isEmpty()) {
        const double padding = kLegendPadding * fonts.scale;
        painter.setPen(FramePen(Qt::black, fonts.scale));
        painter.setBrush(Qt::white);
        painter.drawRect(layout.legend);
        painter.setFont(fonts.legend);
        for (int k = 0; k < legend.shown; ++k) {
            const QRectF cell(
                layout.legend.left() + (k % legend.columns) * legend.columnWidth + padding,
                layout.legend.top() + padding + (k / legend.columns) * layout.legendLineHeight,
                legend.columnWidth - 2 * padding, layout.legendLineHeight);
            const ChartPoint& point = content.points.at(static_cast<std::size_t>(k));
            painter.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, point.label);
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter, point.valueText);
        }
    }

    painter.setFont(fonts.foot);
    painter.setPen(kNavy);
    PaintLines(painter, layout.foot, layout.footLineHeight, content.foot, Qt::AlignLeft);
    painter.restore();
}

}  // namespace ui
