// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of a lying drum or a standing vessel drawn to scale from its dimensions:
// the outline with its heads, the levels where its shape changes, and the transmitter's
// span (its 0 % and 100 % levels). For one of the eleven shapes the shape's own picture
// is shown instead.
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <optional>

#include "geom/vessel.h"

class QPainter;

namespace ui {

// The vessel as described, and the transmitter's span on it.
struct VesselDrawing {
    geom::VesselDescription vessel;
    // The span's ends, levels from the vessel's lowest point, when there is a span.
    std::optional<double> spanLow;
    std::optional<double> spanHigh;
    // Only the kind's outline while its dimensions are not all typed: drawn dashed and
    // empty, without a span.
    bool sketch = false;
};

// Paints the vessel centred in area, as large as fits, keeping its proportions; nothing
// when its dimensions draw no vessel. pen: the width of a hairline on the device.
void PaintVessel(QPainter& painter, const QRectF& area, const VesselDrawing& drawing, double pen);

// The picture as an image of the given size on white, for a report.
QImage VesselImage(const VesselDrawing& drawing, const QSize& size);

class VesselPicture : public QWidget {
    Q_OBJECT
  public:
    explicit VesselPicture(QWidget* parent = nullptr);
    // Shows the drawing, or, with an image, the image.
    void SetDrawing(const VesselDrawing& drawing);
    void SetImage(const QImage& image);
    const std::optional<VesselDrawing>& Drawing() const { return drawing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<VesselDrawing> drawing_;
    QImage image_;
};

}  // namespace ui
