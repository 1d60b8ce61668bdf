// SPDX-License-Identifier: GPL-3.0-or-later
// How the program writes numbers: the shortest text that reads back to a stored value
// (checked against a second method, printf read back with strtof / strtod), fixed
// decimals without a negative zero, significant digits as printf's %g writes them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/numbers.h"

namespace {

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
    const std::string text = ostrelix::num::Shortest(value);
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

TEST(NumberText, ShortestReadsBackToTheStoredValueWithTheFewestDigits) {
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
    EXPECT_EQ(ostrelix::num::Shortest(0.0f), "0");
    EXPECT_EQ(ostrelix::num::Shortest(-0.0f), "-0");
    EXPECT_EQ(ostrelix::num::Shortest(100.0f), "100");
    EXPECT_EQ(ostrelix::num::Shortest(20.000002f), "20.000002");
    EXPECT_EQ(ostrelix::num::Shortest(1e20f), "1e+20");
    EXPECT_EQ(ostrelix::num::Shortest(0.1), "0.1");
}

TEST(NumberText, ShortestTakesTheDecimalSeparator) {
    EXPECT_EQ(ostrelix::num::Shortest(2.5f, ","), "2,5");
    EXPECT_EQ(ostrelix::num::Shortest(-2.5e-20f, ","), "-2,5e-20");
    EXPECT_EQ(ostrelix::num::Shortest(12.0f, ","), "12");
    EXPECT_EQ(ostrelix::num::Shortest(0.125, "\xc2\xb7"),
              "0\xc2\xb7"
              "125");
    std::string out = "LP[01]=\t";
    ostrelix::num::AppendShortest(out, 2.857143f, ",");
    EXPECT_EQ(out, "LP[01]=\t2,857143");
}

// Fixed decimals and significant digits against printf, the same rules written by the C
// library; no "-0.00" for a value that rounds to zero, any decimal separator.
TEST(NumberText, FixedAndSignificantAsPrintfWritesThem) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(rng) * std::pow(10.0, exponent(rng));
        for (int digits : {1, 3, 7, 15}) {
            char buf[512];
            std::snprintf(buf, sizeof buf, "%.*g", digits, value);
            ASSERT_EQ(ostrelix::num::Significant(value, digits), buf) << value;
            std::snprintf(buf, sizeof buf, "%.*f", digits, value);
            std::string expected = buf;
            if (expected.find_first_not_of("-0.") == std::string::npos && expected[0] == '-') {
                expected.erase(0, 1);
            }
            ASSERT_EQ(ostrelix::num::Fixed(value, digits), expected) << value;
        }
    }
    EXPECT_EQ(ostrelix::num::Fixed(-0.0004, 3), "0.000");
    EXPECT_EQ(ostrelix::num::Fixed(-0.0004, 3, ","), "0,000");
    EXPECT_EQ(ostrelix::num::Fixed(-0.0005001, 3, ","), "-0,001");
    EXPECT_EQ(ostrelix::num::Fixed(24.499998, 2, ","), "24,50");
    EXPECT_EQ(ostrelix::num::Significant(0.25500003, 7), "0.255");
    EXPECT_EQ(ostrelix::num::Significant(4.7123889803846897, 7, ","), "4,712389");
    EXPECT_EQ(ostrelix::num::InSentence(7.2312345), "7.23123");
}

}  // namespace

namespace {
namespace num = ostrelix::num;
}

// A halfway value rounds away from zero, as the legend rounds; anything else to nearest.
TEST(NumberText, FixedHalfAwayRoundsTiesAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.125, "0.13"},  {-0.125, "-0.13"},     {2.675, "2.67"},  // 2.675 lies below
                 {0.375, "0.38"},  {24.499998f, "24.50"}, {81.99999f, "82.00"},
                 {0.0049, "0.00"}, {-0.001, "0.00"},      {99.995, "100.00"}};
    for (const auto& c : cases) EXPECT_EQ(num::FixedHalfAway(c.value, 2), c.text) << c.value;
    EXPECT_EQ(num::FixedHalfAway(0.125, 2, ","), "0,13");
}

// The presentation rule: shown digits and every digit, for the values named in the
// complaints that called for it.
TEST(NumberText, WhatTheUserSeesAndEveryDigit) {
    using num::Digits;
    EXPECT_EQ(num::SetPointPercent(24.499998f, Digits::Shown), "24.50");
    EXPECT_EQ(num::SetPointPercent(24.499998f, Digits::Every), "24.499998");
    EXPECT_EQ(num::Quantity(0.25500003f, Digits::Shown), "0.255");
    EXPECT_EQ(num::Quantity(0.25500003f, Digits::Every), "0.25500003");
    EXPECT_EQ(num::Quantity(0.0736310951269968, Digits::Shown), "0.0736311");
    EXPECT_EQ(num::Quantity(0.45999999999999996, Digits::Every), "0.46");
    EXPECT_EQ(num::Quantity(0.45999999999999996, Digits::Shown), "0.46");
    EXPECT_EQ(num::Quantity(-0.0, Digits::Shown), "0");
    // Sizes a technician types are written out; the extremes keep their exponent.
    EXPECT_EQ(num::Quantity(2.0734511513653e10, Digits::Shown), "20734510000");
    EXPECT_EQ(num::Quantity(2.0734511513653e10, Digits::Every), "20734511513.653");
    EXPECT_EQ(num::Quantity(0.000123456789, Digits::Shown, ","), "0,0001234568");
    EXPECT_EQ(num::Quantity(1.5e-9, Digits::Shown), "1.5e-09");
    EXPECT_EQ(num::Quantity(2.5e20, Digits::Every), "2.5e+20");
    EXPECT_EQ(num::ExactPercent(100.00000000000003, Digits::Every), "100");
    EXPECT_EQ(num::ExactPercent(100.00000000000003, Digits::Shown), "100.000");
    EXPECT_EQ(num::ExactPercent(24.4999, Digits::Shown, ","), "24,500");
    EXPECT_EQ(num::PercentDifference(-1.42e-14, Digits::Every), "0");
    EXPECT_EQ(num::PercentDifference(-1.42e-14, Digits::Shown), "0.000");
    EXPECT_EQ(num::PercentDifference(-7.2312, Digits::Shown), "-7.231");
    EXPECT_EQ(num::PercentDifference(2e-9, Digits::Every), "2e-09");
}
