// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/text.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/error.h"

namespace calc {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// strtold in the "C" locale, whatever locale the application has set.
long double CLocaleStrtold(const std::string& text) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtold_l(text.c_str(), nullptr, cLocale);
}

// "d.ddd...e+XX" with the given number of digits after the point, correctly rounded
// (ties to even on the exact binary value), NUL-terminated.
// Both conversions are exact, so a value that a double holds exactly (every stored
// single does) takes the much faster double conversion with the same digits.
void ScientificDigits(char (&buf)[64], long double v, int precision) {
    const double d = static_cast<double>(v);
    const auto r =
        static_cast<long double>(d) == v
            ? std::to_chars(buf, buf + sizeof buf - 1, d, std::chars_format::scientific, precision)
            : std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, precision);
    *r.ptr = '\0';
}

// Significant digits of a text that can decide its rounding to extended precision.
// A text is rounded by where it lies against the midpoints between neighbouring
// extended values, and every such midpoint is an odd multiple of 2^k (k >= -16446) of
// at most 65 bits: M x 2^k. Its exact decimal form has the significant digits of
// M x 5^-k for negative k, at most 20 + 16446 x log10(5) = 11,515 of them, and fewer
// for positive k (an integer below 2^16384, at most 4,933 digits). A text that agrees
// with its first kKeptDigits significant digits and has something non-zero after them
// lies strictly between two neighbours of that many digits, so on the same side of
// every midpoint as those digits followed by a single 1.
constexpr std::size_t kKeptDigits = 11520;

// Decimal exponents beyond this are far outside the extended range (10^-4951 to 10^4932),
// and their sums with a digit position cannot overflow 64 bits.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

// Number formatting decides on this many significant digits of a value.
constexpr int kDecidingDigits = 18;

// Adds one unit in the last of the `count` decimal digits at `digits`, carrying to the
// left. Returns true when the carry runs out of the first digit: the digits are then all
// 0 and the value is one unit of the next higher place.
bool RoundUp(char* digits, int count) {
    int k = count - 1;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k < 0) return true;
    ++digits[k];
    return false;
}

// A count of digits, and a digit position, kept within the exponent limit.
std::int64_t Count(std::size_t digits) {
    return static_cast<std::int64_t>(std::min<std::size_t>(digits, kExponentLimit));
}
std::int64_t Clamped(std::int64_t position) {
    return std::clamp(position, -kExponentLimit, kExponentLimit);
}

[[noreturn]] void NotAFloat(std::string_view text) {
    throw ostrelix::Error(ostrelix::ErrorKind::NotANumber,
                          "'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void NotAnInteger(std::string_view text) {
    throw ostrelix::Error(ostrelix::ErrorKind::NotAnInteger,
                          "'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace

long double TextToExtended(std::string_view text, std::string_view separator) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // One pass over the digits. The value is 0.d1d2d3... x 10^(position + exponent),
    // d1 the first significant digit; position counts the integer digits from d1 on, or
    // the zeros between the separator and d1 (negative). Only the first kKeptDigits
    // significant digits are kept; of the others it matters only whether one is not 0.
    char kept[kKeptDigits + 1];  // the kept digits and the sticky one
    std::size_t keptCount = 0;
    bool sticky = false;
    bool digits = false;
    bool separatorSeen = false;
    bool significant = false;
    std::int64_t position = 0;
    while (i < n) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits = true;
            const std::size_t start = i;
            if (!significant && c == '0') {
                // Leading zeros; after the separator each puts d1 one place lower.
                while (i < n && text[i] == '0') ++i;
                if (separatorSeen) position = Clamped(position - Count(i - start));
                continue;
            }
            significant = true;
            if (keptCount < kKeptDigits) {
                kept[keptCount++] = c;
                ++i;
            } else {
                // Beyond the kept digits only whether one of them is not 0 matters.
                for (; i < n && IsDigit(text[i]); ++i) sticky = sticky || text[i] != '0';
            }
            if (!separatorSeen) position = Clamped(position + Count(i - start));
        } else if (!separatorSeen && !separator.empty() && text.substr(i).starts_with(separator)) {
            separatorSeen = true;
            i += separator.size();
        } else {
            break;
        }
    }
    if (!digits && !separatorSeen) NotAFloat(text);

    // The exponent, of any length: beyond kExponentLimit it no longer grows, which is
    // already far outside the extended range whatever the digits' position.
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        for (; i < n && IsDigit(text[i]); ++i) {
            if (exponent < kExponentLimit) exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == start) NotAFloat(text);
        if (negativeExponent) exponent = -exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) NotAFloat(text);

    const long double zero = negative ? -0.0L : 0.0L;
    if (!significant) return zero;
    // The value lies in [10^(e - 1), 10^e).
    const std::int64_t e = position + exponent;
    if (e > std::numeric_limits<long double>::max_exponent10 + 1) {
        return negative ? -std::numeric_limits<long double>::infinity()
                        : std::numeric_limits<long double>::infinity();
    }
    // Far below half the smallest subnormal value (about 1.8e-4951): zero.
    if (e < std::numeric_limits<long double>::min_exponent10 - 30) return zero;

    if (sticky) {
        kept[keptCount++] = '1';
    } else {
        while (keptCount > 1 && kept[keptCount - 1] == '0') --keptCount;
    }

    // Most texts are short: up to 19 significant digits and a small power of ten are
    // exact in the extended type, and one multiplication or division of two exact
    // values rounds correctly, just as strtold does.
    const std::int64_t scale = e - static_cast<std::int64_t>(keptCount);
    if (keptCount <= 19 && scale >= -27 && scale <= 27) {
        std::uint64_t m = 0;
        for (std::size_t k = 0; k < keptCount; ++k)
            m = m * 10 + static_cast<unsigned>(kept[k] - '0');
        long double power = 1.0L;
        for (std::int64_t k = 0; k < (scale < 0 ? -scale : scale); ++k) power *= 10.0L;
        const long double magnitude = static_cast<long double>(m);
        const long double value = scale < 0 ? magnitude / power : magnitude * power;
        return negative ? -value : value;
    }
    // Otherwise "-0.<digits>e<e>", at most kKeptDigits + 1 digits long, for strtold,
    // which rounds the exact decimal value correctly.
    std::string plain;
    plain.reserve(keptCount + 32);
    if (negative) plain += '-';
    plain += "0.";
    plain.append(kept, keptCount);
    plain += 'e';
    plain += std::to_string(e);
    return CLocaleStrtold(plain);
}

std::string FormatNumber(long double value, std::string_view pattern, std::string_view separator) {
    // The pattern: zeros before the point give the minimum integer digits, zeros after
    // it the decimals; whatever follows the zeros is copied literally.
    std::size_t p = 0;
    int integerDigits = 0, decimals = 0;
    while (p < pattern.size() && pattern[p] == '0') ++integerDigits, ++p;
    if (p < pattern.size() && pattern[p] == '.') {
        ++p;
        while (p < pattern.size() && pattern[p] == '0') ++decimals, ++p;
    }
    const std::string_view suffix = pattern.substr(p);

    const bool negative = std::signbit(value);
    if (!std::isfinite(value)) {
        if (std::isnan(value)) return "NAN";
        return negative ? "-INF" : "INF";
    }
    const long double magnitude = std::fabs(value);

    // The first 18 significant digits decide everything: the value is taken as
    // d1.d2...d18 x 10^exponent.
    char buf[64];
    ScientificDigits(buf, magnitude, kDecidingDigits - 1);
    char digits[kDecidingDigits];
    int count = 0;
    for (const char* c = buf; *c && *c != 'e' && count < kDecidingDigits; ++c) {
        if (IsDigit(*c)) digits[count++] = *c;
    }
    int exponent = std::atoi(std::strchr(buf, 'e') + 1);

    std::string out;
    if (magnitude != 0.0L && exponent >= 18) {
        // General format: the 18 digits rounded to 15, halves away from zero; no
        // trailing zeros; "E18".
        constexpr int kGeneralDigits = 15;
        if (digits[kGeneralDigits] >= '5' && RoundUp(digits, kGeneralDigits)) {
            // 999...9 became 000...0: the value is 1 x 10^(exponent + 1).
            digits[0] = '1';
            ++exponent;
        }
        int length = kGeneralDigits;
        while (length > 1 && digits[length - 1] == '0') --length;
        if (negative) out += '-';
        out += digits[0];
        if (length > 1) {
            out += separator;
            out.append(digits + 1, static_cast<std::size_t>(length - 1));
        }
        out += 'E';
        char e[16];
        const auto r = std::to_chars(e, e + sizeof e, exponent);
        out.append(e, r.ptr);
        return out;
    }
    if (magnitude == 0.0L) exponent = 0;

    // value x 10^decimals as a whole number, rounded half away from zero on the digits.
    const int keep = exponent + 1 + decimals;
    std::string whole;
    if (magnitude == 0.0L || keep < 0) {
        whole = "0";
    } else if (keep >= count) {
        whole.assign(digits, static_cast<std::size_t>(count));
        whole.append(static_cast<std::size_t>(keep - count), '0');
    } else {
        whole.assign(digits, static_cast<std::size_t>(keep));
        if (digits[keep] >= '5' && RoundUp(whole.data(), keep)) whole.insert(whole.begin(), '1');
        if (whole.empty()) whole = "0";
    }
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    if (zero) {
        whole.clear();
    } else {
        whole.erase(0, firstNonZero);
    }
    const std::size_t minimum = static_cast<std::size_t>(integerDigits + decimals);
    if (whole.size() < minimum) whole.insert(0, minimum - whole.size(), '0');

    if (negative && !zero) out += '-';
    out.append(whole, 0, whole.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out += separator;
        out.append(whole, whole.size() - static_cast<std::size_t>(decimals));
    }
    out += suffix;
    return out;
}

std::int32_t TextToInteger(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    std::size_t hexStart = std::string_view::npos;
    if (i < n && text[i] == '$') {
        hexStart = i + 1;
    } else if (i < n && (text[i] == 'x' || text[i] == 'X')) {
        hexStart = i + 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexStart = i + 2;
    }

    if (hexStart != std::string_view::npos) {
        if (hexStart >= n) NotAnInteger(text);
        std::uint64_t v = 0;
        for (std::size_t k = hexStart; k < n; ++k) {
            const int d = HexDigit(text[k]);
            if (d < 0) NotAnInteger(text);
            v = v * 16 + static_cast<unsigned>(d);
            if (v > 0xFFFFFFFFull) NotAnInteger(text);
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= n) NotAnInteger(text);
    const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    std::uint64_t v = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i])) NotAnInteger(text);
        v = v * 10 + static_cast<unsigned>(text[i] - '0');
        if (v > limit) NotAnInteger(text);
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(v))
                    : static_cast<std::int32_t>(v);
}

}  // namespace calc
