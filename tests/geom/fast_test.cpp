// SPDX-License-Identifier: GPL-3.0-or-later
// The fast paths of the exact geometry against slower roads to the same numbers: the
// Gauss-Legendre rule against closed-form integrals, the lying torispherical head by its
// angles against the integral of its cross-sections and against the hemisphere it becomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "geom/heads.h"
#include "geom/numeric.h"
#include "geom/vessel.h"
#include "tests/geom/geom_support.h"

namespace {

using geom::Head;
using geom::HeadKind;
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

}  // namespace
