// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/errorbox.h"

#include <string_view>

#include "ui/common/bytetext.h"

namespace ui {

QString ErrorBoxText(const QString& text) {
    if (text.isEmpty() || text.back().unicode() <= u'.') return text;
    return text + u'.';
}

namespace {

// A quoted text as the box shows it. It may be megabytes long; only its beginning is
// converted.
QString QuotedForBox(std::string_view quoted) {
    // A character takes at most four bytes: this many hold more than the box shows.
    constexpr std::size_t kEnoughBytes = 4 * kQuotedShownLength + 4;
    const QString head = TextFromBytes(quoted.substr(0, kEnoughBytes));
    if (quoted.size() <= kEnoughBytes && head.size() <= kQuotedShownLength) return head;
    qsizetype keep = kQuotedShownLength;
    if (head.at(keep - 1).isHighSurrogate()) --keep;
    return head.left(keep) + QChar(0x2026);
}

}  // namespace

QString ErrorTextForBox(const ostrelix::Error& error) {
    const std::string_view text = error.text();
    if (error.kind() == ostrelix::ErrorKind::NotANumber ||
        error.kind() == ostrelix::ErrorKind::NotAnInteger) {
        // The text that failed to convert stands between the first and the last quote.
        const std::size_t open = text.find('\'');
        const std::size_t close = text.rfind('\'');
        if (open != std::string_view::npos && close > open) {
            return TextFromBytes(text.substr(0, open + 1)) +
                   QuotedForBox(text.substr(open + 1, close - open - 1)) +
                   TextFromBytes(text.substr(close));
        }
    }
    return TextFromBytes(text);
}

void ShowErrorBox(MessageBoxes& boxes, const QString& text) {
    boxes.Show({ErrorBoxText(text), QString::fromUtf8(kApplicationTitle), QMessageBox::Critical,
                QMessageBox::Ok, QMessageBox::Ok});
}

}  // namespace ui
