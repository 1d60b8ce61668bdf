// SPDX-License-Identifier: GPL-3.0-or-later
// The true volumes against published reference values for tanks with heads (inches in,
// US gallons out), and against the simple shares every technician knows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geom/vessel.h"
#include "tests/geom/geom_support.h"

namespace {

using geom::Head;
using geom::HeadKind;
using geomtest::kGallon;
using geomtest::Take;

struct LevelVolume {
    double level;
    double gallons;
};

struct HeadCase {
    const char* name;
    Head head;
    std::vector<LevelVolume> points;
};

void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

// A drum of diameter 108 and straight length 156 with two equal heads of depth 42 (or
// the ASME flanged and dished head, f = 1, k = 0.06), at four levels and near the bottom.
TEST(PublishedVolumes, LyingDrumWithTwoEqualHeads) {
    const HeadCase cases[] = {
        {"ellipsoidal",
         {HeadKind::Ellipsoidal, 42},
         {{36, 2380.9565415578145},
          {84, 7103.445235921378},
          {54, 4203.695769930696},
          {108, 8407.391539861392}}},
        {"conical",
         {HeadKind::Conical, 42},
         {{36, 2041.1923581273443},
          {84, 6180.540773905826},
          {54, 3648.490668241736},
          {108, 7296.981336483472}}},
        {"spherical",
         {HeadKind::Spherical, 42},
         {{36, 2303.9615116986183},
          {84, 6935.163365275476},
          {54, 4094.025626387197},
          {108, 8188.051252774394}}},
        {"torispherical f=1 k=0.06",
         {HeadKind::Torispherical, 0, 1.0, 0.06},
         {{36, 2028.626670842139},
          {84, 5939.897910157917},
          {54, 3534.9973314622794},
          {108, 7069.994662924554},
          {1, 9.580013820942611}}},
        {"ASME flanged and dished",
         {HeadKind::AsmeFlangedDished},
         {{36, 2028.626670842139}, {108, 7069.994662924554}, {1, 9.580013820942611}}},
    };
    for (const auto& c : cases) {
        auto drum = Take(geom::LyingDrum(108, 156, c.head, c.head));
        ASSERT_NE(drum, nullptr) << c.name;
        for (const auto& p : c.points) {
            ExpectRelative(drum->VolumeAt(p.level) / kGallon, p.gallons, 1e-9,
                           std::string(c.name) + " at " + std::to_string(p.level));
            // The full level holds the whole drum.
            if (p.level == 108) {
                ExpectRelative(drum->TotalVolume() / kGallon, p.gallons, 1e-9, c.name);
            }
        }
    }
}

// A standing vessel of diameter 132 on one bottom head of depth 33 (or f = 1, k = 0.06),
// straight above it and flat on top: the head and the cylinder above it.
TEST(PublishedVolumes, StandingVesselOnABottomHead) {
    const HeadCase cases[] = {
        {"conical",
         {HeadKind::Conical, 33},
         {{24, 250.67461381371024}, {60, 2251.175535772343}, {132, 6516.560761446257}}},
        {"ellipsoidal",
         {HeadKind::Ellipsoidal, 33},
         {{24, 783.3581681678445}, {60, 2902.831611916969}, {132, 7168.216837590883}}},
        {"spherical",
         {HeadKind::Spherical, 33},
         {{24, 583.6018352850442}, {60, 2658.4605833627343}, {132, 6923.845809036648}}},
        {"torispherical f=1 k=0.06",
         {HeadKind::Torispherical, 0, 1.0, 0.06},
         {{24, 904.0688283793511},
          {60, 3036.7614412163075},
          {132, 7302.146666890221},
          {1, 1.7906624793188568},
          {22, 785.587561468186}}},
    };
    for (const auto& c : cases) {
        // The straight height reaches above every reference level.
        auto vessel = Take(geom::StandingVessel(132, 150, c.head, Head{}));
        ASSERT_NE(vessel, nullptr) << c.name;
        for (const auto& p : c.points) {
            ExpectRelative(vessel->VolumeAt(p.level) / kGallon, p.gallons, 1e-9,
                           std::string(c.name) + " at " + std::to_string(p.level));
        }
    }
}

// Concave bottoms, dished upward 33 in into a shell of 113 in, the levels from the shell's
// bottom edge; the torispherical dish's depth follows from f and k.
TEST(PublishedVolumes, StandingVesselOnAConcaveBottom) {
    const HeadCase cases[] = {
        {"conical",
         {HeadKind::Conical, 33, 0, 0, true},
         {{15, 251.15825565795188}, {50, 1693.1654406426783}, {113, 4428.278844757774}}},
        {"ellipsoidal",
         {HeadKind::Ellipsoidal, 33, 0, 0, true},
         {{15, 44.84968851034856}, {50, 1215.605957384487}, {113, 3950.7193614995826}}},
        {"spherical",
         {HeadKind::Spherical, 33, 0, 0, true},
         {{15, 112.81405437348528}, {50, 1372.9286894955042}, {113, 4108.042093610599}}},
        {"torispherical f=0.71 k=0.081",
         {HeadKind::Torispherical, 0, 0.71, 0.081, true},
         {{15, 103.88569287163769}, {50, 1468.762358198084}, {113, 4203.87576231318}}},
    };
    for (const auto& c : cases) {
        // A straight height of 113: the last level is the vessel full.
        auto vessel = Take(geom::StandingVessel(113, 113, c.head, Head{}));
        ASSERT_NE(vessel, nullptr) << c.name;
        EXPECT_EQ(vessel->Height(), 113) << c.name;
        for (const auto& p : c.points) {
            ExpectRelative(vessel->VolumeAt(p.level) / kGallon, p.gallons, 1e-9,
                           std::string(c.name) + " at " + std::to_string(p.level));
        }
        ExpectRelative(vessel->TotalVolume() / kGallon, c.points[2].gallons, 1e-9, c.name);
    }
    // A dish that does not fit the shell, and a concave head where none can be.
    const Head dish{HeadKind::Conical, 33, 0, 0, true};
    const struct {
        geom::Built built;
        geom::NoVesselKind kind;
    } refused[] = {
        {geom::StandingVessel(113, 30, dish, Head{}), geom::NoVesselKind::ConcaveTooDeep},
        {geom::StandingVessel(113, 60, Head{}, dish), geom::NoVesselKind::ConcaveNotBottom},
        {geom::LyingDrum(113, 60, dish, Head{}), geom::NoVesselKind::ConcaveNotBottom},
    };
    for (const auto& r : refused) {
        ASSERT_TRUE(std::holds_alternative<geom::NoVessel>(r.built));
        EXPECT_EQ(std::get<geom::NoVessel>(r.built).kind, r.kind);
    }
}

// A drum whose two ends differ holds, at every level, half of each of the two drums whose
// ends are both the one kind or the other: each head's liquid is its own.
TEST(PublishedVolumes, DrumWithTwoDifferentHeadsIsTheSumOfHalves) {
    const Head ends[] = {{HeadKind::Ellipsoidal, 42},
                         {HeadKind::Conical, 30},
                         {HeadKind::Torispherical, 0, 1.0, 0.06},
                         {HeadKind::Din28013},
                         {HeadKind::Flat}};
    for (const Head& left : ends) {
        for (const Head& right : ends) {
            auto mixed = Take(geom::LyingDrum(108, 156, left, right));
            auto lefts = Take(geom::LyingDrum(108, 156, left, left));
            auto rights = Take(geom::LyingDrum(108, 156, right, right));
            ASSERT_TRUE(mixed && lefts && rights);
            for (double h = 0; h <= 108; h += 6.75) {
                const double halves = 0.5 * (lefts->VolumeAt(h) + rights->VolumeAt(h));
                ExpectRelative(mixed->VolumeAt(h), halves, 1e-12, "at " + std::to_string(h));
            }
        }
    }
}

TEST(PublishedVolumes, TorisphericalHeadDepths) {
    EXPECT_NEAR(geom::HeadDepth({HeadKind::Torispherical, 0, 1.0, 0.06}, 108), 18.288462280484797,
                1e-9 * 18.29);
    EXPECT_NEAR(geom::HeadDepth({HeadKind::AsmeFlangedDished}, 108), 18.288462280484797,
                1e-9 * 18.29);
    EXPECT_NEAR(geom::HeadDepth({HeadKind::Torispherical, 0, 0.9, 0.2}, 96), 25.684268924767125,
                1e-9 * 25.68);
}

// The depths of the named heads as a share of the diameter, as they are tabulated (four
// decimals), and of the heads that have a depth by definition.
TEST(PublishedVolumes, NamedHeadDepths) {
    struct Named {
        HeadKind kind;
        double share;
        double tolerance;
    };
    const Named named[] = {
        {HeadKind::Din28011, 0.1938, 5e-5},          {HeadKind::Din28013, 0.2545, 5e-5},
        {HeadKind::AsmeFlangedDished, 0.1693, 5e-5}, {HeadKind::Hemispherical, 0.5, 1e-15},
        {HeadKind::SemiEllipsoidal21, 0.25, 1e-15},  {HeadKind::Flat, 0.0, 0.0},
    };
    for (double d : {1.0, 108.0, 2500.0}) {
        for (const auto& n : named) {
            EXPECT_NEAR(geom::HeadDepth({n.kind}, d) / d, n.share, n.tolerance)
                << "kind " << static_cast<int>(n.kind) << " D " << d;
        }
    }
    EXPECT_EQ(geom::HeadDepth({HeadKind::Conical, 7.5}, 10), 7.5);
}

// A sphere holds 100 x^2 (3 - 2x) percent at the level fraction x.
TEST(SimpleShares, SphereFollowsTheCapFormula) {
    auto sphere = Take(geom::FromShape(8, {2.7, 0, 0, 0}));
    ASSERT_NE(sphere, nullptr);
    EXPECT_NEAR(geomtest::Share(*sphere, 0.25 * 2.7), 15.625, 1e-12);
    for (int i = 0; i <= 40; ++i) {
        const double x = i / 40.0;
        EXPECT_NEAR(geomtest::Share(*sphere, x * 2.7), 100 * x * x * (3 - 2 * x), 1e-12) << x;
    }
}

// A lying cylinder at every tenth of its diameter, to two decimals.
TEST(SimpleShares, LyingCylinderAtTenthsOfTheDiameter) {
    const double expected[] = {5.20, 14.24, 25.23, 37.35, 50.00, 62.65, 74.77, 85.76, 94.80};
    for (double d : {0.8, 2.0, 37.0}) {
        auto drum = Take(geom::FromShape(9, {5.0, d, 0, 0}));
        ASSERT_NE(drum, nullptr);
        for (int i = 1; i <= 9; ++i) {
            const double share = geomtest::Share(*drum, i * d / 10);
            EXPECT_DOUBLE_EQ(std::round(share * 100) / 100, expected[i - 1]) << i << "0 %";
        }
        EXPECT_DOUBLE_EQ(geomtest::Share(*drum, d), 100.0);
    }
}

}  // namespace
