// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/shapepicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "base/error.h"
#include "calc/catalogue.h"
#include "store/files.h"

namespace ui {

QImage ReadShapePicture(int shape) {
    QByteArray bytes = QByteArray::fromStdString(store::ReadRegularFile(calc::PicturePath(shape)));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "bmp");
    QImage image = reader.read();
    if (image.isNull())
        throw ostrelix::Error(ostrelix::ErrorKind::Bitmap, "Bitmap image is not valid");
    return image;
}

}  // namespace ui
