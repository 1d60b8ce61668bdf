// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/bytetext.h"

#include "base/numbers.h"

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

QString SignificantText(double value, int digits, std::string_view decimalSeparator) {
    return Q(ostrelix::num::Significant(value, digits, decimalSeparator));
}

QString FixedText(double value, int decimals, std::string_view decimalSeparator) {
    return Q(ostrelix::num::Fixed(value, decimals, decimalSeparator));
}

QString InSentence(double value) { return Q(ostrelix::num::InSentence(value)); }

QString ShownQuantity(double value, std::string_view decimalSeparator) {
    return Q(ostrelix::num::Quantity(value, ostrelix::num::Digits::Shown, decimalSeparator));
}

QString ShownPercent(double value, std::string_view decimalSeparator) {
    return Q(ostrelix::num::ExactPercent(value, ostrelix::num::Digits::Shown, decimalSeparator));
}

}  // namespace ui
