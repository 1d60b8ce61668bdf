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
#include <cmath>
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

// `decimals` digits after the separator, a value exactly halfway rounded away from zero
// (0.125 -> 0.13), as the chart's legend rounds its percentages.
inline std::string FixedHalfAway(double value, int decimals, std::string_view separator = ".") {
    if (!std::isfinite(value)) return Shortest(value, separator);
    // The exact decimal expansion of the double: a tie is the digit 5 with nothing after it.
    static thread_local char exact[1500];
    const auto end =
        std::to_chars(exact, exact + sizeof exact, std::fabs(value), std::chars_format::fixed, 1100)
            .ptr;
    const std::string_view text(exact, static_cast<std::size_t>(end - exact));
    const std::size_t cut = text.find('.') + 1 + static_cast<std::size_t>(decimals);
    const bool tie = cut < text.size() && text[cut] == '5' &&
                     text.find_first_not_of('0', cut + 1) == std::string_view::npos;
    return Fixed(tie ? std::nextafter(value, value < 0 ? -INFINITY : INFINITY) : value, decimals,
                 separator);
}

// What the user reads, copies and prints, or every digit the program holds.
enum class Digits { Shown, Every };

// Values that reach the user. Shown: a set-point table's Volume % with two decimals
// rounded as the legend rounds them; an exact table's percentages with three decimals;
// levels and volumes with seven significant digits, trailing zeros dropped. Every digit:
// a stored single in its shortest exact text, a double with fifteen significant digits
// (the digits a double holds for certain: 0.46, not 0.45999999999999996).
inline std::string SetPointPercent(float value, Digits digits, std::string_view separator = ".") {
    return digits == Digits::Shown ? FixedHalfAway(value, 2, separator)
                                   : Shortest(value, separator);
}
namespace detail {
// `digits` significant digits written out without an exponent where the number is of a
// size a technician types (1e-6 to 1e15): 20734510000, not 2.073451e+10.
inline std::string Plain(double value, int digits, std::string_view separator) {
    const std::string rounded = Significant(value + 0.0, digits);
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-6 && magnitude < 1e15)) {
        std::string out;
        AppendWithSeparator(out, rounded, separator);
        return out;
    }
    double back = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), back);
    std::string out;
    Append(out, separator, back, std::chars_format::fixed);
    return out;
}
}  // namespace detail

inline std::string Quantity(float value, Digits digits, std::string_view separator = ".") {
    return digits == Digits::Shown ? detail::Plain(value + 0.0, 7, separator)
                                   : Shortest(value + 0.0f, separator);
}
inline std::string Quantity(double value, Digits digits, std::string_view separator = ".") {
    return detail::Plain(value, digits == Digits::Shown ? 7 : 15, separator);
}
inline std::string ExactPercent(double value, Digits digits, std::string_view separator = ".") {
    return digits == Digits::Shown ? Fixed(value, 3, separator)
                                   : Significant(value + 0.0, 15, separator);
}
// A difference of two percentages in points: below 1e-9 point it is rounding noise, 0.
inline constexpr double kNoiseDifference = 1e-9;
inline std::string PercentDifference(double value, Digits digits,
                                     std::string_view separator = ".") {
    return ExactPercent(std::fabs(value) < kNoiseDifference ? 0.0 : value, digits, separator);
}

}  // namespace ostrelix::num
