// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bytetext.h"

namespace ui {

QString TextFromBytes(std::string_view bytes) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    qsizetype marks = 0;
    while (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
        ++marks;
    }
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (marks == 0) return text;
    return QString(marks, QChar(0xFEFF)) + text;
}

}  // namespace ui
