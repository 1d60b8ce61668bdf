// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's tank chart, run as a program: every row the engine's volume at its
// level, a chart of 10,000 rows, the inverse chart's levels holding their volumes again,
// and the command lines it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "geom/vessel.h"
#include "json_reader.h"
#include "run_companion.h"
#include "split.h"

namespace {

using clitest::Companion;
using jsontest::Number;
using jsontest::Value;

// A lying drum D 2 m, L 6 m with 2:1 heads: its engine and its options.
const std::vector<std::string> kDrum{"--vessel=drum", "--diameter=2", "--length=6", "--heads=2:1"};
std::unique_ptr<geom::Vessel> Drum() {
    return std::move(std::get<std::unique_ptr<geom::Vessel>>(geom::LyingDrum(
        2, 6, {geom::HeadKind::SemiEllipsoidal21}, {geom::HeadKind::SemiEllipsoidal21})));
}

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& vessel) {
    options.insert(options.end(), vessel.begin(), vessel.end());
    return options;
}

// Every 0.2 mm of a 2 m drum: 10,001 rows, each at the multiple of the step nearest its
// decimal, each the engine's volume there in litres, the last the full drum; with a
// density, each row's mass.
TEST(CompanionChart, EveryRowIsTheVolumeAtItsLevel) {
    const auto drum = Drum();
    const auto run = Companion(With({"--chart", "--format=json", "--unit=m", "--step=0.0002",
                                     "--volume-unit=L", "--density=850"},
                                    kDrum));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Value chart = jsontest::Parse(run.out);
    const auto& rows = chart["rows"].items;
    ASSERT_EQ(rows.size(), 10001u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double level = Number(rows[i]["level"]);
        ASSERT_EQ(level, static_cast<double>(i) / 5000) << i;
        const double litres = drum->VolumeAt(level) * 1000;
        ASSERT_NEAR(Number(rows[i]["volume"]), litres, 1e-12 * drum->TotalVolume() * 1000) << i;
        ASSERT_NEAR(Number(rows[i]["mass"]), litres / 1000 * 850, 1e-9 * 850) << i;
    }
    EXPECT_EQ(Number(rows.back()["level"]), 2);
    EXPECT_EQ(chart["volumeUnit"].text, "L");
    EXPECT_EQ(chart["massUnit"].text, "kg");

    // A step that does not divide the height: the full level closes the chart.
    const auto eighths = Companion(With({"--chart", "--format=csv", "--step=3/8"}, kDrum));
    ASSERT_EQ(eighths.exitCode, 0) << eighths.err;
    const auto lines = testsupport::Split(eighths.out, "\r\n");
    ASSERT_EQ(lines.size(), 9u) << eighths.out;  // header, 0 to 1.875 by 3/8, 2, ""
    EXPECT_EQ(lines[0], "Level,Volume");
    EXPECT_EQ(lines[6].substr(0, 6), "1.875,");
    EXPECT_EQ(lines[7].substr(0, 2), "2,");
}

// Every 100 L of the drum: each level holds its volume again to 1e-9 relative.
TEST(CompanionChart, InverseLevelsHoldTheirVolumes) {
    const auto drum = Drum();
    const auto run = Companion(With({"--chart", "--inverse", "--format=json", "--unit=m",
                                     "--volume-step=100", "--volume-unit=L"},
                                    kDrum));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Value chart = jsontest::Parse(run.out);
    const auto& rows = chart["rows"].items;
    const double total = drum->TotalVolume() * 1000;
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(total / 100) + 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double litres = Number(rows[i]["volume"]);
        EXPECT_DOUBLE_EQ(litres, i + 1 < rows.size() ? 100.0 * i : total) << i;
        const double back = drum->VolumeAt(Number(rows[i]["level"])) * 1000;
        EXPECT_NEAR(back, litres, 1e-9 * std::max(litres, 1.0)) << i;
    }
}

TEST(CompanionChart, RefusesWhatMakesNoChart) {
    const struct {
        std::vector<std::string> options;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"--chart"}, 64, "--chart needs --step"},
        {{"--chart", "--inverse", "--step=1"}, 64, "--inverse needs --volume-step"},
        {{"--chart", "--step=0"}, 64, "--step must be a number above 0"},
        {{"--chart", "--step=1/0"}, 64, "--step must be a number above 0"},
        {{"--chart", "--step=1", "--volume-unit=L"}, 64, "need --unit"},
        {{"--chart", "--step=1", "--volume-unit=kg", "--unit=m"}, 64, "--volume-unit must be"},
        {{"--chart", "--step=1", "--points=3"}, 64, "unknown option --points for --chart"},
        {{"--chart", "--device", "--step=1"},
         64,
         "--chart makes no table of --device or --measured"},
        {{"--chart", "--step=0.000001"}, 1, "a chart holds at most 1000000"},
    };
    for (const auto& c : cases) {
        const auto run = Companion(With(c.options, kDrum));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
