// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/vesselpicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "geom/headkinds.h"

namespace ui {

namespace {

const QColor kWall(40, 40, 40);
const QColor kLiquid(205, 225, 250);
const QColor kSpan(0, 140, 60);
const QColor kChange(130, 130, 130);

// The outline in the vessel's own coordinates: s along the axis from the first head's
// apex, r across it from the axis.
struct Outline {
    std::vector<QPointF> upper;  // (s, r >= 0), s rising
    double length = 0;
    double firstDepth = 0;
};

// The outline from the heads' own profiles, as the engine computes the vessel: a picture
// that cannot show another vessel than the one computed.
std::optional<Outline> MakeOutline(const geom::VesselDescription& d) {
    const double radius = d.diameter / 2;
    if (!(radius > 0) || !std::isfinite(radius) || !(d.straight >= 0) ||
        !std::isfinite(d.straight)) {
        return std::nullopt;
    }
    const std::vector<geom::OutlinePoint> first = geom::HeadOutline(d.first, d.diameter);
    const std::vector<geom::OutlinePoint> second = geom::HeadOutline(d.second, d.diameter);
    const double a1 = first.empty() ? 0 : first.back().z;
    const double a2 = second.empty() ? 0 : second.back().z;
    if (!std::isfinite(a1) || !std::isfinite(a2) || !(a1 + d.straight + a2 > 0)) {
        return std::nullopt;
    }
    Outline outline;
    // A concave bottom is dished up into the straight part: its apex first, then down its
    // profile to the shell's bottom edge, where the levels start.
    const bool concave = d.kind == geom::VesselKind::Standing && d.first.concave && a1 > 0;
    const double below = concave ? 0 : a1;
    outline.firstDepth = a1;
    outline.length = below + d.straight + a2;
    if (first.empty()) outline.upper.emplace_back(0, radius);
    if (concave) {
        for (const geom::OutlinePoint& p : first) outline.upper.emplace_back(p.z, p.r);
        std::reverse(outline.upper.begin(), outline.upper.end());
    } else {
        for (auto p = first.rbegin(); p != first.rend(); ++p)
            outline.upper.emplace_back(a1 - p->z, p->r);
    }
    for (const geom::OutlinePoint& p : second)
        outline.upper.emplace_back(below + d.straight + p.z, p.r);
    if (second.empty()) outline.upper.emplace_back(outline.length, radius);
    return outline;
}

// The span's 0 % and 100 % levels as dashed lines across the drawing, each with its word
// at its right end; a level outside the vessel (0 to `top`) is not drawn.
template <class LevelLine>
void PaintSpan(QPainter& painter, const VesselDrawing& drawing, double top,
               const LevelLine& levelLine, double labelRoom, double pen) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    for (const auto& [level, word] : {std::pair{drawing.spanLow, QStringLiteral("0 %")},
                                      std::pair{drawing.spanHigh, QStringLiteral("100 %")}}) {
        if (!level || !std::isfinite(*level) || *level < 0 || *level > top) continue;
        auto [from, to] = levelLine(*level);
        to.rx() += 3 * pen;
        painter.setPen(QPen(kSpan, 1.5 * pen, Qt::DashLine));
        painter.drawLine(from, to);
        painter.setPen(kSpan);
        painter.drawText(
            QRectF(to.x() + 2 * pen, to.y() - metrics.height() / 2, labelRoom, metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, word);
    }
}

}  // namespace

void PaintVessel(QPainter& painter, const QRectF& area, const VesselDrawing& drawing, double pen) {
    const geom::VesselDescription& d = drawing.vessel;
    const bool standing = d.kind == geom::VesselKind::Standing;
    const std::optional<Outline> outline = MakeOutline(d);
    if (!outline) return;
    const double radius = d.diameter / 2;
    // The drawing's extent: along the axis and across it, turned upright for a standing
    // vessel; a margin on the right for the span's words.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double labelRoom = metrics.horizontalAdvance(QStringLiteral("100 %")) + 6 * pen;
    const double across = 2 * radius;
    const double wide = standing ? across : outline->length;
    const double high = standing ? outline->length : across;
    const QRectF room = area.adjusted(4 * pen, 4 * pen, -4 * pen - labelRoom, -4 * pen);
    if (!(room.width() > 0) || !(room.height() > 0)) return;
    const double scale = std::min(room.width() / wide, room.height() / high);
    const QPointF origin(room.center().x() - wide * scale / 2,
                         room.center().y() + high * scale / 2);  // the drawing's lower left
    // Vessel coordinates (s along the axis, r across it) to the device.
    auto map = [&](double s, double r) {
        if (standing) return QPointF(origin.x() + (r + radius) * scale, origin.y() - s * scale);
        return QPointF(origin.x() + s * scale, origin.y() - (r + radius) * scale);
    };
    QPolygonF polygon;
    for (const QPointF& p : outline->upper) polygon << map(p.x(), p.y());
    for (auto it = outline->upper.rbegin(); it != outline->upper.rend(); ++it)
        polygon << map(it->x(), -it->y());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawing.sketch) {
        painter.setPen(QPen(kChange, 1.5 * pen, Qt::DashLine));
        painter.drawPolygon(polygon);
        painter.restore();
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLiquid);
    painter.drawPolygon(polygon);
    painter.setBrush(Qt::NoBrush);

    // A level, from the lowest point, as a line across the drawing.
    auto levelLine = [&](double level) -> std::pair<QPointF, QPointF> {
        if (standing) return {map(level, -radius), map(level, radius)};
        return {map(0, level - radius), map(outline->length, level - radius)};
    };
    // The tangent lines of a standing vessel's heads, where its shape changes.
    if (standing) {
        painter.setPen(QPen(kChange, pen, Qt::DotLine));
        const double straightTop = (d.first.concave ? 0 : outline->firstDepth) + d.straight;
        for (double level : {outline->firstDepth, straightTop}) {
            if (level > 0 && level < outline->length) {
                const auto [from, to] = levelLine(level);
                painter.drawLine(from, to);
            }
        }
    }
    PaintSpan(painter, drawing, standing ? outline->length : across, levelLine, labelRoom, pen);
    painter.setPen(QPen(kWall, 1.5 * pen));
    painter.drawPolygon(polygon);
    painter.restore();
}

QImage VesselImage(const VesselDrawing& drawing, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(std::max(8, size.height() / 14));
    painter.setFont(font);
    PaintVessel(painter, QRectF(QPointF(0, 0), QSizeF(size)), drawing,
                std::max(1.0, size.height() / 200.0));
    return image;
}

VesselPicture::VesselPicture(QWidget* parent) : QWidget(parent) { setMinimumSize(200, 100); }

void VesselPicture::SetDrawing(const VesselDrawing& drawing) {
    drawing_ = drawing;
    image_ = QImage();
    update();
}

void VesselPicture::SetImage(const QImage& image) {
    drawing_.reset();
    image_ = image;
    update();
}

void VesselPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!image_.isNull()) {
        const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
        painter.drawImage(
            QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted),
            image_);
        return;
    }
    if (drawing_) PaintVessel(painter, QRectF(rect()), *drawing_, 1);
}

}  // namespace ui
