// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven shapes as true solids: their totals, levels and transitions against closed
// forms of their own, the filling curves against the integral of their horizontal
// sections, and every input that describes no vessel.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "geom/vessel.h"
#include "tests/geom/geom_support.h"

namespace {

using geom::Head;
using geom::HeadKind;
using geomtest::kPi;
using geomtest::Take;
using Boxes = std::array<double, 4>;

struct ShapeCase {
    int shape;
    Boxes boxes;
    double height;
    double total;
    std::vector<double> transitions;
};

// Totals from the textbook volume of each solid, written out per case.
TEST(ShapeSolids, HeightTotalAndTransitions) {
    const double r = 1.5;  // the radius of the diameter-3 cases
    const ShapeCase cases[] = {
        {1, {2, 3, 9.9, 0}, 9.9, 2 * 3 * 9.9, {}},
        {2, {3, 4, 0, 0}, 4, kPi * r * r * 4, {}},
        {3, {2, 1.5, 3, 1}, 4, 2 * 1.5 * (3 + 1.0 / 2), {1}},
        {3, {2, 1.5, 0, 1}, 1, 2 * 1.5 * 1.0 / 2, {}},
        {3, {2, 1.5, 3, 0}, 3, 2 * 1.5 * 3, {}},
        {4, {2, 1.5, 3, 1.5}, 4.5, 2 * 1.5 * (3 + 1.5 / 3), {1.5}},
        {4, {2, 1.5, 0, 1.5}, 1.5, 2 * 1.5 * 1.5 / 3, {}},
        {5, {3, 5, 1.5, 0}, 6.5, kPi * r * r * (5 + 1.5 / 3), {1.5}},
        {5, {3, 0, 1.5, 0}, 1.5, kPi * r * r * 1.5 / 3, {}},
        {5, {3, 5, 0, 0}, 5, kPi * r * r * 5, {}},
        {6, {3, 4, 1, 0}, 4, kPi * r * r * (4 + 1) / 2, {3}},
        {6, {3, 4, 0, 0}, 4, kPi * r * r * 4 / 2, {}},
        {6, {3, 4, 4, 0}, 4, kPi * r * r * 4, {}},
        {7, {3, 5, 1, 0}, 6, kPi * r * r * 5 + kPi * 1 * (3 * r * r + 1) / 6, {1}},
        {7, {3, 5, 1.5, 0}, 6.5, kPi * r * r * 5 + 2 * kPi * r * r * r / 3, {1.5}},
        {7, {3, 5, 0, 0}, 5, kPi * r * r * 5, {}},
        {8, {3, 0, 0, 0}, 3, 4 * kPi * r * r * r / 3, {}},
        {9, {10, 3, 0, 0}, 3, kPi * r * r * 10, {}},
        {10, {10, 2, 3, 0}, 3, kPi * 1 * 1.5 * 10, {}},
        {11, {10, 3, 0, 0}, 3, kPi * r * r * 10 + 4 * kPi * r * r * r / 3, {}},
        {11, {0, 3, 0, 0}, 3, 4 * kPi * r * r * r / 3, {}},
    };
    for (const auto& c : cases) {
        const std::string name = "shape " + std::to_string(c.shape) + " (" +
                                 std::to_string(c.boxes[0]) + ", " + std::to_string(c.boxes[1]) +
                                 ", " + std::to_string(c.boxes[2]) + ", " +
                                 std::to_string(c.boxes[3]) + ")";
        auto v = Take(geom::FromShape(c.shape, c.boxes));
        ASSERT_NE(v, nullptr) << name;
        EXPECT_NEAR(v->Height(), c.height, 1e-15 * c.height) << name;
        EXPECT_NEAR(v->TotalVolume(), c.total, 1e-14 * c.total) << name;
        EXPECT_NEAR(v->VolumeAt(c.height), c.total, 1e-14 * c.total) << name;
        EXPECT_EQ(v->Transitions(), c.transitions) << name;
    }
}

// Levels inside the bands, from the solids' own formulas: a wedge floor fills with the
// square of the level, a pyramid and a cone with the cube, a spherical cap as a cap.
TEST(ShapeSolids, LevelsInsideTheBottomBand) {
    struct LevelCase {
        int shape;
        Boxes boxes;
        double level;
        double volume;
    };
    const double r = 1.5;
    const LevelCase cases[] = {
        {3, {2, 1.5, 3, 1}, 0.5, 2 * 1.5 * 0.5 * 0.5 / 2},
        {3, {2, 1.5, 3, 1}, 2.5, 2 * 1.5 * (0.5 + 1.5)},
        {4, {2, 1.5, 3, 1.5}, 0.5, 2 * 1.5 * 0.125 / (3 * 1.5 * 1.5)},
        {5, {3, 5, 1.5, 0}, 0.5, kPi * r * r * 0.125 / (3 * 1.5 * 1.5)},
        {5, {3, 5, 1.5, 0}, 4, kPi * r * r * (0.5 + 2.5)},
        // Shape 7 with H2 = 1: the dish is a cap of the sphere of radius (R^2 + 1) / 2.
        {7, {3, 5, 1, 0}, 0.5, kPi * 0.25 * (3 * (r * r + 1) / 2 - 0.5) / 3},
        // Shape 6 at the top of the slope holds half the prism over it.
        {6, {3, 4, 1, 0}, 3, kPi * r * r * 3 / 2},
        {6, {3, 4, 0, 0}, 4, kPi * r * r * 4 / 2},
        {6, {3, 4, 1, 0}, 3.5, kPi * r * r * (1.5 + 0.5)},
        {8, {3, 0, 0, 0}, 1, kPi * 1 * (3 * r - 1) / 3},
    };
    for (const auto& c : cases) {
        auto v = Take(geom::FromShape(c.shape, c.boxes));
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(v->VolumeAt(c.level), c.volume, 1e-14 * c.volume)
            << "shape " << c.shape << " at " << c.level;
    }
}

// The wedge of shape 6 at the top of its slope is half the prism, for any proportions.
TEST(ShapeSolids, SlopedCylinderWedgeIsHalfThePrism) {
    std::mt19937 rng(606);
    std::uniform_real_distribution<double> dim(0.05, 40.0), part(0.0, 1.0);
    for (int i = 0; i < 200; ++i) {
        const double d = dim(rng), h1 = dim(rng), h2 = h1 * part(rng);
        auto v = Take(geom::FromShape(6, {d, h1, h2, 0}));
        ASSERT_NE(v, nullptr);
        const double delta = h1 - h2;
        const double half_prism = kPi * d * d / 4 * delta / 2;
        EXPECT_NEAR(v->VolumeAt(delta), half_prism, 1e-13 * half_prism)
            << "D " << d << " H1 " << h1 << " H2 " << h2;
    }
}

// Shape 10 is shape 9 stretched across: at every level fraction its share is the circular
// one, whatever W and H.
TEST(ShapeSolids, EllipticalShareEqualsCircularShare) {
    std::mt19937 rng(1009);
    std::uniform_real_distribution<double> dim(0.01, 100.0);
    for (int i = 0; i < 100; ++i) {
        const double l = dim(rng), w = dim(rng), h = dim(rng), d = dim(rng);
        auto ellipse = Take(geom::FromShape(10, {l, w, h, 0}));
        auto circle = Take(geom::FromShape(9, {dim(rng), d, 0, 0}));
        ASSERT_NE(ellipse, nullptr);
        ASSERT_NE(circle, nullptr);
        for (int k = 0; k <= 20; ++k) {
            const double x = k / 20.0;
            EXPECT_NEAR(geomtest::Share(*ellipse, x * h), geomtest::Share(*circle, x * d), 1e-12)
                << "W " << w << " H " << h << " at " << x;
        }
    }
}

// The filling curves of the standing shapes against the integral of their horizontal
// sections, each section written from the solid's outline.
TEST(ShapeSolids, CurvesAreTheIntegralOfTheirSections) {
    struct SectionCase {
        int shape;
        Boxes boxes;
        std::function<double(double)> section;
    };
    const double l = 2.0, w = 1.5, h1 = 3.0, h2 = 1.2, d = 3.0, r = 1.5;
    const double rs = (r * r + h2 * h2) / (2 * h2);
    const SectionCase cases[] = {
        // The wedge floor: the wet strip widens in proportion to the level.
        {3, {l, w, h1, h2}, [=](double y) { return y < h2 ? l * w * y / h2 : l * w; }},
        // The pyramid: both sides grow with the level.
        {4, {l, w, h1, h2}, [=](double y) { return y < h2 ? l * w * (y / h2) * (y / h2) : l * w; }},
        {5,
         {d, h1, h2, 0},
         [=](double y) { return y < h2 ? kPi * (r * y / h2) * (r * y / h2) : kPi * r * r; }},
        // The sloped floor: below the top of the slope the wet part of the floor's plan is
        // the circle's segment up to where the floor reaches the level.
        {6,
         {d, h1, h2, 0},
         [=](double y) {
             const double delta = h1 - h2;
             return y < delta ? geomtest::Segment(r, d * y / delta) : kPi * r * r;
         }},
        {7,
         {d, h1, h2, 0},
         [=](double y) { return y < h2 ? kPi * (2 * rs * y - y * y) : kPi * r * r; }},
        {8, {d, 0, 0, 0}, [=](double y) { return kPi * y * (d - y); }},
    };
    for (const auto& c : cases) {
        auto v = Take(geom::FromShape(c.shape, c.boxes));
        ASSERT_NE(v, nullptr);
        std::vector<double> fractions = {1e-4, 1e-3, 0.01, 0.05};
        for (int k = 1; k <= 16; ++k) fractions.push_back(k / 16.3);
        for (double fraction : fractions) {
            const double level = v->Height() * fraction;
            // Integrated band by band, so that the integrator never straddles a corner.
            double expected = 0, from = 0;
            for (double t : v->Transitions()) {
                if (t >= level) break;
                expected += geomtest::Integrate(c.section, from, t);
                from = t;
            }
            expected += geomtest::Integrate(c.section, from, level);
            EXPECT_NEAR(v->VolumeAt(level), expected, 1e-10 * expected)
                << "shape " << c.shape << " at " << level;
        }
    }
}

// Readings at the edges of each shape's domain agree with the simpler solid they become.
TEST(ShapeSolids, DegenerateBottomsAreFlat) {
    struct Pair {
        int shape;
        Boxes boxes;
        int same_shape;
        Boxes same_boxes;
    };
    const Pair pairs[] = {
        {5, {3, 5, 0, 0}, 2, {3, 5, 0, 0}},   // a cone of height 0
        {7, {3, 5, 0, 0}, 2, {3, 5, 0, 0}},   // a dish of depth 0
        {6, {3, 5, 5, 0}, 2, {3, 5, 0, 0}},   // both walls equal: no slope
        {3, {2, 3, 4, 0}, 1, {2, 3, 4, 0}},   // a wedge of height 0
        {4, {2, 3, 4, 0}, 1, {2, 3, 4, 0}},   // a hopper of height 0
        {11, {0, 3, 0, 0}, 8, {3, 0, 0, 0}},  // hemispherical ends without a straight part
        {10, {7, 3, 3, 0}, 9, {7, 3, 0, 0}},  // a circular "ellipse"
    };
    for (const auto& p : pairs) {
        auto a = Take(geom::FromShape(p.shape, p.boxes));
        auto b = Take(geom::FromShape(p.same_shape, p.same_boxes));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(a->Height(), b->Height());
        for (int k = 0; k <= 10; ++k) {
            const double level = a->Height() * k / 10;
            EXPECT_NEAR(a->VolumeAt(level), b->VolumeAt(level), 1e-13 * b->TotalVolume())
                << "shape " << p.shape << " as shape " << p.same_shape << " at " << level;
        }
    }
}

// Inputs that describe no vessel give a reason, never an exception or a NaN.
TEST(NoVessel, EveryImpossibleInputGivesAReason) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using geom::FromShape;
    struct Impossible {
        const char* what;
        std::function<geom::Built()> build;
    };
    const Head flat{};
    const Head hemi{HeadKind::Hemispherical};
    const Impossible cases[] = {
        {"shape 0",
         [] {
             return FromShape(0, {1, 1, 1, 1});
         }},
        {"shape 12",
         [] {
             return FromShape(12, {1, 1, 1, 1});
         }},
        {"shape 1 zero length",
         [] {
             return FromShape(1, {0, 1, 1, 0});
         }},
        {"shape 1 negative width",
         [] {
             return FromShape(1, {1, -1, 1, 0});
         }},
        {"shape 1 zero height",
         [] {
             return FromShape(1, {1, 1, 0, 0});
         }},
        {"shape 1 NaN height",
         [=] {
             return FromShape(1, {1, 1, nan, 0});
         }},
        {"shape 1 infinite length",
         [=] {
             return FromShape(1, {inf, 1, 1, 0});
         }},
        {"shape 2 zero diameter",
         [] {
             return FromShape(2, {0, 1, 0, 0});
         }},
        {"shape 2 negative height",
         [] {
             return FromShape(2, {1, -2, 0, 0});
         }},
        {"shape 3 both heights 0",
         [] {
             return FromShape(3, {1, 1, 0, 0});
         }},
        {"shape 3 negative Height2",
         [] {
             return FromShape(3, {1, 1, 2, -1});
         }},
        {"shape 4 negative Height1",
         [] {
             return FromShape(4, {1, 1, -2, 1});
         }},
        {"shape 4 zero width",
         [] {
             return FromShape(4, {1, 0, 2, 1});
         }},
        {"shape 5 both heights 0",
         [] {
             return FromShape(5, {1, 0, 0, 0});
         }},
        {"shape 5 negative Height2",
         [] {
             return FromShape(5, {1, 1, -1, 0});
         }},
        {"shape 5 zero diameter",
         [] {
             return FromShape(5, {0, 1, 1, 0});
         }},
        {"shape 6 Height2 above Height1",
         [] {
             return FromShape(6, {2, 1, 3, 0});
         }},
        {"shape 6 zero Height1",
         [] {
             return FromShape(6, {2, 0, 0, 0});
         }},
        {"shape 6 negative Height2",
         [] {
             return FromShape(6, {2, 1, -0.5, 0});
         }},
        {"shape 7 dish deeper than the radius",
         [] {
             return FromShape(7, {2, 1, 1.01, 0});
         }},
        {"shape 7 both heights 0",
         [] {
             return FromShape(7, {2, 0, 0, 0});
         }},
        {"shape 7 negative Height1",
         [] {
             return FromShape(7, {2, -1, 0.5, 0});
         }},
        {"shape 8 zero diameter",
         [] {
             return FromShape(8, {0, 0, 0, 0});
         }},
        {"shape 8 negative diameter",
         [] {
             return FromShape(8, {-4, 0, 0, 0});
         }},
        {"shape 9 zero length",
         [] {
             return FromShape(9, {0, 2, 0, 0});
         }},
        {"shape 9 NaN diameter",
         [=] {
             return FromShape(9, {1, nan, 0, 0});
         }},
        {"shape 10 zero height",
         [] {
             return FromShape(10, {1, 1, 0, 0});
         }},
        {"shape 10 negative width",
         [] {
             return FromShape(10, {1, -1, 1, 0});
         }},
        {"shape 11 negative length",
         [] {
             return FromShape(11, {-1, 2, 0, 0});
         }},
        {"shape 11 zero diameter",
         [] {
             return FromShape(11, {1, 0, 0, 0});
         }},
        {"shape 1 volume overflows",
         [] {
             return FromShape(1, {1e200, 1e200, 1e200, 0});
         }},
        {"shape 8 volume underflows",
         [] {
             return FromShape(8, {1e-120, 0, 0, 0});
         }},
        {"drum zero diameter", [=] { return geom::LyingDrum(0, 1, hemi, hemi); }},
        {"drum negative length", [=] { return geom::LyingDrum(1, -1, hemi, hemi); }},
        {"drum flat ends no length", [=] { return geom::LyingDrum(1, 0, flat, flat); }},
        {"drum spherical head deeper than D/2",
         [=] {
             return geom::LyingDrum(2, 1, {HeadKind::Spherical, 1.2}, flat);
         }},
        {"drum negative conical depth",
         [=] {
             return geom::LyingDrum(2, 1, flat, {HeadKind::Conical, -0.1});
         }},
        {"drum NaN ellipsoidal depth",
         [=] {
             return geom::LyingDrum(2, 1, {HeadKind::Ellipsoidal, nan}, flat);
         }},
        {"drum torispherical k = 0",
         [=] {
             return geom::LyingDrum(2, 1, {HeadKind::Torispherical, 0, 1, 0}, flat);
         }},
        {"drum torispherical k = 0.5",
         [=] {
             return geom::LyingDrum(2, 1, {HeadKind::Torispherical, 0, 1, 0.5}, flat);
         }},
        {"drum torispherical f < 0.5",
         [=] {
             return geom::LyingDrum(2, 1, {HeadKind::Torispherical, 0, 0.49, 0.1}, flat);
         }},
        {"drum torispherical infinite f",
         [=] {
             return geom::LyingDrum(2, 1, flat, {HeadKind::Torispherical, 0, inf, 0.1});
         }},
        {"drum unknown head kind",
         [=] { return geom::LyingDrum(2, 1, {static_cast<HeadKind>(99)}, flat); }},
        {"standing NaN diameter", [=] { return geom::StandingVessel(nan, 1, flat, flat); }},
        {"standing negative height", [=] { return geom::StandingVessel(1, -1, hemi, hemi); }},
        {"standing flat ends no height", [=] { return geom::StandingVessel(1, 0, flat, flat); }},
        {"standing torispherical k negative",
         [=] {
             return geom::StandingVessel(2, 1, {HeadKind::Torispherical, 0, 1, -0.1}, flat);
         }},
        {"standing negative ellipsoidal depth",
         [=] {
             return geom::StandingVessel(2, 1, flat, {HeadKind::Ellipsoidal, -1});
         }},
        {"standing spherical head deeper than D/2",
         [=] {
             return geom::StandingVessel(2, 1, {HeadKind::Spherical, 1.5}, flat);
         }},
        {"standing too large", [=] { return geom::StandingVessel(1e300, 1e300, hemi, hemi); }},
    };
    for (const auto& c : cases) {
        geom::Built built;
        EXPECT_NO_THROW(built = c.build()) << c.what;
        const auto* none = std::get_if<geom::NoVessel>(&built);
        ASSERT_NE(none, nullptr) << c.what << " built a vessel";
        EXPECT_FALSE(none->reason.empty()) << c.what;
        EXPECT_EQ(none->reason.back(), '.') << c.what << ": " << none->reason;
    }
}

// The edges of the valid domains are vessels.
TEST(NoVessel, EdgesOfTheDomainAreVessels) {
    const Head flat{};
    const geom::Built edges[] = {
        geom::FromShape(7, {2, 1, 1, 0}),  // a hemispherical dish
        geom::FromShape(7, {2, 1, 0, 0}),  // a flat dish
        geom::FromShape(6, {2, 1, 0, 0}),  // a slope over the whole height
        geom::FromShape(6, {2, 1, 1, 0}),  // no slope
        geom::FromShape(11, {0, 2, 0, 0}),
        geom::LyingDrum(2, 0, {HeadKind::Conical, 0.3}, flat),
        geom::LyingDrum(2, 1, {HeadKind::Spherical, 1}, {HeadKind::Conical, 0}),
        geom::StandingVessel(2, 0, {HeadKind::Torispherical, 0, 0.5, 0.1}, flat),
        geom::StandingVessel(2, 1, {HeadKind::Torispherical, 0, 50, 0.499}, flat),
    };
    for (const auto& built : edges) {
        const auto* none = std::get_if<geom::NoVessel>(&built);
        EXPECT_EQ(none, nullptr) << (none ? none->reason : "");
    }
}

}  // namespace
