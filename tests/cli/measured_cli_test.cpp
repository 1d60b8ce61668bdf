// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's measured calibration, run as a program: a certificate in millimetres and
// litres fitted back to the drum it was made from, the reading's zero offset found; a
// transmitter table made from the fit or from the pairs, saying which; files and command
// lines it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "geom/vessel.h"
#include "json_reader.h"
#include "run_companion.h"

namespace {

using clitest::Companion;
using jsontest::Number;
using jsontest::Value;

// A certificate of 30 meterings of a drum D 2 m, L 6 m with 2:1 heads: levels in mm read
// 30 mm low, volumes in litres with a decimal comma and 2 L of noise, semicolons between.
std::string Certificate() {
    const auto built = geom::LyingDrum(2, 6, {geom::HeadKind::SemiEllipsoidal21},
                                       {geom::HeadKind::SemiEllipsoidal21});
    const auto& drum = *std::get<std::unique_ptr<geom::Vessel>>(built);
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0, 2);
    std::string text = "Level (mm);Volume (L)\n";
    for (int i = 1; i <= 30; ++i) {
        const double level = 2.0 * i / 31;
        std::string row = std::to_string(level * 1000 - 30) + ";" +
                          std::to_string(drum.VolumeAt(level) * 1000 + noise(random)) + "\n";
        for (char& c : row) {
            if (c == '.') c = ',';
        }
        text += row;
    }
    return text;
}

std::string Write(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

const std::vector<std::string> kGuess{"--vessel=drum", "--diameter=2.3", "--length=5.4",
                                      "--heads=2:1", "--unit=m"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CompanionMeasured, FitsTheDrumAndItsZeroOffset) {
    const std::string file = Write("ostrelix-certificate.csv", Certificate());
    const auto run = Companion(With({"--measured=" + file, "--fit", "--format=json"}, kGuess));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Value answer = jsontest::Parse(run.out);
    const Value& fit = answer["fit"];
    const struct {
        const char* name;
        double truth;
    } quantities[] = {{"diameter", 2}, {"length", 6}, {"zeroOffset", 0.03}};
    for (const auto& q : quantities) {
        const double value = Number(fit[q.name]["value"]);
        const double error = Number(fit[q.name]["standardError"]);
        EXPECT_GT(error, 0) << q.name;
        EXPECT_LT(std::fabs(value - q.truth), 3 * error) << q.name << " " << value;
    }
    // Residuals against the fitted vessel: litres of noise, in m³; no pair flagged.
    const auto& pairs = answer["pairs"].items;
    ASSERT_EQ(pairs.size(), 30u);
    for (const Value& pair : pairs) {
        EXPECT_LT(std::fabs(Number(pair["residual"])), 0.01);
        EXPECT_TRUE(pair["flags"].items.empty());
    }
    // The first level, 34.516129 mm as written, in metres.
    EXPECT_NEAR(Number(pairs[0]["level"]), 0.034516129, 1e-12);
}

TEST(CompanionMeasured, MakesTheDeviceTableFromTheFitOrThePairs) {
    const std::string file = Write("ostrelix-certificate.csv", Certificate());
    for (const bool fromFit : {true, false}) {
        SCOPED_TRACE(fromFit ? "fit" : "measured");
        std::vector<std::string> args =
            With({"--measured=" + file, "--device", "--points=11", "--format=json"}, kGuess);
        if (fromFit) args.push_back("--fit");
        const auto run = Companion(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Value table = jsontest::Parse(run.out);
        EXPECT_EQ(table["madeFrom"].text, fromFit ? "fit" : "measured");
        const auto& rows = table["rows"].items;
        ASSERT_EQ(rows.size(), 11u);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GT(Number(rows[i]["volumePercent"]), Number(rows[i - 1]["volumePercent"]));
        }
    }
}

TEST(CompanionMeasured, RefusesWhatItCannotRead) {
    const std::string file = Write("ostrelix-certificate.csv", Certificate());
    const std::string text = Write("ostrelix-text.csv", "level,volume\n0.1,1\n0.2,two\n0.3,3\n");
    const std::string two = Write("ostrelix-two.csv", "0.1,1\n0.2,2\n");
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"--measured=" + file, "--fit", "--unit=m"}, 64, "--fit needs the vessel options"},
        {{"--measured=" + file, "--from=fit", "--unit=m"}, 64, "--from=fit needs --fit"},
        {{"--measured=/nonexistent/pairs.csv"}, 74, "cannot read the file"},
        {{"--measured=" + text}, 1, "Row 3, column 2: 'two' is not a number."},
        {{"--measured=" + two}, 1, "The file holds 2 pairs; at least 3 are needed."},
        {{"--measured=" + file}, 1, "the vessel's length unit must be named"},
    };
    for (const auto& c : cases) {
        const auto run = Companion(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
