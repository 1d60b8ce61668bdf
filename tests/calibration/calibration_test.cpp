// SPDX-License-Identifier: GPL-3.0-or-later
// Measured fillings: files read or refused as described, never silently; pairs made from a
// known drum with noise of a known size fitted back to its dimensions within three standard
// errors, the errors shrinking as pairs are added, the reading's zero offset found; what a
// technician must look at flagged; the monotone table through the pairs rising wherever
// they rise.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <variant>

#include "calibration/fit.h"
#include "calibration/measured.h"

namespace {

using calibration::Flag;
using calibration::Pair;

const geom::Head k21{geom::HeadKind::SemiEllipsoidal21};

std::unique_ptr<geom::Vessel> Drum(double d, double l) {
    return std::move(std::get<std::unique_ptr<geom::Vessel>>(geom::LyingDrum(d, l, k21, k21)));
}

// `n` readings at equal steps over the drum D 2, L 6 (2:1 heads), each reading `shift`
// below the true level, each volume with normal noise of `sigma` m³.
std::vector<Pair> Filling(int n, double sigma, double shift = 0, unsigned seed = 7) {
    const auto drum = Drum(2, 6);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, sigma);
    std::vector<Pair> pairs;
    for (int i = 1; i <= n; ++i) {
        const double level = 2.0 * i / (n + 1);
        pairs.push_back({level - shift, drum->VolumeAt(level) + noise(random), i});
    }
    return pairs;
}

geom::VesselDescription Guess(double d, double l) {
    geom::VesselDescription guess;
    guess.kind = geom::VesselKind::Drum;
    guess.diameter = d;
    guess.straight = l;
    guess.first = guess.second = k21;
    return guess;
}

const calibration::Estimate& Of(const calibration::Fit& fit, calibration::FitQuantity q) {
    for (const auto& e : fit.estimates) {
        if (e.quantity == q) return e;
    }
    ADD_FAILURE() << calibration::QuantityWord(q) << " not fitted";
    return fit.estimates.front();
}

TEST(MeasuredFit, FindsTheDrumWithinThreeStandardErrors) {
    using Q = calibration::FitQuantity;
    const double sigma = 0.002;  // 2 L of a 21 m³ drum
    double previousD = INFINITY, previousL = INFINITY;
    for (int n : {12, 40, 160}) {
        SCOPED_TRACE(n);
        const auto made = calibration::FitVessel(Filling(n, sigma), Guess(2.2, 5.5));
        ASSERT_TRUE(std::holds_alternative<calibration::Fit>(made))
            << std::get<calibration::Refusal>(made).message;
        const auto& fit = std::get<calibration::Fit>(made);
        const auto& d = Of(fit, Q::Diameter);
        const auto& l = Of(fit, Q::Length);
        EXPECT_LT(std::fabs(d.value - 2), 3 * d.standardError)
            << d.value << " ± " << d.standardError;
        EXPECT_LT(std::fabs(l.value - 6), 3 * l.standardError)
            << l.value << " ± " << l.standardError;
        EXPECT_LT(std::fabs(Of(fit, Q::ZeroOffset).value),
                  3 * Of(fit, Q::ZeroOffset).standardError);
        // The residuals' spread is the noise's (where pairs are enough to tell), and the
        // errors shrink with more pairs.
        if (n >= 40) {
            EXPECT_NEAR(fit.residualStandardDeviation, sigma, 0.25 * sigma);
        }
        EXPECT_LT(d.standardError, previousD);
        EXPECT_LT(l.standardError, previousL);
        previousD = d.standardError;
        previousL = l.standardError;
    }
}

TEST(MeasuredFit, FindsTheZeroOffsetOfShiftedReadings) {
    using Q = calibration::FitQuantity;
    // The gauge reads 5 cm low: true level = reading + 0.05.
    const auto made = calibration::FitVessel(Filling(40, 0.001, 0.05), Guess(2.1, 6.3));
    ASSERT_TRUE(std::holds_alternative<calibration::Fit>(made))
        << std::get<calibration::Refusal>(made).message;
    const auto& fit = std::get<calibration::Fit>(made);
    const auto& zero = Of(fit, Q::ZeroOffset);
    EXPECT_LT(std::fabs(zero.value - 0.05), 3 * zero.standardError) << zero.value;
    EXPECT_LT(zero.standardError, 0.01);
    EXPECT_NEAR(fit.zeroOffset, zero.value, 0);
    EXPECT_LT(std::fabs(Of(fit, Q::Diameter).value - 2), 3 * Of(fit, Q::Diameter).standardError);
    // Fewer pairs than quantities: refused in words.
    const auto few = calibration::FitVessel(Filling(3, 0.001), Guess(2, 6));
    ASSERT_TRUE(std::holds_alternative<calibration::Refusal>(few));
    EXPECT_EQ(std::get<calibration::Refusal>(few).message,
              "3 pairs cannot fit 3 quantities: at least 4 pairs are needed.");
}

// Files as they come from a certificate or a spreadsheet: read to the pairs they hold, in
// the vessel's unit (metres), or refused in words naming the row.
TEST(MeasuredFile, ReadsOrRefusesAsDescribed) {
    calibration::ReadOptions metres;
    metres.unit = geom::Unit::Metre;
    const struct {
        const char* name;
        std::string bytes;
        calibration::ReadOptions options;
        std::vector<std::pair<double, double>> pairs;  // level m, volume m³
        const char* refusal;
    } cases[] = {
        {"commas, header, no units",
         "level,volume\n0.1,0.5\n0.2,1.5\n0.3,3\n",
         metres,
         {{0.1, 0.5}, {0.2, 1.5}, {0.3, 3}},
         nullptr},
        {"BOM, semicolons, decimal commas, units in the header, CR LF",
         "\xEF\xBB\xBFNiveau (mm);Volumen (L)\r\n100;500,5\r\n200;1500,25\r\n300;3000\r\n",
         metres,
         {{0.1, 0.5005}, {0.2, 1.50025}, {0.3, 3}},
         nullptr},
        {"tabs, no header, increments of a metered filling",
         "0.1\t0.5\n0.2\t1\n0.3\t1.5\n",
         [] {
             calibration::ReadOptions o;
             o.unit = geom::Unit::Metre;
             o.increments = true;
             return o;
         }(),
         {{0.1, 0.5}, {0.2, 1.5}, {0.3, 3}},
         nullptr},
        {"quoted fields and a blank line",
         "\"0.1\",\"0.5\"\n\n0.2,1.5\n0.3,3\n",
         metres,
         {{0.1, 0.5}, {0.2, 1.5}, {0.3, 3}},
         nullptr},
        {"text in a number cell",
         "level,volume\n0.1,0.5\n0.2,abc\n0.3,3\n",
         metres,
         {},
         "Row 3, column 2: 'abc' is not a number."},
        {"only two rows",
         "0.1,0.5\n0.2,1.5\n",
         metres,
         {},
         "The file holds 2 pairs; at least 3 are needed."},
        {"a row with one field",
         "0.1,0.5\n0.2\n0.3,3\n",
         metres,
         {},
         "Row 2 holds 1 field: a pair needs a level and a volume."},
        {"a unit the header cannot name",
         "level (furlong),volume\n1,1\n2,2\n3,3\n",
         metres,
         {},
         "Row 1, column 1: 'furlong' is no length unit."},
        {"units without the vessel's",
         "level (mm),volume (L)\n1,1\n2,2\n3,3\n",
         {},
         {},
         "The file names its units: the vessel's length unit must be named to read them."},
        {"a quote left open", "0.1,0.5\n\"0.2,1.5\n0.3,3\n", metres, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = calibration::ReadMeasured(c.bytes, c.options);
        if (c.refusal) {
            ASSERT_TRUE(std::holds_alternative<calibration::ReadRefusal>(read));
            EXPECT_EQ(std::get<calibration::ReadRefusal>(read).message, c.refusal);
            continue;
        }
        if (c.pairs.empty()) {
            // A file no CSV reader can take is refused, never read in part.
            ASSERT_TRUE(std::holds_alternative<calibration::ReadRefusal>(read));
            EXPECT_NE(std::get<calibration::ReadRefusal>(read).message.find("no CSV"),
                      std::string::npos);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<calibration::Measured>(read))
            << std::get<calibration::ReadRefusal>(read).message;
        const auto& pairs = std::get<calibration::Measured>(read).pairs;
        ASSERT_EQ(pairs.size(), c.pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_NEAR(pairs[i].level, c.pairs[i].first, 1e-12) << i;
            EXPECT_NEAR(pairs[i].volume, c.pairs[i].second, 1e-12) << i;
        }
    }
}

// A volume that falls back and a level that does not rise are flagged where they occur;
// the pairs off the curve are flagged as outliers, and only they, however many.
TEST(MeasuredFile, FlagsWhatATechnicianMustLookAt) {
    const auto drum = Drum(2, 6);
    std::vector<Pair> pairs = Filling(20, 0.001);
    pairs[12].volume += 0.2;  // a misread meter
    pairs[6].volume = pairs[5].volume - 0.01;
    pairs[15].level = pairs[14].level;
    const auto checked = calibration::CheckPairs(pairs, drum.get());
    ASSERT_EQ(checked.flags.size(), 20u);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        std::vector<Flag> expected;
        if (i == 6) expected.push_back(Flag::VolumeFalls);
        if (i == 15) expected.push_back(Flag::LevelFalls);
        // The three pairs off the curve: the misread one, the one that falls back, and
        // the one whose level repeats the one before.
        if (i == 6 || i == 12 || i == 15) expected.push_back(Flag::Outlier);
        EXPECT_EQ(checked.flags[i], expected) << i;
    }
}

// The pairs as a vessel: its volume never falls, rises strictly wherever the pairs rise,
// passes through every pair, and a file whose volume falls is refused naming the row.
TEST(MeasuredVessel, RisesWhereverThePairsRise) {
    const std::vector<Pair> pairs{{0.2, 1, 1}, {0.5, 4, 2},   {0.8, 4, 3},  // a flat stretch
                                  {1.0, 9, 4}, {1.1, 9.1, 5}, {1.6, 20, 6}};
    const auto made = calibration::MeasuredVessel(pairs);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<geom::Vessel>>(made));
    const geom::Vessel& v = *std::get<std::unique_ptr<geom::Vessel>>(made);
    EXPECT_EQ(v.Height(), 1.6);
    EXPECT_EQ(v.TotalVolume(), 20);
    for (const Pair& p : pairs) EXPECT_NEAR(v.VolumeAt(p.level), p.volume, 1e-12);
    double before = v.VolumeAt(0);
    EXPECT_EQ(before, 0);
    for (int i = 1; i <= 16000; ++i) {
        const double h = 1.6 * i / 16000;
        const double now = v.VolumeAt(h);
        ASSERT_GE(now, before) << h;
        const bool flat = h > 0.5 && h <= 0.8;
        if (!flat) {
            ASSERT_GT(now, before) << h;
        }
        before = now;
    }
    std::vector<Pair> falling = pairs;
    falling[4].volume = 8;
    const auto refused = calibration::MeasuredVessel(falling);
    ASSERT_TRUE(std::holds_alternative<calibration::Refusal>(refused));
    EXPECT_EQ(std::get<calibration::Refusal>(refused).message,
              "Row 5: the volume falls below the row before it.");
    // Increments that start below 0 make no vessel (the line from an empty vessel would fall).
    std::vector<Pair> negative = pairs;
    negative[0].volume = -9;
    const auto below = calibration::MeasuredVessel(negative);
    ASSERT_TRUE(std::holds_alternative<calibration::Refusal>(below));
    EXPECT_EQ(std::get<calibration::Refusal>(below).message, "Row 1: the volume is below 0.");
}

}  // namespace
