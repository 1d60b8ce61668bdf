// SPDX-License-Identifier: GPL-3.0-or-later
// Text to number, number to text and integer text.
#include <gtest/gtest.h>
#include <locale.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/numbers.h"
#include "calc/ext.h"
#include "calc/setpoints.h"
#include "calc/text.h"
#include "error_text.h"

namespace {

using ostrelix::Error;

using testutil::ErrorText;

float ToSingle(std::string_view text, std::string_view sep = ".") {
    return static_cast<float>(calc::TextToExtended(text, sep));
}

// A long double literal or a double operand must not slip into the formulas.
static_assert(!std::is_constructible_v<calc::Ext, long double>);
static_assert(!std::is_convertible_v<double, calc::Ext>);
static_assert(!std::is_convertible_v<float, calc::Single>);

struct NumberCase {
    const char* text;
    const char* sep;
    float expected;
};

TEST(TextToNumber, AcceptsTheGrammar) {
    const NumberCase cases[] = {
        {"1", ".", 1.0f},
        {" 1 ", ".", 1.0f},
        {"+1.5", ".", 1.5f},
        {"-2", ".", -2.0f},
        {".", ".", 0.0f},
        {"1.", ".", 1.0f},
        {".5", ".", 0.5f},
        {"1e3", ".", 1000.0f},
        {"1E+3", ".", 1000.0f},
        {"1e-3", ".", 0.001f},
        {"  -.5e1  ", ".", -5.0f},
        {"0.1", ".", 0.1f},
        {"9.9", ".", 9.9f},
        {"1,5", ",", 1.5f},
        {"007", ".", 7.0f},
        {".e1", ".", 0.0f},
        {"1e-5000", ".", 0.0f},
        {"1e-45", ".", 1e-45f},
        {"3.4028235e38", ".", 3.4028235e38f},
        {"2\xc2\xb7"
         "5",
         "\xc2\xb7", 2.5f},  // a separator of more than one byte
        // Rounded first to extended, then to single: the decimal value lies just above
        // the midpoint 1 + 2^-24 but within half an extended unit of it, so it rounds to
        // the midpoint and then, ties to even, down to 1 (directly it would round up).
        {"1.0000000596046447753906258470329472543003390683225006796419620513916015625", ".", 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToSingle(c.text, c.sep), c.expected) << c.text;
    }
    EXPECT_TRUE(std::signbit(ToSingle("-0")));
}

TEST(TextToNumber, RejectsEverythingElseWithTheTextQuoted) {
    const char* rejected[] = {"",    " ",     "1,5",   "3 m", "1e",  "1e+",   "e5",   "+",
                              "-",   "1..2",  "1.2.3", "\t1", "1\t", "1 2",   "0x10", "inf",
                              "nan", "1_000", "1 000", "--1", "+-1", "1e5.0", "1\n"};
    for (const char* text : rejected) {
        EXPECT_EQ(ErrorText([&] { calc::TextToExtended(text, "."); }),
                  std::string("'") + text + "' is not a valid floating point value")
            << text;
    }
    EXPECT_EQ(ErrorText([] { calc::TextToExtended("1.5", ","); }),
              "'1.5' is not a valid floating point value");
    const std::string nul(
        "1\0"
        "2",
        3);
    EXPECT_THROW(calc::TextToExtended(nul, "."), Error);
}

TEST(TextToNumber, ValuesBeyondExtendedRangeAreInfinite) {
    EXPECT_TRUE(std::isinf(calc::TextToExtended("1e5000", ".")));
    EXPECT_TRUE(std::isinf(calc::TextToExtended("-1e5000", ".")));
    EXPECT_TRUE(std::isinf(ToSingle("1e39")));
}

TEST(TextToNumber, HugeTextsEndInANumberOrTheError) {
    const std::string digits(200000, '7');
    EXPECT_TRUE(std::isinf(calc::TextToExtended(digits, ".")));
    EXPECT_EQ(ToSingle("0." + digits + "e-3"), 0.000777777777f);
    EXPECT_THROW(calc::TextToExtended(digits + "x", "."), Error);
    EXPECT_EQ(ToSingle("1e" + std::string(5000, '0')), 1.0f);
}

TEST(TextToNumber, ExponentsOfAnyLengthCountFromTheFirstSignificantDigit) {
    const std::string zeros99999(99999, '0');
    const std::string zeros100010(100010, '0');
    const long double inf = std::numeric_limits<long double>::infinity();
    const struct {
        std::string text;
        long double value;
    } cases[] = {
        // 5 x 10^900000 and 5 x 10^899989: far beyond the range.
        {"." + zeros99999 + "5e1000000", inf},
        {"." + zeros100010 + "5e1000000", inf},
        {"-." + zeros99999 + "5e1000000", -inf},
        // The zeros and the exponent cancel.
        {"." + zeros99999 + "5e100000", 5.0L},
        {"0." + zeros99999 + "1e+100000", 1.0L},
        {"1" + zeros99999 + "e-99999", 1.0L},
        {"125" + zeros99999 + "e-100000", 12.5L},
        // Exponents longer than any counter: their value saturates, their sign counts.
        {"1e" + zeros100010 + "5", 1e5L},
        {"1e-" + zeros100010 + "1", 0.1L},
        {"5e" + std::string(40, '9'), inf},
        {"5e-" + std::string(40, '9'), 0.0L},
        {"0e" + std::string(40, '9'), 0.0L},
        {"1" + zeros99999 + "e-" + std::string(40, '9'), 0.0L},
        {"0." + zeros99999 + "1e" + std::string(40, '9'), inf},
        // Near the ends of the range.
        {"1e4932", 1e4932L},
        {"1e4933", inf},
        {"0.1e4933", 1e4932L},
        {"1e-4950", 1e-4950L},
        {"1e-4952", 0.0L},
    };
    for (const auto& c : cases) {
        const long double v = calc::TextToExtended(c.text, ".");
        EXPECT_EQ(v, c.value) << c.text.substr(0, 40) << "... (" << c.text.size() << " bytes)";
    }
    EXPECT_TRUE(std::signbit(calc::TextToExtended("-5e-" + std::string(40, '9'), ".")));
    EXPECT_TRUE(std::signbit(calc::TextToExtended("-0e" + std::string(40, '9'), ".")));
}

TEST(TextToNumber, HugeValuesOfBoxesOneToThreeOverflow) {
    // 5 x 10^900000 in box 1 overflows when box 2 is converted; in box 4 it is a fault of
    // the shape's arithmetic.
    const std::string huge = "." + std::string(99999, '0') + "5e1000000";
    EXPECT_EQ(testutil::ErrorText([&] {
                  calc::ConvertDimensions({huge, "1", "1", "0"}, ".");
              }),
              "Floating point overflow");
    EXPECT_TRUE(calc::ConvertDimensions({"1", "1", "1", huge}, ".").overflowPending);
    const std::string tiny = "." + std::string(100010, '0') + "5e-1000000";
    EXPECT_EQ(calc::ConvertDimensions({tiny, "1", "1", "0"}, ".").value[0], 0.0f);
}

// Decimal digits of a whole number, multiplied in place by small factors.
class Decimal {
  public:
    explicit Decimal(std::uint64_t v) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
            v /= kBase;
        } while (v != 0);
    }
    void Multiply(std::uint32_t factor, int times) {
        for (int t = 0; t < times; ++t) {
            std::uint64_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint64_t x = std::uint64_t{limb} * factor + carry;
                limb = static_cast<std::uint32_t>(x % kBase);
                carry = x / kBase;
            }
            for (; carry != 0; carry /= kBase) {
                limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            }
        }
    }
    void Add(std::uint32_t v) {
        std::uint64_t carry = v;
        for (std::size_t k = 0; carry != 0; ++k) {
            if (k == limbs_.size()) limbs_.push_back(0);
            const std::uint64_t x = limbs_[k] + carry;
            limbs_[k] = static_cast<std::uint32_t>(x % kBase);
            carry = x / kBase;
        }
    }
    std::string Text() const {
        std::string text = std::to_string(limbs_.back());
        char buf[16];
        for (std::size_t k = limbs_.size() - 1; k-- > 0;) {
            std::snprintf(buf, sizeof buf, "%09u", limbs_[k]);
            text += buf;
        }
        return text;
    }

  private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs_;  // least significant first
};

// "0.<digits><tail>e<exponent>" for the value digits x 10^scale.
std::string Scaled(const std::string& digits, long scale, const std::string& tail = "") {
    return "0." + digits + tail + "e" + std::to_string(static_cast<long>(digits.size()) + scale);
}

TEST(TextToNumber, LongTextsRoundCorrectlyAtTheMidpointsWithTheMostDigits) {
    // Just above the smallest normal value, neighbours lie 2^-16445 apart, and the
    // midpoint between m x 2^-16445 and (m + 1) x 2^-16445 is (2m + 1) x 5^16446 x
    // 10^-16446: a number of 11,515 significant digits, the most any midpoint has.
    const std::uint64_t m = 0x8000000000000002u;  // even: a tie goes down
    const long double below = std::ldexp(static_cast<long double>(m), -16445);
    const long double above = std::ldexp(static_cast<long double>(m + 1), -16445);
    ASSERT_EQ(std::nextafter(below, 1.0L), above);
    Decimal midpoint(m);
    midpoint.Multiply(2, 1);
    midpoint.Add(1);
    midpoint.Multiply(1220703125, 16446 / 13);  // 5^13
    midpoint.Multiply(5, 16446 % 13);
    const std::string digits = midpoint.Text();
    ASSERT_EQ(digits.size(), 11515u);
    std::string lower = digits;
    lower.back() = static_cast<char>(lower.back() - 1);  // the midpoint ends in 5
    const std::string far(20000, '0');
    EXPECT_EQ(calc::TextToExtended(Scaled(digits, -16446), "."), below) << "a tie, to even";
    EXPECT_EQ(calc::TextToExtended(Scaled(digits, -16446, far + "1"), "."), above);
    EXPECT_EQ(calc::TextToExtended(Scaled(lower, -16446, std::string(20000, '9')), "."), below);
    EXPECT_EQ(calc::TextToExtended(Scaled(digits, -16446, far), "."), below);

    // The edge of overflow, halfway between the largest value and 2^16384: a whole number
    // of 4,933 digits; a tie goes up (the largest value's significand is odd).
    Decimal edge(0xFFFFFFFFFFFFFFFFu);
    edge.Multiply(2, 1);
    edge.Add(1);
    edge.Multiply(1u << 31, 16319 / 31);
    edge.Multiply(2, 16319 % 31);
    const std::string edgeDigits = edge.Text();
    ASSERT_EQ(edgeDigits.size(), 4933u);
    std::string edgeLower = edgeDigits;
    ASSERT_NE(edgeLower.back(), '0');
    edgeLower.back() = static_cast<char>(edgeLower.back() - 1);
    const long double max = std::numeric_limits<long double>::max();
    const long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(calc::TextToExtended(edgeDigits, "."), inf);
    EXPECT_EQ(calc::TextToExtended(edgeLower + "." + std::string(20000, '9'), "."), max);
    EXPECT_EQ(calc::TextToExtended(edgeDigits + "." + far + "1", "."), inf);
    EXPECT_EQ(calc::TextToExtended("-" + edgeLower + "." + far + "1", "."), -max);
}

TEST(TextToNumber, LongTextsAgreeWithTheCLibrary) {
    // Seeded random texts around the number of digits kept: leading zeros, the separator
    // anywhere, an exponent, and after the kept digits zeros only or a lone digit far away.
    // The C library reads the whole text, every digit of it.
    std::mt19937 rng(4951);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    for (int n = 0; n < 300; ++n) {
        const int lead = pick(1, 40);
        std::string digits(static_cast<std::size_t>(lead), '0');
        const int significant = pick(11400, 11640);
        digits += static_cast<char>('1' + pick(0, 8));
        for (int k = 1; k < significant; ++k) digits += static_cast<char>('0' + pick(0, 9));
        if (pick(0, 1) == 0) digits.append(static_cast<std::size_t>(pick(1, 3000)), '0');
        if (pick(0, 2) == 0) digits += static_cast<char>('1' + pick(0, 8));
        const int separator = pick(0, static_cast<int>(digits.size()));
        digits.insert(static_cast<std::size_t>(separator), ".");
        // The value lies in [10^(e - 1), 10^e); e from just below the subnormal values to
        // just above the largest value.
        const int position = separator - lead;
        const int e = pick(-4960, 4935);
        const std::string text =
            (pick(0, 1) ? "-" : "") + digits + "e" + std::to_string(e - position);
        const long double expected = strtold_l(text.c_str(), nullptr, cLocale);
        ASSERT_EQ(calc::TextToExtended(text, "."), expected) << text.substr(0, 60) << "...";
    }
}

TEST(TextToNumber, LongTextsOfEveryKindEndInTheirValue) {
    // A third written to five million places is the extended value nearest a third.
    const std::string third = "0." + std::string(5000000, '3');
    EXPECT_EQ(calc::TextToExtended(third, "."), 1.0L / 3);
    EXPECT_EQ(calc::TextToExtended("-" + third + "e1", "."), -10.0L / 3);
    EXPECT_EQ(
        calc::TextToExtended(std::string(5000000, '0') + "2.5" + std::string(5000000, '0'), "."),
        2.5L);
    EXPECT_EQ(calc::TextToExtended(" ." + std::string(5000000, '0') + " ", "."), 0.0L);
    const std::string notANumber = third + "x";
    EXPECT_EQ(testutil::ErrorText([&] { calc::TextToExtended(notANumber, "."); }),
              "'" + notANumber + "' is not a valid floating point value");
}

struct FormatCase {
    long double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, PatternsRoundHalvesAwayFromZero) {
    const FormatCase cases[] = {
        {5, "00", "05"},
        {20, "00", "20"},
        {9, "0.00", "9.00"},
        {0.125L, "0.00", "0.13"},
        {10.5L, "000.00", "010.50"},
        {1234.5L, "000.00", "1234.50"},
        {-0.125L, "000.00", "-000.13"},
        {-0.001L, "0.00", "0.00"},
        {-0.0L, "0.00", "0.00"},
        {0.005L, "0.00", "0.01"},
        {0.0049L, "0.00", "0.00"},
        {9.995L, "0.00", "10.00"},
        {99.999L, "000.00", "100.00"},
        {0, "000.00%", "000.00%"},
        {5, "000.00%", "005.00%"},
        {100, "000.00%", "100.00%"},
        {-80.5L, "000.00%", "-080.50%"},
        {59.399998f, "0.00", "59.40"},
        {38.877213f, "000.00", "038.88"},
        // A float just under 2.675 prints as 2.67: the decision is on its digits.
        {2.675f, "0.00", "2.67"},
        // Only the first 18 significant digits count: ...4999999999999999 rounds up.
        {0.12499999999999999999L, "0.00", "0.13"},
        {999999984306749440.0L, "000.00", "999999984306749440.00"},
        // From 1e18 on, the general format: 15 digits, no trailing zeros, no "%".
        {1e18L, "000.00", "1E18"},
        {8e18f, "000.00%", "7.999999874454E18"},
        {-1e20L, "0.00", "-1E20"},
        {std::numeric_limits<float>::max(), "000.00", "3.40282346638529E38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::FormatNumber(c.value, c.pattern, "."), c.expected)
            << static_cast<double>(c.value) << " " << c.pattern;
    }
    EXPECT_EQ(calc::FormatNumber(10.5L, "000.00", ","), "010,50");
    EXPECT_EQ(calc::FormatNumber(1.5e19L, "000.00", ","), "1,5E19");
}

TEST(FormatNumber, GeneralFormatDecidesOnTheFirstEighteenDigits) {
    // The float 137006238471865499648 has the 18 digits 137006238471865500: its 15-digit
    // text rounds that half away from zero, though the exact value lies below the half.
    const float f = 137006238471865499648.0f;
    ASSERT_EQ(static_cast<long double>(f), 137006238471865499648.0L);
    const FormatCase cases[] = {
        {f, "000.00", "1.37006238471866E20"},
        {-f, "0.00", "-1.37006238471866E20"},
        {f, "000.00%", "1.37006238471866E20"},
        // 18 digits 123456789012345449: below the half, down.
        {123456789012345449000.0L, "000.00", "1.23456789012345E20"},
        // 18 digits 999999999999999500 (the value itself ends ...499990): up, carried into
        // a new first digit.
        {999999999999999499990.0L, "000.00", "1E21"},
        {-999999999999999499990.0L, "00", "-1E21"},
        // Up to the next digit but one: trailing zeros of the rounded digits go.
        {1.2999999999999995e25L, "000.00", "1.3E25"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calc::FormatNumber(c.value, c.pattern, "."), c.expected)
            << static_cast<double>(c.value) << " " << c.pattern;
    }
    EXPECT_EQ(calc::FormatNumber(f, "000.00", ","), "1,37006238471866E20");
}

TEST(FormatNumber, AnyValueEndsInAText) {
    EXPECT_EQ(calc::FormatNumber(std::numeric_limits<long double>::infinity(), "0.00", "."), "INF");
    EXPECT_EQ(calc::FormatNumber(-std::numeric_limits<long double>::infinity(), "0.00", "."),
              "-INF");
    EXPECT_EQ(calc::FormatNumber(std::nanl(""), "0.00", "."), "NAN");
    EXPECT_EQ(calc::FormatNumber(std::numeric_limits<long double>::denorm_min(), "000.00", "."),
              "000.00");
    EXPECT_EQ(calc::FormatNumber(std::numeric_limits<long double>::max(), "00", "."),
              "1.18973149535723E4932");
}

TEST(IntegerText, SignedDecimalAndHexadecimal) {
    const struct {
        const char* text;
        std::int32_t value;
    } accepted[] = {
        {"0", 0},
        {" 1", 1},
        {"+2", 2},
        {"-1", -1},
        {"$B", 11},
        {"$b", 11},
        {"0x1f", 31},
        {"0X1F", 31},
        {"x1F", 31},
        {"X10", 16},
        {"65537", 65537},
        {"00012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$7FFFFFFF", INT32_MAX},
        {"$0000000001", 1},
    };
    for (const auto& c : accepted) EXPECT_EQ(calc::TextToInteger(c.text), c.value) << c.text;

    const char* rejected[] = {
        "",    " ",    "1 ",  "1a",         "$",           "0x",         "x",
        "-$1", "+0x1", "1.0", "2147483648", "-2147483649", "$100000000", "99999999999999999999",
        "\t1", "$G",   "- 1", "1e3"};
    for (const char* text : rejected) {
        EXPECT_EQ(ErrorText([&] { calc::TextToInteger(text); }),
                  std::string("'") + text + "' is not a valid integer value")
            << text;
    }
}

}  // namespace
