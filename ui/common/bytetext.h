// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts are bytes (as typed, loaded and saved); the window's texts are
// the toolkit's strings.
#include <QString>
#include <string>
#include <string_view>

namespace ui {

// The most characters of a text that a box, a label or a foot line of the window shows,
// and that a remembered answer keeps.
inline constexpr qsizetype kShownLength = 1000;

// The bytes as the window shows them. A leading byte-order mark (EF BB BF) stays in
// the text as the character U+FEFF, which converts back to the same bytes; the
// toolkit's own conversion drops it, and with it three bytes of a saved line.
QString TextFromBytes(std::string_view bytes);

// The program's own texts (UTF-8) and the bytes it holds, as the toolkit's strings: every
// conversion of the window, the dialogs and the reports goes through these.
inline QString Q(const char* utf8) { return TextFromBytes(utf8); }
inline QString Q(const std::string& bytes) { return TextFromBytes(bytes); }

// A number as the window, the dialogs and the reports show it (the rules are those of
// base/numbers.h): at most `digits` significant digits, or `decimals` fixed decimals,
// with the given decimal separator; or as it stands inside a sentence.
QString SignificantText(double value, int digits, std::string_view decimalSeparator);
QString FixedText(double value, int decimals, std::string_view decimalSeparator);
// A length or volume as the window shows it, seven significant digits; an exact share as
// the window shows it, three decimals.
QString ShownQuantity(double value, std::string_view decimalSeparator);
QString ShownPercent(double value, std::string_view decimalSeparator);
QString InSentence(double value);

}  // namespace ui
