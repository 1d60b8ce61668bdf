// Text to number, number to text and integer text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "base/error.h"
#include "calc/ext.h"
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

// Significant digits of a number text: the digits before any exponent, without the
// zeros that lead or trail.
int SignificantDigits(std::string_view text) {
    std::string digits;
    for (const char c : text.substr(0, text.find('e'))) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 1;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// A stored value's shortest text reads back to the very value, and no text of fewer
// significant digits does (those are found by a second method: printf's %.*g read
// back with strtof / strtod). A whole number may be written out in full where that
// takes no more characters than its shortest exponent form.
template <class T>
void ExpectShortest(T value) {
    const std::string text = calc::ShortestText(value);
    const auto read = [](const char* t) {
        if constexpr (std::is_same_v<T, float>) {
            return std::strtof(t, nullptr);
        } else {
            return std::strtod(t, nullptr);
        }
    };
    ASSERT_EQ(std::memcmp(&value, &static_cast<const T&>(read(text.c_str())), sizeof(T)), 0)
        << text;
    int fewest = 1;
    char buf[64];
    for (;; ++fewest) {
        std::snprintf(buf, sizeof buf, "%.*g", fewest, static_cast<double>(value));
        if (read(buf) == value) break;
    }
    if (text.find_first_of(".e") == std::string::npos) {
        std::snprintf(buf, sizeof buf, "%.*e", fewest - 1, static_cast<double>(value));
        ASSERT_LE(text.size(), std::strlen(buf)) << text << " against " << buf;
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), static_cast<double>(value)) << text;
    } else {
        ASSERT_EQ(SignificantDigits(text), fewest) << text << " against " << buf;
    }
}

TEST(ShortestText, ReadsBackToTheStoredValueWithTheFewestDigits) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<std::uint32_t> bits32;
    std::uniform_int_distribution<std::uint64_t> bits64;
    for (int n = 0; n < 20000; ++n) {
        const std::uint32_t b = bits32(rng);
        float f;
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f)) ExpectShortest(f);
        const std::uint64_t b64 = bits64(rng);
        double d;
        std::memcpy(&d, &b64, sizeof d);
        if (std::isfinite(d)) ExpectShortest(d);
    }
    for (const float f : {0.0f, -0.0f, 1.0f, 100.0f, 2.857143f, 10.400001f, 0.1f, 1e20f,
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min()}) {
        ExpectShortest(f);
    }
    EXPECT_EQ(calc::ShortestText(0.0f), "0");
    EXPECT_EQ(calc::ShortestText(-0.0f), "-0");
    EXPECT_EQ(calc::ShortestText(100.0f), "100");
    EXPECT_EQ(calc::ShortestText(20.000002f), "20.000002");
    EXPECT_EQ(calc::ShortestText(1e20f), "1e+20");
    EXPECT_EQ(calc::ShortestText(0.1), "0.1");
}

TEST(ShortestText, TakesTheDecimalSeparator) {
    EXPECT_EQ(calc::ShortestText(2.5f, ","), "2,5");
    EXPECT_EQ(calc::ShortestText(-2.5e-20f, ","), "-2,5e-20");
    EXPECT_EQ(calc::ShortestText(12.0f, ","), "12");
    EXPECT_EQ(calc::ShortestText(0.125, "\xc2\xb7"),
              "0\xc2\xb7"
              "125");
    std::string out = "LP[01]=\t";
    calc::AppendShortest(out, 2.857143f, ",");
    EXPECT_EQ(out, "LP[01]=\t2,857143");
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
