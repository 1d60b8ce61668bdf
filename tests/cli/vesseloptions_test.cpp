// SPDX-License-Identifier: GPL-3.0-or-later
// The options that describe a lying drum or a standing vessel: what they accept, how
// they refuse, and that the vessel they build holds the published volumes.
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <string_view>
#include <vector>

#include "cli/vesseloptions.h"

namespace {

using cli::VesselKind;
using geom::HeadKind;

// The options taken one by one; the vessel they describe, or the usage error.
std::variant<cli::VesselSpec, std::string> Spec(const std::vector<std::string_view>& args) {
    cli::VesselOptions options;
    for (std::string_view arg : args) EXPECT_TRUE(options.Take(arg)) << arg;
    EXPECT_TRUE(options.Given());
    return options.Spec();
}

TEST(VesselOptions, NumbersAreDecimalWithAPoint) {
    const struct {
        const char* text;
        double value;
    } good[] = {{"1", 1}, {"+1.5", 1.5}, {"-2e3", -2000}, {".5", 0.5}, {"5.", 5}, {"1E-2", 0.01}};
    for (const auto& g : good) {
        const auto v = cli::ParseOptionNumber(g.text);
        ASSERT_TRUE(v) << g.text;
        EXPECT_EQ(*v, g.value) << g.text;
    }
    for (const char* bad :
         {"", "1,5", "1e", "inf", "nan", "0x10", " 1", "1 ", "+-1", "++1", "--1", "1.5.2", "1m"}) {
        EXPECT_FALSE(cli::ParseOptionNumber(bad)) << bad;
    }
    // Numbers beyond the range of a double are numbers still: too large an infinity of
    // their sign (told as an overflow), too small the nearest double that is not 0.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } beyond[] = {{"1e999", inf},     {"-1e999", -inf},   {"1e-400", tiny},
                  {"-1e-400", -tiny}, {"1e-310", 1e-310}, {"+1e5000", inf}};
    for (const auto& b : beyond) {
        const auto v = cli::ParseOptionNumber(b.text);
        ASSERT_TRUE(v) << b.text;
        EXPECT_EQ(*v, b.value) << b.text;
    }
    const auto list = cli::ParseNumberList("0,1.5,+3");
    ASSERT_TRUE(std::holds_alternative<std::vector<double>>(list));
    EXPECT_EQ(std::get<std::vector<double>>(list), (std::vector<double>{0, 1.5, 3}));
    EXPECT_EQ(std::get<std::string>(cli::ParseNumberList("1,,2")), "entry 2, '', is not a number");
    EXPECT_EQ(std::get<std::string>(cli::ParseNumberList("1;2")),
              "entry 1, '1;2', is not a number");
}

TEST(VesselOptions, DescribeDrumsAndStandingVessels) {
    {
        const auto s = Spec({"--vessel=drum", "--diameter=2", "--length=5", "--heads=2:1"});
        const auto& spec = std::get<cli::VesselSpec>(s);
        EXPECT_EQ(spec.kind, VesselKind::Drum);
        EXPECT_EQ(spec.diameter, 2);
        EXPECT_EQ(spec.straight, 5);
        EXPECT_EQ(spec.first.kind, HeadKind::SemiEllipsoidal21);
        EXPECT_EQ(spec.second.kind, HeadKind::SemiEllipsoidal21);
    }
    {
        const auto s = Spec({"--heads=conical,ellipsoidal", "--depth=0.4", "--length=3",
                             "--diameter=1.5", "--vessel=Drum"});
        const auto& spec = std::get<cli::VesselSpec>(s);
        EXPECT_EQ(spec.first.kind, HeadKind::Conical);
        EXPECT_EQ(spec.first.depth, 0.4);
        EXPECT_EQ(spec.second.kind, HeadKind::Ellipsoidal);
        EXPECT_EQ(spec.second.depth, 0.4);
    }
    {
        // Heads not named are flat.
        const auto s = Spec({"--vessel=drum", "--diameter=2", "--length=5"});
        EXPECT_EQ(std::get<cli::VesselSpec>(s).first.kind, HeadKind::Flat);
        EXPECT_EQ(std::get<cli::VesselSpec>(s).second.kind, HeadKind::Flat);
    }
    {
        const auto s = Spec({"--vessel=standing", "--diameter=3", "--height=4", "--bottom=conical",
                             "--depth-bottom=1", "--top=torispherical", "--f=0.9", "--k=0.2"});
        const auto& spec = std::get<cli::VesselSpec>(s);
        EXPECT_EQ(spec.kind, VesselKind::Standing);
        EXPECT_EQ(spec.straight, 4);
        EXPECT_EQ(spec.first.kind, HeadKind::Conical);
        EXPECT_EQ(spec.first.depth, 1);
        EXPECT_EQ(spec.second.kind, HeadKind::Torispherical);
        EXPECT_EQ(spec.second.f, 0.9);
        EXPECT_EQ(spec.second.k, 0.2);
    }
    {
        // --depth serves a standing vessel's heads where their own depth is not given.
        const auto s =
            Spec({"--vessel=standing", "--diameter=3", "--height=4", "--bottom=spherical",
                  "--top=ellipsoidal", "--depth=0.5", "--depth-top=0.7"});
        const auto& spec = std::get<cli::VesselSpec>(s);
        EXPECT_EQ(spec.first.depth, 0.5);
        EXPECT_EQ(spec.second.depth, 0.7);
    }
}

TEST(VesselOptions, RefusesWithAReason) {
    const struct {
        std::vector<std::string_view> args;
        const char* error;
    } cases[] = {
        {{"--diameter=2", "--length=5"}, "--vessel=drum or --vessel=standing is missing"},
        {{"--vessel=lying", "--diameter=2", "--length=5"},
         "--vessel: 'lying' is neither drum nor standing"},
        {{"--vessel=drum", "--length=5"}, "--diameter is missing"},
        {{"--vessel=drum", "--diameter=2"}, "--length is missing (the straight length)"},
        {{"--vessel=standing", "--diameter=2"}, "--height is missing (the straight height)"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--diameter=3"},
         "--diameter is given twice"},
        {{"--vessel=drum", "--diameter=2,5", "--length=5"}, "--diameter: '2,5' is not a number"},
        {{"--vessel=drum", "--diameter", "--length=5"}, "--diameter needs a value: --diameter=..."},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--heads=dished"},
         "--heads: 'dished' is no head kind; the kinds are flat, hemispherical, 2:1, "
         "ellipsoidal, conical, spherical, din28011, din28013, asme-fd or torispherical"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--heads=flat,flat,flat"},
         "--heads: a drum has two heads, 'flat,flat,flat' names more"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--height=3"},
         "--height is an option of a standing vessel, not of a lying drum"},
        {{"--vessel=standing", "--diameter=2", "--height=5", "--heads=2:1"},
         "--heads is an option of a lying drum, not of a standing vessel"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--heads=conical"},
         "--depth-left (or --depth) is missing: the conical left head needs its depth"},
        {{"--vessel=standing", "--diameter=2", "--height=5", "--top=ellipsoidal"},
         "--depth-top (or --depth) is missing: the ellipsoidal top needs its depth"},
        {{"--vessel=standing", "--diameter=2", "--height=5", "--bottom=2:1", "--depth-bottom=1"},
         "--depth-bottom is given, but the 2:1 bottom takes no depth"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--depth=1"},
         "--depth is given, but no head takes it (only ellipsoidal, conical and spherical heads "
         "do)"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--heads=torispherical", "--f=1"},
         "--k is missing: a torispherical head needs its dish radius --f and knuckle radius --k, "
         "as multiples of the diameter"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--heads=conical,flat", "--depth-left=1",
          "--depth-right=1"},
         "--depth-right is given, but the flat right head takes no depth"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--heads=flat,torispherical",
          "--f-left=1"},
         "--f-left is given, but that head is not torispherical with radii typed"},
        {{"--vessel=standing", "--diameter=2", "--height=5", "--depth-left=1"},
         "--depth-left is an option of a lying drum, not of a standing vessel"},
        {{"--vessel=standing", "--diameter=2", "--height=5", "--top=concave-conical"},
         "--top: only a standing vessel's bottom can be concave, not 'concave-conical'"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--heads=concave-conical"},
         "--heads: only a standing vessel's bottom can be concave, not 'concave-conical'"},
        {{"--vessel=drum", "--diameter=2", "--length=5", "--heads=din28011", "--k=0.1"},
         "--k is given, but no head is torispherical (din28011, din28013 and asme-fd have their "
         "radii built in)"},
    };
    for (const auto& c : cases) {
        const auto s = Spec(c.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(s)) << c.error;
        EXPECT_EQ(std::get<std::string>(s), c.error);
    }
    cli::VesselOptions options;
    EXPECT_FALSE(options.Take("--format=json"));
    EXPECT_FALSE(options.Take("--levels=1,2"));
    EXPECT_FALSE(options.Take("3"));
    EXPECT_FALSE(options.Given());
}

// Volumes from the options' vessels against the published reference values for drums
// and standing vessels (inches, US gallons of 231 cubic inches).
TEST(VesselOptions, BuildsVesselsWithThePublishedVolumes) {
    constexpr double kGallon = 231;
    const struct {
        std::vector<std::string_view> args;
        double level;
        double gallons;
    } cases[] = {
        {{"--vessel=drum", "--diameter=108", "--length=156", "--heads=ellipsoidal", "--depth=42"},
         36,
         2380.9565415578145},
        {{"--vessel=drum", "--diameter=108", "--length=156", "--heads=conical", "--depth=42"},
         84,
         6180.540773905826},
        {{"--vessel=drum", "--diameter=108", "--length=156", "--heads=spherical,spherical",
          "--depth=42"},
         54,
         4094.025626387197},
        {{"--vessel=drum", "--diameter=108", "--length=156", "--heads=asme-fd"},
         108,
         7069.994662924554},
        {{"--vessel=standing", "--diameter=132", "--height=300", "--bottom=conical",
          "--depth-bottom=33"},
         60,
         2251.175535772343},
        {{"--vessel=standing", "--diameter=132", "--height=300", "--bottom=ellipsoidal",
          "--depth=33"},
         24,
         783.3581681678445},
        {{"--vessel=standing", "--diameter=132", "--height=300", "--bottom=torispherical", "--f=1",
          "--k=0.06"},
         132,
         7302.146666890221},
        // Concave bottoms, dished 33 upward into a shell of 113.
        {{"--vessel=standing", "--diameter=113", "--height=113", "--bottom=concave-conical",
          "--depth-bottom=33"},
         15,
         251.15825565795188},
        {{"--vessel=standing", "--diameter=113", "--height=113", "--bottom=concave-torispherical",
          "--f=0.71", "--k=0.081"},
         50,
         1468.762358198084},
    };
    for (const auto& c : cases) {
        const auto s = Spec(c.args);
        ASSERT_TRUE(std::holds_alternative<cli::VesselSpec>(s)) << std::get<std::string>(s);
        const geom::Built built = cli::BuildVessel(std::get<cli::VesselSpec>(s));
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<geom::Vessel>>(built))
            << std::get<geom::NoVessel>(built).reason;
        const auto& vessel = *std::get<std::unique_ptr<geom::Vessel>>(built);
        EXPECT_NEAR(vessel.VolumeAt(c.level) / kGallon, c.gallons, c.gallons * 1e-9)
            << c.args[3] << " at " << c.level;
    }
    // A drum whose ends differ in kind, depth and radii: each end as the published drum with
    // two such ends holds half of it.
    const auto mixed = Spec({"--vessel=drum", "--diameter=108", "--length=156",
                             "--heads=ellipsoidal,torispherical", "--depth-left=42", "--f-right=1",
                             "--k-right=0.06"});
    ASSERT_TRUE(std::holds_alternative<cli::VesselSpec>(mixed)) << std::get<std::string>(mixed);
    const auto& ends = std::get<cli::VesselSpec>(mixed);
    EXPECT_EQ(ends.first.depth, 42);
    EXPECT_EQ(ends.second.f, 1);
    EXPECT_EQ(ends.second.k, 0.06);
    const auto drum = cli::BuildVessel(ends);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<geom::Vessel>>(drum));
    EXPECT_NEAR(std::get<std::unique_ptr<geom::Vessel>>(drum)->VolumeAt(36) / kGallon,
                (2380.9565415578145 + 2028.626670842139) / 2, 1e-9 * 2200);
    // A head the diameter cannot take describes no vessel.
    const auto s =
        Spec({"--vessel=drum", "--diameter=2", "--length=5", "--heads=spherical", "--depth=1.5"});
    EXPECT_TRUE(
        std::holds_alternative<geom::NoVessel>(cli::BuildVessel(std::get<cli::VesselSpec>(s))));
}

}  // namespace
