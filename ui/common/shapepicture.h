// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape pictures shipped in TANK_GP, read one way wherever they are shown: the
// window's panel, the device dialog and the reports.
#include <QImage>

namespace ui {

// The shape's picture, a Windows bitmap, read like the state files: anything but a
// regular file is refused at once (ostrelix::Error "Cannot open file <path>"), never
// waited on; bytes that are no bitmap throw "Bitmap image is not valid".
QImage ReadShapePicture(int shape);

}  // namespace ui
