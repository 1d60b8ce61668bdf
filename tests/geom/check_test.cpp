// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a 21-point set-point table against the vessel's true curve: differences,
// verdicts and their thresholds, notes on what a transmitter refuses, and the error of
// the transmitter's straight lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geom/check.h"
#include "test_vessels.h"

namespace {

using geom::CheckReport;
using geom::NoteKind;
using geom::SetPointTable;
using geom::Verdict;

// A sphere of diameter 2 and its share at level fraction x, 100 x^2 (3 - 2x).
geom::Built Sphere() { return std::make_unique<testvessels::Sphere>(2); }
double SphereShare(double x) { return 100 * x * x * (3 - 2 * x); }

// The sphere's exact set points at steps of 5 % of the level.
SetPointTable ExactSphereTable() {
    SetPointTable table;
    for (int i = 0; i <= 20; ++i) {
        table.levels[i] = 0.1 * i;
        table.percents[i] = SphereShare(i / 20.0);
    }
    table.percents[20] = 100;
    return table;
}

TEST(SetPointCheck, ExactTableAgrees) {
    const CheckReport report = geom::CheckSetPoints(Sphere(), ExactSphereTable());
    ASSERT_TRUE(report.comparison);
    const auto& c = *report.comparison;
    EXPECT_EQ(c.verdict, Verdict::Agrees);
    EXPECT_LT(c.largest, 1e-12);
    EXPECT_TRUE(report.notes.empty());
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(c.points[i].point, i);
        EXPECT_NEAR(c.points[i].exact, SphereShare(i / 20.0), 1e-12);
    }
    // Straight lines through a sphere's 21 exact points stray up to 0.178 points.
    EXPECT_NEAR(c.transmitter.points, 0.178, 0.0005);
    EXPECT_EQ(geom::VerdictText(c.verdict, c.largest),
              "the vessel's true table agrees within 0.1 point");
}

TEST(SetPointCheck, OffsetsGiveTheLargestDifferenceAndVerdict) {
    struct Case {
        std::vector<std::pair<int, double>> offsets;  // point, points added
        double largest;
        int point;
        Verdict verdict;
        std::string text;
    };
    const Case cases[] = {
        {{{3, 0.05}, {9, -0.08}},
         0.08,
         9,
         Verdict::Agrees,
         "the vessel's true table agrees within 0.1 point"},
        {{{4, 0.5}, {15, 0.3}},
         0.5,
         4,
         Verdict::Minor,
         "the vessel's true table differs by up to 0.50 points, within 1 point"},
        {{{7, 2.5}, {12, -3.125}},
         3.125,
         12,
         Verdict::Differs,
         "the vessel's true table differs by up to 3.13 points: use an exact table for the "
         "transmitter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetPointTable table = ExactSphereTable();
        for (auto [point, offset] : c.offsets) table.percents[point] += offset;
        const CheckReport report = geom::CheckSetPoints(Sphere(), table);
        ASSERT_TRUE(report.comparison);
        const auto& cmp = *report.comparison;
        EXPECT_NEAR(cmp.largest, c.largest, 1e-9);
        EXPECT_EQ(cmp.largestPoint, c.point);
        EXPECT_EQ(cmp.verdict, c.verdict);
        EXPECT_EQ(geom::VerdictText(cmp.verdict, cmp.largest), c.text);
        for (auto [point, offset] : c.offsets) {
            EXPECT_NEAR(cmp.points[point].difference, offset, 1e-9);
            EXPECT_NEAR(cmp.points[point].setPoint - cmp.points[point].exact, offset, 1e-9);
        }
    }
}

TEST(SetPointCheck, VerdictThresholdsSitAtATenthAndOnePoint) {
    const struct {
        double largest;
        Verdict verdict;
    } cases[] = {{0, Verdict::Agrees}, {0.1, Verdict::Agrees},        {0.1000001, Verdict::Minor},
                 {1, Verdict::Minor},  {1.0000001, Verdict::Differs}, {40, Verdict::Differs}};
    for (const auto& c : cases) EXPECT_EQ(geom::VerdictFor(c.largest), c.verdict) << c.largest;
}

// On a box the true curve is a straight line, so the transmitter's worst miss is the
// largest miss at a point: lines between points can only be as far off as their ends.
TEST(SetPointCheck, TransmitterErrorOnAStraightCurveIsTheWorstPoint) {
    geom::Built box = std::make_unique<testvessels::OverPoint>(6, 4, 0);
    SetPointTable table;
    for (int i = 0; i <= 20; ++i) {
        table.levels[i] = 0.2 * i;
        table.percents[i] = 5.0 * i;
    }
    table.percents[10] += 0.7;
    const CheckReport report = geom::CheckSetPoints(box, table);
    ASSERT_TRUE(report.comparison);
    EXPECT_NEAR(report.comparison->transmitter.points, 0.7, 1e-12);
    EXPECT_NEAR(report.comparison->transmitter.level, 2.0, 1e-12);
}

TEST(SetPointCheck, NotesWhatATransmitterRefuses) {
    // A lying cylinder's legacy-style table: flat from step 12 to 13, 99.9811 at the top.
    SetPointTable table;
    for (int i = 0; i <= 20; ++i) {
        table.levels[i] = 0.1 * i;
        table.percents[i] = testvessels::Segment(1, 0.1 * i) / testvessels::pi * 100;
    }
    table.percents[13] = table.percents[12];
    table.percents[15] = table.percents[14] - 1;  // falls too, but later
    table.percents[20] = 99.9811;
    const CheckReport report =
        geom::CheckSetPoints(std::make_unique<testvessels::LyingCylinder>(2, 5), table);
    ASSERT_EQ(report.notes.size(), 2u);
    EXPECT_EQ(report.notes[0].kind, NoteKind::NotRising);
    EXPECT_EQ(report.notes[0].point, 13);
    EXPECT_EQ(report.notes[1].kind, NoteKind::LastNot100);
    EXPECT_EQ(report.notes[1].value, 99.9811);
    EXPECT_EQ(geom::NoteText(report.notes[1]),
              "the last point is 99.9811, not 100: a transmitter expects the full vessel there");
    EXPECT_NE(geom::NoteText(report.notes[0]).find("point 13"), std::string::npos)
        << geom::NoteText(report.notes[0]);
    ASSERT_TRUE(report.comparison);
    // The step that falls misses most; the flat one next.
    auto exact = [](double h) { return testvessels::Segment(1, h) / testvessels::pi * 100; };
    EXPECT_NEAR(report.comparison->largest, exact(1.5) - table.percents[15], 1e-9);
    EXPECT_EQ(report.comparison->largestPoint, 15);
    EXPECT_NEAR(report.comparison->points[13].difference, table.percents[12] - exact(1.3), 1e-9);
    EXPECT_NEAR(report.comparison->points[20].difference, 99.9811 - 100, 1e-9);
}

TEST(SetPointCheck, NoVesselStillNotesTheTable) {
    SetPointTable table = ExactSphereTable();
    table.percents[20] = 99.5;
    const CheckReport report =
        geom::CheckSetPoints(geom::Refusal(geom::NoVesselKind::DishTooDeep), table);
    EXPECT_FALSE(report.comparison);
    EXPECT_EQ(report.noVessel.kind, geom::NoVesselKind::DishTooDeep);
    EXPECT_EQ(report.noVessel.reason,
              "Height2, the depth of the dished bottom, cannot be more than half the Diameter.");
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_EQ(report.notes[0].kind, NoteKind::LastNot100);
    EXPECT_EQ(report.notes[0].value, 99.5);
}

}  // namespace
