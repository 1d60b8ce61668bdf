// SPDX-License-Identifier: GPL-3.0-or-later
// The table of head kinds: the words the companion and the user's settings use, what each
// kind takes, the published depths of the standard torispherical heads, and the outline
// the vessel's picture is drawn from.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geom/headkinds.h"

namespace {

using geom::HeadKind;

TEST(HeadKinds, WordsAndInputs) {
    const struct {
        const char* word;
        HeadKind kind;
        bool depth, radii;
    } kinds[] = {{"flat", HeadKind::Flat, false, false},
                 {"hemispherical", HeadKind::Hemispherical, false, false},
                 {"2:1", HeadKind::SemiEllipsoidal21, false, false},
                 {"ellipsoidal", HeadKind::Ellipsoidal, true, false},
                 {"conical", HeadKind::Conical, true, false},
                 {"spherical", HeadKind::Spherical, true, false},
                 {"din28011", HeadKind::Din28011, false, false},
                 {"din28013", HeadKind::Din28013, false, false},
                 {"asme-fd", HeadKind::AsmeFlangedDished, false, false},
                 {"torispherical", HeadKind::Torispherical, false, true}};
    ASSERT_EQ(std::size(kinds), geom::kHeadKindCount);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.word);
        EXPECT_EQ(geom::HeadKindFromWord(k.word), k.kind);
        EXPECT_EQ(std::string(geom::Facts(k.kind).word), k.word);
        EXPECT_EQ(geom::TakesDepth(k.kind), k.depth);
        EXPECT_EQ(geom::TakesRadii(k.kind), k.radii);
    }
    EXPECT_EQ(geom::HeadKindFromWord("ASME-FD"), HeadKind::AsmeFlangedDished);
    EXPECT_FALSE(geom::HeadKindFromWord("2:1 "));
    EXPECT_FALSE(geom::HeadKindFromWord("dished"));
}

// The standard torispherical rows give the published depths: 0.1938 D (DIN 28011),
// 0.2545 D (DIN 28013), and 18.288462280484797 for ASME F&D on D = 108.
TEST(HeadKinds, StandardTorisphericalDepths) {
    EXPECT_NEAR(geom::HeadDepth({HeadKind::Din28011}, 1), 0.1938, 5e-5);
    EXPECT_NEAR(geom::HeadDepth({HeadKind::Din28013}, 1), 0.2545, 5e-5);
    EXPECT_NEAR(geom::HeadDepth({HeadKind::AsmeFlangedDished}, 108), 18.288462280484797, 1e-12);
}

// The outline is the solid's own profile: a hemisphere's points lie on its circle, a
// cone's on its slant, a torispherical head's reach the published depth on the axis.
TEST(HeadKinds, OutlinesFollowTheSolids) {
    const double d = 2;
    const auto hemisphere = geom::HeadOutline({HeadKind::Hemispherical}, d);
    ASSERT_EQ(hemisphere.size(), 41u);
    for (const auto& p : hemisphere) EXPECT_NEAR(p.z * p.z + p.r * p.r, 1.0, 1e-12);
    const auto cone = geom::HeadOutline({HeadKind::Conical, 0.5}, d);
    ASSERT_FALSE(cone.empty());
    for (const auto& p : cone) EXPECT_NEAR(p.r, 1.0 - p.z / 0.5, 1e-12);
    const auto asme = geom::HeadOutline({HeadKind::AsmeFlangedDished}, 108);
    EXPECT_NEAR(asme.back().z, 18.288462280484797, 1e-9);
    EXPECT_NEAR(asme.back().r, 0, 1e-6);
    EXPECT_NEAR(asme.front().r, 54, 1e-12);
    EXPECT_TRUE(geom::HeadOutline({HeadKind::Flat}, d).empty());
    EXPECT_TRUE(geom::HeadOutline({HeadKind::Spherical, 3}, d).empty()) << "deeper than D/2";
}

}  // namespace
