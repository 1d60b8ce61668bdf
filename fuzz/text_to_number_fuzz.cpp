// SPDX-License-Identifier: GPL-3.0-or-later
// Box text to number: any bytes end in a number or the conversion error for them.
// An accepted text must be exactly one of the box grammar's texts, and its value must
// be the text's decimal value correctly rounded to extended precision (the C
// library's strtold on the same number written in the C locale's form).
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "base/error.h"
#include "calc/catalogue.h"
#include "calc/computation.h"
#include "calc/ext.h"
#include "calc/text.h"
#include "fuzz_support.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The box grammar read on its own: spaces, a sign, digits with at most one
// separator, an exponent with at least one digit, spaces. Gives the number in the
// C locale's form ("-12.5e+3"), or nothing when the text is not a number.
std::optional<std::string> Canonical(std::string_view t, std::string_view sep) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    std::string out;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
    bool digit = false, point = false;
    for (;;) {
        if (i < t.size() && Digit(t[i])) {
            out += t[i++];
            digit = true;
        } else if (!point && t.substr(i).starts_with(sep)) {
            out += '.';
            i += sep.size();
            point = true;
        } else {
            break;
        }
    }
    if (!digit && !point) return std::nullopt;
    if (!digit) out += '0';  // a lone separator is zero
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        out += t[i++];
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) out += t[i++];
        if (i >= t.size() || !Digit(t[i])) return std::nullopt;
        while (i < t.size() && Digit(t[i])) out += t[i++];
    }
    while (i < t.size() && t[i] == ' ') ++i;
    if (i != t.size()) return std::nullopt;
    return out;
}

bool SameExtended(long double a, long double b) {
    return std::memcmp(&a, &b, 10) == 0 || (a == b && std::signbit(a) == std::signbit(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the decimal separator, as locales differ.
    static const char* const kSeparators[] = {".", ",", "\xc2\xb7", "\xd9\xab"};
    const std::string_view sep = kSeparators[data[0] % 4];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::optional<std::string> canonical = Canonical(text, sep);
    std::optional<long double> value;
    try {
        const long double v = calc::TextToExtended(text, sep);
        if (!canonical) fuzz::Fail("accepted a text that is no number", text);
        if (std::isnan(v)) fuzz::Fail("NaN from", text);
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        const long double expected = strtold_l(canonical->c_str(), nullptr, cLocale);
        if (!SameExtended(v, expected)) fuzz::Fail("value differs from strtold for", text);
        value = v;
    } catch (const ostrelix::Error& e) {
        if (canonical) fuzz::Fail("refused a number", text);
        fuzz::ExpectNotAFloat(e.text(), text);
    }
    // The same text in all four boxes goes through the engine for every shape: a text
    // that is no number fails as such, one beyond the single range as an overflow of
    // box 1, any other gives a table of finite values or a fault.
    const bool overflows = value && std::isinf(calc::RoundToSingle(*value));
    for (int shape = 1; shape <= calc::kShapeCount; ++shape) {
        const calc::Computation c = calc::Compute(shape, {text, text, text, text}, sep);
        if (const auto* error = std::get_if<calc::ConversionError>(&c)) {
            if (!value) {
                if (error->kind != ostrelix::ErrorKind::NotANumber)
                    fuzz::Fail("not a number", text);
                fuzz::ExpectNotAFloat(error->text, text);
            } else if (!overflows || error->kind != ostrelix::ErrorKind::Overflow ||
                       error->text != "Floating point overflow") {
                fuzz::Fail("unexpected conversion error", error->text);
            }
            break;  // the same for every shape
        }
        if (!value || overflows) fuzz::Fail("computed a text that does not convert", text);
        if (const auto* table = std::get_if<calc::TableResult>(&c)) {
            if (!std::isfinite(table->volume)) fuzz::Fail("volume not finite for", text);
            for (int i = 0; i < calc::kPoints; ++i) {
                if (!std::isfinite(table->percent[i]) || !std::isfinite(table->level[i])) {
                    fuzz::Fail("point not finite for", text);
                }
            }
        }
    }
    return 0;
}
