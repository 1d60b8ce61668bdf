// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/exportfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "base/error.h"
#include "store/files.h"

namespace ui {

void WriteExportFile(const QString& path, std::string_view bytes) {
    const QString shown = QDir::toNativeSeparators(path);
    // Told apart from a folder that takes no file: only a regular file is ever replaced,
    // and what else the name leads to is left as it is.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        throw ostrelix::Error(ostrelix::ErrorKind::CannotCreate,
                              "Cannot create file " + shown.toStdString() +
                                  ": it is no regular file (a folder, a device or a pipe), and "
                                  "is left as it is.");
    }
    store::ReplaceRegularFile(QFile::encodeName(path).toStdString(), bytes);
}

}  // namespace ui
