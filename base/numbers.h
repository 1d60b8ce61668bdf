// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the program writes a number it computed, in every layer: the companion, the window,
// the dialogs, the reports and the sentences of the engine. (The set-point table's own
// fixed patterns, "000.00%" and the like, belong to the legacy formulas' texts.)
//
// Every function takes the decimal separator to write in place of the point: the user's
// where the window shows a number, "." in files read by programs and inside sentences
// (where a comma would read as a list).
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace ostrelix::num {

namespace detail {

inline void AppendWithSeparator(std::string& out, std::string_view text,
                                std::string_view separator) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || separator == ".") {
        out += text;
        return;
    }
    out += text.substr(0, point);
    out += separator;
    out += text.substr(point + 1);
}

template <class T, class... Format>
void Append(std::string& out, std::string_view separator, T value, Format... format) {
    char buffer[400];  // a fixed text of the largest double with 6 decimals fits
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format...).ptr;
    AppendWithSeparator(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)),
                        separator);
}

}  // namespace detail

// The shortest text that reads back (strtof / strtod, from_chars) to exactly this stored
// single or double: "2.857143", "100", "1e+20", "-0".
inline void AppendShortest(std::string& out, float value, std::string_view separator = ".") {
    detail::Append(out, separator, value);
}
inline void AppendShortest(std::string& out, double value, std::string_view separator = ".") {
    detail::Append(out, separator, value);
}
inline std::string Shortest(float value, std::string_view separator = ".") {
    std::string out;
    AppendShortest(out, value, separator);
    return out;
}
inline std::string Shortest(double value, std::string_view separator = ".") {
    std::string out;
    AppendShortest(out, value, separator);
    return out;
}

// `decimals` digits after the separator, rounded to nearest; no "-" on a value that
// rounds to zero.
inline std::string Fixed(double value, int decimals, std::string_view separator = ".") {
    std::string out;
    detail::Append(out, separator, value, std::chars_format::fixed, decimals);
    if (out.size() > 1 && out[0] == '-' &&
        out.find_first_not_of(std::string("0") + std::string(separator), 1) == std::string::npos) {
        out.erase(0, 1);
    }
    return out;
}

// At most `digits` significant digits, trailing zeros dropped, an exponent where the
// number needs one (as printf's %g writes it): 0.255, 4.712389, 1.5e-07.
inline std::string Significant(double value, int digits, std::string_view separator = ".") {
    std::string out;
    detail::Append(out, separator, value, std::chars_format::general, digits);
    return out;
}

// A number inside a sentence: six significant digits, with a point.
inline std::string InSentence(double value) { return Significant(value, 6); }

}  // namespace ostrelix::num
