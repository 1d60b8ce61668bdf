// SPDX-License-Identifier: GPL-3.0-or-later
// Properties every true filling curve has, over seeded random vessels of every kind, and
// the heads' volumes by a second method.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "geom/heads.h"
#include "geom/vessel.h"
#include "tests/geom/geom_support.h"

namespace {

using geom::Head;
using geom::HeadKind;
using geomtest::kPi;
using geomtest::Take;

struct Sample {
    std::string name;
    std::unique_ptr<geom::Vessel> vessel;
    bool lying = false;
    bool standing = false;  // a standing vessel with heads: its tangent lines join bands
    double diameter = 0;
};

class Random {
  public:
    explicit Random(unsigned seed) : rng_(seed) {}
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng_); }
    // A dimension spread over three decades.
    double Dimension() { return std::pow(10.0, Uniform(-1.0, 2.0)); }
    int Pick(int n) { return std::uniform_int_distribution<>(0, n - 1)(rng_); }

    Head AnyHead(double diameter) {
        switch (Pick(10)) {
            case 0:
                return {HeadKind::Flat};
            case 1:
                return {HeadKind::Hemispherical};
            case 2:
                return {HeadKind::SemiEllipsoidal21};
            case 3:
                return {HeadKind::Ellipsoidal, diameter * Uniform(0.02, 1.5)};
            case 4:
                return {HeadKind::Conical, diameter * Uniform(0.02, 2.0)};
            case 5:
                return {HeadKind::Spherical, diameter * Uniform(0.01, 0.5)};
            case 6:
                return {HeadKind::Din28011};
            case 7:
                return {HeadKind::Din28013};
            case 8:
                return {HeadKind::AsmeFlangedDished};
            default:
                return {HeadKind::Torispherical, 0, Uniform(0.5, 3.0), Uniform(0.01, 0.49)};
        }
    }

  private:
    std::mt19937 rng_;
};

std::string Describe(const Head& h) {
    return "kind " + std::to_string(static_cast<int>(h.kind)) + " depth " +
           std::to_string(h.depth) + " f " + std::to_string(h.f) + " k " + std::to_string(h.k);
}

// The seeded sample: every shape of the table, lying drums and standing vessels with
// random heads (straight parts of length 0 among them).
std::vector<Sample> Samples() {
    Random rnd(20261212);
    std::vector<Sample> out;
    for (int i = 0; i < 110; ++i) {
        const int shape = 1 + i % 11;
        std::array<double, 4> b{rnd.Dimension(), rnd.Dimension(), rnd.Dimension(), rnd.Dimension()};
        if (shape == 6) b[2] = b[1] * rnd.Uniform(0, 1);
        if (shape == 7) b[2] = 0.5 * b[0] * rnd.Uniform(0, 1);
        if (shape == 11 && i % 2) b[0] = 0;
        Sample s{"shape " + std::to_string(shape) + " boxes " + std::to_string(b[0]) + " " +
                     std::to_string(b[1]) + " " + std::to_string(b[2]) + " " + std::to_string(b[3]),
                 Take(geom::FromShape(shape, b))};
        s.lying = shape == 9 || shape == 11;
        s.standing = shape == 2 || shape == 5 || shape == 7;
        s.diameter = shape == 9 || shape == 11 ? b[1] : b[0];
        out.push_back(std::move(s));
    }
    for (int i = 0; i < 100; ++i) {
        const double d = rnd.Dimension();
        const double l = i % 5 == 0 ? 0.0 : rnd.Dimension();
        Head left = rnd.AnyHead(d), right = rnd.AnyHead(d);
        if (l == 0) left = {HeadKind::Din28011};
        Sample s{"drum D " + std::to_string(d) + " L " + std::to_string(l) + " left " +
                     Describe(left) + " right " + Describe(right),
                 Take(geom::LyingDrum(d, l, left, right))};
        s.lying = true;
        s.diameter = d;
        out.push_back(std::move(s));
    }
    for (int i = 0; i < 100; ++i) {
        const double d = rnd.Dimension();
        const double h = i % 5 == 0 ? 0.0 : rnd.Dimension();
        Head bottom = rnd.AnyHead(d), top = rnd.AnyHead(d);
        if (h == 0) bottom = {HeadKind::Conical, d};
        Sample s{"standing D " + std::to_string(d) + " H " + std::to_string(h) + " bottom " +
                     Describe(bottom) + " top " + Describe(top),
                 Take(geom::StandingVessel(d, h, bottom, top))};
        s.standing = true;
        s.diameter = d;
        out.push_back(std::move(s));
    }
    return out;
}

const std::vector<Sample>& AllSamples() {
    static const std::vector<Sample> samples = Samples();
    return samples;
}

TEST(FillingCurve, EmptyAtTheBottomFullAtTheTop) {
    for (const auto& s : AllSamples()) {
        ASSERT_NE(s.vessel, nullptr) << s.name;
        const auto& v = *s.vessel;
        EXPECT_EQ(v.VolumeAt(0), 0.0) << s.name;
        EXPECT_NEAR(v.VolumeAt(v.Height()), v.TotalVolume(), 1e-13 * v.TotalVolume()) << s.name;
        // Levels outside the vessel are clamped to it.
        EXPECT_EQ(v.VolumeAt(-1.0), 0.0) << s.name;
        EXPECT_EQ(v.VolumeAt(2 * v.Height()), v.VolumeAt(v.Height())) << s.name;
    }
}

TEST(FillingCurve, RisesStrictly) {
    for (const auto& s : AllSamples()) {
        ASSERT_NE(s.vessel, nullptr) << s.name;
        const auto& v = *s.vessel;
        std::vector<double> levels;
        for (int k = 0; k <= 200; ++k) levels.push_back(v.Height() * k / 200);
        for (double t : v.Transitions()) {
            levels.push_back(t * (1 - 1e-6));
            levels.push_back(t);
            levels.push_back(t * (1 + 1e-6));
        }
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        double previous = -1;
        for (double h : levels) {
            const double volume = v.VolumeAt(h);
            ASSERT_TRUE(std::isfinite(volume)) << s.name << " at " << h;
            ASSERT_GT(volume, previous) << s.name << " at " << h;
            previous = volume;
        }
    }
}

TEST(FillingCurve, TransitionsLieInsideInAscendingOrder) {
    for (const auto& s : AllSamples()) {
        ASSERT_NE(s.vessel, nullptr) << s.name;
        const auto t = s.vessel->Transitions();
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << s.name;
        EXPECT_EQ(std::adjacent_find(t.begin(), t.end()), t.end()) << s.name;
        for (double level : t) {
            EXPECT_GT(level, 0.0) << s.name;
            EXPECT_LT(level, s.vessel->Height()) << s.name;
        }
        if (s.lying) {
            EXPECT_TRUE(t.empty()) << s.name;
        }
    }
}

// A lying vessel is symmetric about its axis: what the liquid fills below h is what stays
// empty above D - h.
TEST(FillingCurve, LyingVesselsAreSymmetric) {
    Random rnd(77);
    for (const auto& s : AllSamples()) {
        if (!s.lying) continue;
        ASSERT_NE(s.vessel, nullptr) << s.name;
        const auto& v = *s.vessel;
        for (int k = 0; k < 12; ++k) {
            const double h = rnd.Uniform(0, s.diameter);
            EXPECT_NEAR(v.VolumeAt(h) + v.VolumeAt(s.diameter - h), v.TotalVolume(),
                        1e-12 * v.TotalVolume())
                << s.name << " at " << h;
        }
    }
}

// At a tangent line the head's band meets the straight band without a step and without a
// kink: across a small interval the volume grows by the full circle times its width.
TEST(FillingCurve, HeadBandsJoinTheStraightBand) {
    for (const auto& s : AllSamples()) {
        if (!s.standing) continue;
        ASSERT_NE(s.vessel, nullptr) << s.name;
        const auto& v = *s.vessel;
        const double circle = kPi * s.diameter * s.diameter / 4;
        for (double t : v.Transitions()) {
            const double eps = 1e-6 * v.Height();
            const double grown = v.VolumeAt(t + eps) - v.VolumeAt(t - eps);
            EXPECT_NEAR(grown, 2 * eps * circle, 2e-4 * 2 * eps * circle) << s.name << " at " << t;
        }
    }
}

TEST(FillingCurve, LevelAtVolumeInvertsVolumeAt) {
    Random rnd(4242);
    for (const auto& s : AllSamples()) {
        ASSERT_NE(s.vessel, nullptr) << s.name;
        const auto& v = *s.vessel;
        for (int k = 0; k < 6; ++k) {
            const double h = v.Height() * rnd.Uniform(0.001, 0.999);
            const double level = geom::LevelAtVolume(v, v.VolumeAt(h));
            EXPECT_NEAR(level, h, 1e-9 * v.Height()) << s.name << " at " << h;
            const double volume = v.TotalVolume() * rnd.Uniform(0, 1);
            EXPECT_NEAR(v.VolumeAt(geom::LevelAtVolume(v, volume)), volume, 1e-11 * v.TotalVolume())
                << s.name << " volume " << volume;
        }
        for (double t : v.Transitions()) {
            EXPECT_NEAR(geom::LevelAtVolume(v, v.VolumeAt(t)), t, 1e-11 * v.Height()) << s.name;
        }
        EXPECT_EQ(geom::LevelAtVolume(v, 0), 0.0) << s.name;
        EXPECT_EQ(geom::LevelAtVolume(v, -5), 0.0) << s.name;
        EXPECT_EQ(geom::LevelAtVolume(v, 2 * v.TotalVolume()), v.Height()) << s.name;
    }
}

// The relative difference of two vessels' curves over a grid of levels.
double LargestDifference(const geom::Vessel& a, const geom::Vessel& b) {
    double worst = 0;
    for (int k = 0; k <= 50; ++k) {
        const double h = a.Height() * k / 50;
        worst = std::max(worst, std::fabs(a.VolumeAt(h) - b.VolumeAt(h)) / b.TotalVolume());
    }
    return worst;
}

// A torispherical head whose dish radius is half the diameter is a hemisphere whatever
// its knuckle; one whose knuckle radius nears half the diameter tends to a hemisphere
// whatever its dish.
TEST(TorisphericalHead, TendsToTheHemisphere) {
    const double d = 3.0;
    const Head hemi{HeadKind::Hemispherical};
    auto lying_hemi = Take(geom::LyingDrum(d, 2, hemi, hemi));
    auto standing_hemi = Take(geom::StandingVessel(d, 2, hemi, hemi));
    ASSERT_NE(lying_hemi, nullptr);
    ASSERT_NE(standing_hemi, nullptr);
    for (double k : {0.05, 0.2, 0.45}) {
        const Head head{HeadKind::Torispherical, 0, 0.5, k};
        EXPECT_NEAR(geom::HeadDepth(head, d), d / 2, 1e-14 * d);
        auto lying = Take(geom::LyingDrum(d, 2, head, head));
        auto standing = Take(geom::StandingVessel(d, 2, head, head));
        ASSERT_NE(lying, nullptr);
        ASSERT_NE(standing, nullptr);
        EXPECT_LT(LargestDifference(*lying, *lying_hemi), 1e-12) << "f 0.5, k " << k;
        EXPECT_LT(LargestDifference(*standing, *standing_hemi), 1e-12) << "f 0.5, k " << k;
    }
    for (double f : {0.6, 1.0, 3.0}) {
        double previous = 1;
        for (double gap : {1e-2, 1e-4, 1e-6}) {
            const Head head{HeadKind::Torispherical, 0, f, 0.5 - gap};
            auto lying = Take(geom::LyingDrum(d, 2, head, head));
            auto standing = Take(geom::StandingVessel(d, 2, head, head));
            ASSERT_NE(lying, nullptr);
            ASSERT_NE(standing, nullptr);
            const double lying_gap = LargestDifference(*lying, *lying_hemi);
            const double standing_gap = LargestDifference(*standing, *standing_hemi);
            EXPECT_LT(lying_gap, gap) << "f " << f << ", k 0.5 - " << gap;
            EXPECT_LT(standing_gap, gap) << "f " << f << ", k 0.5 - " << gap;
            EXPECT_LT(lying_gap, previous) << "f " << f << ", k 0.5 - " << gap;
            previous = lying_gap;
        }
    }
}

// The closed forms of the lying heads against the integral of their cross-sections, and
// the integral at the axis against half the head's volume.
TEST(LyingHead, ClosedFormsAgreeWithTheIntegral) {
    Random rnd(9);
    const double d = 2.0;
    for (int i = 0; i < 60; ++i) {
        const HeadKind kinds[] = {HeadKind::Ellipsoidal, HeadKind::Conical, HeadKind::Spherical};
        const HeadKind kind = kinds[i % 3];
        const double depth =
            d * (kind == HeadKind::Spherical ? rnd.Uniform(0.25, 0.5) : rnd.Uniform(0.05, 2.0));
        const auto head = geom::detail::ResolveHead({kind, depth}, d);
        for (int k = 0; k <= 20; ++k) {
            // The closed forms lose digits near the lowest and highest lines; compare where
            // they hold them.
            const double h = d * (0.15 + 0.7 * k / 20);
            EXPECT_NEAR(head.LyingVolumeClosed(h), head.LyingVolumeIntegrated(h),
                        1e-12 * head.volume)
                << "kind " << static_cast<int>(kind) << " depth " << depth << " at " << h;
        }
    }
    for (const Head& h : {Head{HeadKind::Din28011}, Head{HeadKind::Din28013},
                          Head{HeadKind::Torispherical, 0, 2.5, 0.02},
                          Head{HeadKind::Torispherical, 0, 0.55, 0.3}}) {
        const auto head = geom::detail::ResolveHead(h, d);
        EXPECT_NEAR(head.LyingVolumeIntegrated(d / 2), head.volume / 2, 1e-12 * head.volume)
            << Describe(h);
    }
}

// Near the lowest line a head's volume keeps its digits: it matches the exact value or
// the leading term of its expansion. A head tangent to the cylinder at its rim (the
// ellipsoid) fills as h^2, one that leaves the rim at an angle (the cone) as h^(5/2).
TEST(LyingHead, ShallowLevelsKeepTheirDigits) {
    const double d = 2.0, r = 1.0;
    // Ellipsoid of depth a: pi a h^2 (3R - h) / (6R) exactly.
    const auto ellipsoid = geom::detail::ResolveHead({HeadKind::Ellipsoidal, 0.7}, d);
    for (double h : {1e-3, 1e-6, 1e-9}) {
        const double expected = kPi * 0.7 * h * h * (3 * r - h) / (6 * r);
        EXPECT_NEAR(ellipsoid.LyingVolumeIntegrated(h), expected, 1e-11 * expected) << h;
    }
    // Cone of depth a: each cross-section at z is a circle of radius R (1 - z / a) whose
    // wetted segment of depth h - R z / a is about (4 sqrt(2 R) / 3) (h - R z / a)^(3/2);
    // integrated, (8 sqrt(2R) / 15) (a / R) h^(5/2).
    const auto cone = geom::detail::ResolveHead({HeadKind::Conical, 0.7}, d);
    for (double h : {1e-6, 1e-9}) {
        const double expected = 8 * std::sqrt(2 * r) / 15 * (0.7 / r) * std::pow(h, 2.5);
        EXPECT_NEAR(cone.LyingVolume(h), expected, 1e-5 * expected) << h;
    }
}

}  // namespace
