// SPDX-License-Identifier: GPL-3.0-or-later
// The fast paths of the exact geometry against slower roads to the same numbers: the
// Gauss-Legendre rule against closed-form integrals, the lying torispherical head by its
// angles against the integral of its cross-sections and against the hemisphere it becomes,
// and the model of a filling curve against the vessel's own volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geom/curvemodel.h"
#include "geom/heads.h"
#include "geom/numeric.h"
#include "geom/vessel.h"
#include "test_vessels.h"
#include "tests/geom/geom_support.h"

namespace {

using geom::Head;
using geom::HeadKind;
using geom::detail::CurveModel;
using geomtest::kPi;

TEST(GaussLegendre, TwentyNodesIntegrateDegree39ExactlyAndSmoothFunctionsClosely) {
    const auto rule = geom::detail::GaussLegendre(20);
    ASSERT_EQ(rule.nodes.size(), 20u);
    ASSERT_EQ(rule.weights.size(), 20u);
    for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
        EXPECT_GT(rule.nodes[i], 0.0);
        EXPECT_LT(rule.nodes[i], 1.0);
        EXPECT_GT(rule.weights[i], 0.0);
    }
    auto integrate = [&](auto f) {
        double sum = 0;
        for (std::size_t i = 0; i < rule.nodes.size(); ++i)
            sum += rule.weights[i] * f(rule.nodes[i]);
        return sum;
    };
    for (int k = 0; k < 40; ++k) {
        EXPECT_NEAR(integrate([k](double x) { return std::pow(x, k); }), 1.0 / (k + 1), 1e-15)
            << "x^" << k;
    }
    EXPECT_NEAR(integrate([](double x) { return std::cos(3 * x); }), std::sin(3.0) / 3, 1e-15);
    EXPECT_NEAR(integrate([](double x) { return 1 / (1 + x * x); }), kPi / 4, 1e-15);
}

// The levels where a lying torispherical head is hardest to integrate: the lowest and
// highest lines, the axis, the level where the liquid first reaches the dish (and its
// mirror), and the level 2 rk where the knuckle's own circle would run dry.
std::vector<double> HardLevels(const geom::detail::HeadSolid& head) {
    const double d = 2 * head.R;
    const double junction = head.Inset(head.zj);
    std::vector<double> levels;
    for (int k = 0; k <= 20; ++k) levels.push_back(d * k / 20);
    for (double e : {1e-12, 1e-6, 1e-3}) {
        for (double h : {e * d, junction * (1 - e), junction * (1 + e), 2 * head.rk * (1 - e),
                         2 * head.rk * (1 + e), head.R * (1 - e)}) {
            levels.push_back(h);
            levels.push_back(d - h);
        }
    }
    return levels;
}

// By the angles along knuckle and dish against the tanh-sinh integral of the
// cross-sections over z: named heads and a seeded sample of dish and knuckle factors.
TEST(LyingTorisphericalHead, ByAnglesMatchesTheIntegralOfItsSections) {
    std::vector<Head> heads = {{HeadKind::Din28011},
                               {HeadKind::Din28013},
                               {HeadKind::AsmeFlangedDished},
                               {HeadKind::Torispherical, 0, 3.0, 0.01},
                               {HeadKind::Torispherical, 0, 0.6, 0.4999},
                               {HeadKind::Torispherical, 0, 10.0, 0.06}};
    std::mt19937 rng(31);
    std::uniform_real_distribution<> f(0.5, 3.0), k(0.01, 0.49);
    for (int i = 0; i < 12; ++i) heads.push_back({HeadKind::Torispherical, 0, f(rng), k(rng)});
    for (const Head& h : heads) {
        const auto head = geom::detail::ResolveHead(h, 2.0);
        for (double level : HardLevels(head)) {
            const double expected = head.LyingVolumeIntegrated(level);
            EXPECT_NEAR(head.LyingVolumeByAngles(level), expected, 1e-13 * expected)
                << "f " << h.f << " k " << h.k << " kind " << static_cast<int>(h.kind) << " at "
                << level;
        }
    }
    EXPECT_TRUE(std::isnan(
        geom::detail::ResolveHead({HeadKind::Conical, 0.5}, 2.0).LyingVolumeByAngles(0.5)));
}

// A dish of radius D / 2 is the hemisphere whatever the knuckle: half a sphere's cap,
// pi h^2 (3R - h) / 6, to full precision even where the liquid barely wets it.
TEST(LyingTorisphericalHead, HalfDiameterDishIsTheHemisphere) {
    const double r = 1.5;
    for (double k : {0.05, 0.3}) {
        const auto head = geom::detail::ResolveHead({HeadKind::Torispherical, 0, 0.5, k}, 2 * r);
        for (double h : {1e-12, 1e-9, 1e-6, 1e-3, 0.2, 0.9, 1.5, 2.2, 3 - 1e-6, 3.0}) {
            const double expected = kPi * h * h * (3 * r - h) / 6;
            EXPECT_NEAR(head.LyingVolume(h), expected, 1e-13 * expected)
                << "k " << k << " at " << h;
        }
    }
}

// A curve with a step the vessel does not list among its shape changes: no polynomial
// fits across it.
class SteppedVessel : public geom::Vessel {
  public:
    double Height() const override { return 1; }
    double TotalVolume() const override { return 2; }
    double VolumeAt(double h) const override {
        h = std::clamp(h, 0.0, 1.0);
        return h + (h > 0.3 ? 1 : 0);
    }
    std::vector<double> Transitions() const override { return {}; }
};

// The model against the vessel at 2001 levels off its nodes and on both sides of every
// corner: within the tolerance it was fitted to, though it checked only its own points.
TEST(CurveModel, FollowsTheVesselWithinItsTolerance) {
    const Head asme{HeadKind::AsmeFlangedDished};
    const auto drum = geomtest::Take(geom::LyingDrum(108, 156, asme, asme));
    const auto standing =
        geomtest::Take(geom::StandingVessel(132, 150, asme, {HeadKind::Din28011}));
    ASSERT_TRUE(drum && standing);
    const testvessels::LyingCylinder cylinder(2, 3);
    const testvessels::Sphere sphere(2);
    const auto hopper = testvessels::BoxOverHopper(2, 3, 2, 0.37);
    struct Case {
        const char* name;
        const geom::Vessel& vessel;
        double low;
        double high;
    };
    const Case cases[] = {
        {"lying cylinder", cylinder, 0, 2},
        {"sphere", sphere, 0, 2},
        {"hopper", hopper, 0, 2.37},
        {"hopper above its corner", hopper, 0.5, 2.1},
        {"ASME drum", *drum, 0, 108},
        {"ASME drum, span", *drum, 10, 100},
        // The junction of knuckle and dish is no listed shape change, yet a seam of the curve.
        {"standing on an ASME head", *standing, 0, standing->Height()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double tolerance = 1e-9 * (c.vessel.VolumeAt(c.high) - c.vessel.VolumeAt(c.low));
        const auto corners = c.vessel.Transitions();
        const CurveModel model(c.vessel, c.low, c.high, corners, tolerance);
        EXPECT_EQ(model.ExactCells(), 0);
        EXPECT_LE(model.CheckedError(), tolerance);
        std::vector<double> levels;
        for (int i = 0; i <= 2000; ++i) {
            levels.push_back(c.low + (c.high - c.low) * std::min(1.0, (i + 0.3819660113) / 2000));
        }
        for (double corner : corners) {
            for (double e : {-2e-7, 0.0, 2e-7}) levels.push_back(corner + e * (c.high - c.low));
        }
        double worst = 0;
        for (double h : levels) {
            if (h < c.low || h > c.high) continue;
            worst = std::max(worst, std::abs(model.VolumeAt(h) - c.vessel.VolumeAt(h)));
        }
        EXPECT_LE(worst, tolerance);
        // Outside its range the model holds the range's ends.
        EXPECT_NEAR(model.VolumeAt(c.low - 1), c.vessel.VolumeAt(c.low), tolerance);
        EXPECT_NEAR(model.VolumeAt(c.high + 1), c.vessel.VolumeAt(c.high), tolerance);
    }
}

TEST(CurveModel, LeavesAStepItCannotFitToTheVessel) {
    const SteppedVessel stepped;
    const CurveModel model(stepped, 0, 1, {}, 1e-9);
    EXPECT_GE(model.ExactCells(), 1);
    for (double h : {0.0, 0.1, 0.3 - 1e-9, 0.3, 0.3 + 1e-15, 0.3 + 1e-9, 0.7, 1.0}) {
        EXPECT_NEAR(model.VolumeAt(h), stepped.VolumeAt(h), 1e-9) << "at " << h;
    }
    // Away from the step the cells are polynomials, found with a bounded number of volumes.
    EXPECT_LT(model.ExactCalls(), 3000);
}

}  // namespace
