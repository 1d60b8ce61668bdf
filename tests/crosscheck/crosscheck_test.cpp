// SPDX-License-Identifier: GPL-3.0-or-later
// Computed set-point tables against the true geometry of their vessels: the shapes whose
// formulas are exact agree, the elliptical cylinder's true table is the circular one, the
// worked examples miss by the amounts their closed forms give, and the notes of the
// formulas' own reading tell the truth about the table's numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "calc/computation.h"
#include "calc/setpoints.h"
#include "crosscheck/comparison.h"
#include "crosscheck/crosscheck.h"
#include "split.h"

using testsupport::Split;

namespace {

using crosscheck::Culprit;
using crosscheck::ReadingNoteKind;
using Texts = std::array<const char*, 4>;

calc::TableResult Table(int shape, const Texts& t) {
    calc::Computation c = calc::Compute(shape, {t[0], t[1], t[2], t[3]}, ".");
    const auto* table = std::get_if<calc::TableResult>(&c);
    EXPECT_NE(table, nullptr) << "shape " << shape << " did not compute";
    return table ? *table : calc::TableResult{};
}

std::string Describe(int shape, const Texts& t) {
    return "shape " + std::to_string(shape) + " (" + t[0] + ", " + t[1] + ", " + t[2] + ", " +
           t[3] + ")";
}

// The filled share of a circle at level fraction x of its diameter, in %: the segment
// over the whole circle.
double CircleShare(double x) {
    const double c = 1 - 2 * x;
    return (std::acos(c) - c * std::sqrt(1 - c * c)) / std::numbers::pi * 100;
}

// Shapes 1, 2, 5 and 8 are read as the solids they are: their set points miss the true
// curve only by the rounding of the stored single values. The stored levels and
// percentages are the ones compared.
TEST(CrossCheck, ExactShapesAgreeWithinRounding) {
    const struct {
        int shape;
        Texts texts;
    } cases[] = {
        {1, {"2.5", "1.2", "3", "0"}},   {1, {"1", "1", "9.9", "7"}},
        {1, {"0.3", "0.4", "0.3", "0"}}, {1, {"4000", "2000", "0.001", "0"}},
        {2, {"3", "4", "0", "0"}},       {2, {"0.7", "12.25", "0", "0"}},
        {2, {"2e3", "7.3", "0", "0"}},   {5, {"3", "5", "1.5", "0"}},
        {5, {"3", "0", "2", "0"}},       {5, {"3", "2", "0", "0"}},
        {5, {"1.2", "0.1", "7.5", "0"}}, {5, {"10", "33", "0.25", "0"}},
        {8, {"4", "0", "0", "0"}},       {8, {"0.37", "0", "0", "0"}},
        {8, {"12345", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.shape, c.texts));
        const calc::TableResult table = Table(c.shape, c.texts);
        const geom::CheckReport report = crosscheck::CheckTable(table);
        ASSERT_TRUE(report.comparison) << report.noVessel.reason;
        const geom::Comparison& cmp = *report.comparison;
        EXPECT_LE(cmp.largest, 1e-4);
        EXPECT_EQ(cmp.verdict, geom::Verdict::Agrees);
        EXPECT_TRUE(report.notes.empty());
        for (int i = 0; i < geom::kSetPoints; ++i) {
            EXPECT_EQ(cmp.points[i].level, table.level[i]);
            EXPECT_EQ(cmp.points[i].setPoint, table.percent[i]);
            EXPECT_LE(std::abs(cmp.points[i].difference), 1e-4) << "point " << i;
        }
    }
}

// Shape 10's true share is the circle's at the same fraction of the height: the same
// table as shape 9 with the height as diameter, whatever the width and the length. Its
// formulas (200 x^2, then 100 - 200 (1 - x)^2) miss that by 7.23 points at 30 % and 70 %.
TEST(CrossCheck, EllipticalCylinderHasTheCircularTable) {
    const char* lengths[] = {"10", "0.5"};
    const char* widths[] = {"2", "0.01", "7", "3000"};
    const char* heights[] = {"3", "0.2", "2", "45.5"};
    for (const char* length : lengths) {
        for (const char* width : widths) {
            for (const char* height : heights) {
                const Texts ellipse{length, width, height, "0"};
                const Texts circle{length, height, "0", "0"};
                SCOPED_TRACE(Describe(10, ellipse));
                const geom::CheckReport e = crosscheck::CheckTable(Table(10, ellipse));
                const geom::CheckReport c = crosscheck::CheckTable(Table(9, circle));
                ASSERT_TRUE(e.comparison && c.comparison);
                const double h = std::stod(height);
                for (int i = 0; i < geom::kSetPoints; ++i) {
                    const geom::PointCheck& p = e.comparison->points[i];
                    EXPECT_EQ(p.level, c.comparison->points[i].level);
                    EXPECT_NEAR(p.exact, c.comparison->points[i].exact, 1e-9) << "point " << i;
                    EXPECT_NEAR(p.exact, CircleShare(p.level / float(h)), 1e-9) << "point " << i;
                }
                EXPECT_NEAR(e.comparison->points[6].difference, 18 - CircleShare(0.3), 1e-5);
                EXPECT_NEAR(e.comparison->points[14].difference, 82 - CircleShare(0.7), 1e-5);
                EXPECT_NEAR(e.comparison->largest, CircleShare(0.3) - 18, 1e-5);
                EXPECT_EQ(e.comparison->verdict, geom::Verdict::Differs);
            }
        }
    }
}

// The worked examples of the eleven shapes. The largest differences and the steps where
// they lie were worked out from the vessels' closed forms, outside this program: the
// true share at each stored level (the level i x Hfull x 0.05 rounded to single) against
// the shape's formula at that level.
//   3: the wedge, L W h^2 / (2 H2) below H2; the formula grows linearly there, so the miss
//      h (1 - h) / 7 is the same at h = 0.4 and 0.6 (steps 2 and 3).
//   4: the pyramid, L W h^3 / (3 H2^2), against the formula's square: step 4 (h = 0.9).
//   6: the cylindrical wedge under a slope rising 3 across the diameter 3: step 7 (h = 1.4),
//      28 % against 10.8172 %.
//   7: the cap of a sphere of radius (R^2 + H2^2) / (2 H2) = 1.625: step 1 (h = 0.3).
//   9, 11: the formulas' 3.141 leave the full level at 99.981125 and 99.98335.
//   10: the circle's 25.2316 % at 30 % of the height against 18 %, and 74.7684 % against 82.
// The set points are stored singles (82 is 81.999992 at step 14): the differences hold to
// 1e-5.
TEST(CrossCheck, WorkedExamplesMissByTheirClosedForms) {
    const struct {
        int shape;
        Texts texts;
        std::vector<std::pair<int, double>> largest;  // steps and their differences
        geom::Verdict verdict;
    } cases[] = {
        {1, {"2.5", "1.2", "3", "0"}, {}, geom::Verdict::Agrees},
        {2, {"3", "4", "0", "0"}, {}, geom::Verdict::Agrees},
        {3, {"2", "1.5", "3", "1"}, {{2, 3.428572}, {3, 3.428572}}, geom::Verdict::Differs},
        {4, {"2", "1.5", "3", "1.5"}, {{4, 2.057143}}, geom::Verdict::Differs},
        {5, {"3", "5", "1.5", "0"}, {}, geom::Verdict::Agrees},
        {6, {"3", "4", "1", "0"}, {{7, 17.182754}}, geom::Verdict::Differs},
        {7, {"3", "5", "1", "0"}, {{1, 1.632558}}, geom::Verdict::Differs},
        {8, {"4", "0", "0", "0"}, {}, geom::Verdict::Agrees},
        {9, {"10", "2", "0", "0"}, {{20, -0.018875}}, geom::Verdict::Agrees},
        {10, {"10", "2", "3", "0"}, {{6, -7.231578}, {14, 7.231575}}, geom::Verdict::Differs},
        {11, {"10", "2", "0", "0"}, {{20, -0.016654}}, geom::Verdict::Agrees},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.shape, c.texts));
        const geom::CheckReport report = crosscheck::CheckTable(Table(c.shape, c.texts));
        ASSERT_TRUE(report.comparison) << report.noVessel.reason;
        const geom::Comparison& cmp = *report.comparison;
        EXPECT_EQ(cmp.verdict, c.verdict);
        if (c.largest.empty()) {
            EXPECT_LE(cmp.largest, 1e-4);
            continue;
        }
        EXPECT_NEAR(cmp.largest, std::abs(c.largest.front().second), 1e-5);
        bool atAPinnedStep = false;
        for (auto [step, difference] : c.largest) {
            EXPECT_NEAR(cmp.points[step].difference, difference, 1e-5) << "step " << step;
            atAPinnedStep = atAPinnedStep || cmp.largestPoint == step;
        }
        EXPECT_TRUE(atAPinnedStep) << "largest at step " << cmp.largestPoint;
    }
}

// The independent reading of a band test: which of the stored levels of steps 1 to 20 the
// formulas read in the bottom band (shapes 3 to 7).
int LevelsInBottomBand(const calc::TableResult& t) {
    const auto& box = t.dimensions.value;
    int count = 0;
    for (int i = 1; i <= 20; ++i) {
        const long double h = t.level[i];
        bool bottom = false;
        if (t.shape == 3 || t.shape == 4) bottom = !(h > box[3]);
        if (t.shape == 5 || t.shape == 7) bottom = !(h > box[2]);
        if (t.shape == 6) bottom = (long double)box[1] - box[2] >= h;
        count += bottom;
    }
    return count;
}

// A band that holds no level although the boxes give it a height: the table describes a
// vessel the boxes do not. Zero heights empty a band on purpose and are not noted.
TEST(CrossCheck, NotesBandsTheReadingNeverMeets) {
    const struct {
        int shape;
        Texts texts;
        std::vector<ReadingNoteKind> notes;
        std::vector<Culprit> culprits;
        int bottomLevels;  // of the 20 steps
        std::string text;  // of the first note, when there is one
        bool vessel;       // whether the boxes describe a true vessel
    } cases[] = {
        {6,
         {"2", "1", "3", "0"},
         {ReadingNoteKind::BottomNeverMet},
         {Culprit::Height2AboveHeight1},
         0,
         "Height2 is greater than Height1: no point lies in the sloped bottom, whose band test "
         "the formulas never meet, and the table jumps from 0 to 52.5 % at point 1",
         false},
        {6,
         {"2", "4", "-1", "0"},
         {ReadingNoteKind::StraightNeverMet},
         {Culprit::Height2Negative},
         20,
         "Height2 is negative: every point is read in the sloped bottom band and none above it, "
         "and point 20 holds 133.333 %",
         false},
        {3,
         {"2", "1.5", "3", "-1"},
         {ReadingNoteKind::BottomNeverMet},
         {Culprit::Height2Negative},
         0,
         "Height2 is negative: no point lies in the sloped bottom, whose band test the formulas "
         "never meet, and the table jumps from 0 to 24 % at point 1",
         false},
        {4,
         {"2", "1.5", "3", "-0.5"},
         {ReadingNoteKind::BottomNeverMet},
         {Culprit::Height2Negative},
         0,
         "",
         false},
        {7,
         {"3", "5", "-1", "0"},
         {ReadingNoteKind::BottomNeverMet},
         {Culprit::Height2Negative},
         0,
         "",
         false},
        {5,
         {"3", "-0.5", "2", "0"},
         {ReadingNoteKind::StraightNeverMet},
         {Culprit::Height1Negative},
         20,
         "Height1 is negative: every point is read in the cone band and none above it, and point "
         "20 holds 168.75 %",
         false},
        {3,
         {"2", "1.5", "-0.25", "1"},
         {ReadingNoteKind::StraightNeverMet},
         {Culprit::Height1Negative},
         20,
         "",
         false},
        // Empty bands by design: a flat floor, a bare hopper or cone, a slope over the
        // whole height or none at all.
        {3, {"2", "1.5", "3", "0"}, {}, {}, 0, "", true},
        {4, {"2", "1.5", "0", "1.5"}, {}, {}, 20, "", true},
        {5, {"3", "0", "2", "0"}, {}, {}, 20, "", true},
        {5, {"3", "2", "0", "0"}, {}, {}, 0, "", true},
        {6, {"3", "4", "0", "0"}, {}, {}, 20, "", true},
        {6, {"3", "4", "4", "0"}, {}, {}, 0, "", true},
        {7, {"3", "5", "0", "0"}, {}, {}, 0, "", true},
        // A tall straight part above a shallow cone: step 1 already lies above the cone, but
        // the cone is there; the straight lines of a transmitter pay for it, not a note.
        {5, {"3", "100", "1", "0"}, {}, {}, 0, "", true},
        // A negative full height: every level lies below the lowest point.
        {1,
         {"2", "3", "-4", "0"},
         {ReadingNoteKind::LevelsFall},
         {Culprit::FullHeightNegative},
         -1,
         "the levels fall from point to point (the full level height is negative): a "
         "transmitter needs rising levels",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.shape, c.texts));
        const calc::TableResult table = Table(c.shape, c.texts);
        const auto notes = crosscheck::ReadingNotes(table);
        ASSERT_EQ(notes.size(), c.notes.size());
        for (std::size_t n = 0; n < notes.size(); ++n) {
            EXPECT_EQ(notes[n].kind, c.notes[n]);
            EXPECT_EQ(notes[n].culprit, c.culprits[n]);
        }
        if (c.bottomLevels >= 0) {
            EXPECT_EQ(LevelsInBottomBand(table), c.bottomLevels);
        }
        if (!c.text.empty()) {
            EXPECT_EQ(crosscheck::ReadingNoteText(notes.front()), c.text);
        }

        // The report carries the reading notes after the table's own, and a comparison
        // only where the boxes describe a vessel.
        const crosscheck::TableCheck report = crosscheck::CheckTable(table);
        EXPECT_EQ(report.comparison.has_value(), c.vessel) << report.noVessel.reason;
        EXPECT_EQ(report.noVessel.reason.empty(), c.vessel);
        ASSERT_EQ(report.reading.size(), notes.size());
        const std::vector<std::string> texts = crosscheck::NoteTexts(report);
        ASSERT_EQ(texts.size(), report.notes.size() + notes.size());
        for (std::size_t n = 0; n < notes.size(); ++n) {
            EXPECT_EQ(report.reading[n].kind, notes[n].kind);
            EXPECT_EQ(texts[report.notes.size() + n], crosscheck::ReadingNoteText(notes[n]));
        }
    }
}

// The table's own faults stay noted beside the reading notes: shape 6 with Height2 above
// Height1 ends at 100 but jumps; with Height2 negative it ends above 100.
TEST(CrossCheck, TableNotesComeFirst) {
    const crosscheck::TableCheck report = crosscheck::CheckTable(Table(6, {"2", "4", "-1", "0"}));
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_EQ(report.notes[0].kind, geom::NoteKind::LastNot100);
    EXPECT_NEAR(report.notes[0].value, 400.0 / 3, 1e-4);
    ASSERT_EQ(report.reading.size(), 1u);
    EXPECT_EQ(crosscheck::NoteTexts(report).size(), 2u);
}

}  // namespace

double Number(std::string text, const std::string& decimalSeparator) {
    if (decimalSeparator != ".") {
        const std::size_t at = text.find(decimalSeparator);
        if (at != std::string::npos) text.replace(at, decimalSeparator.size(), ".");
    }
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    EXPECT_EQ(used, text.size()) << text;
    return value;
}

// The comparison's copy and CSV, the one layout of the window and the companion: what the
// check found above the rows, then rows that read back to the check's own numbers to
// fifteen significant digits (every digit), in either locale's convention; without a
// vessel the reason, and the exact columns stay empty.
TEST(CrossCheck, ComparisonLinesAboveRowsThatReadBackToTheCheck) {
    using ostrelix::num::Digits;
    const calc::TableResult table = Table(6, {"3", "4", "1", "0"});
    const crosscheck::TableCheck report = crosscheck::CheckTable(table);
    ASSERT_TRUE(report.comparison);
    const tableout::Table kept = tableout::FromResult(table, "sloped");
    const crosscheck::ComparisonWords words = crosscheck::EnglishComparisonWords(report);
    const struct {
        std::string text;
        std::string field;
        std::string decimal;
    } exports[] = {
        {crosscheck::ComparisonDelimited(kept, report, words, "\t", ".", Digits::Every), "\t", "."},
        {crosscheck::ComparisonCsv(kept, report, words, ".", Digits::Every), ",", "."},
        {crosscheck::ComparisonCsv(kept, report, words, ",", Digits::Every), ";", ","},
    };
    const auto& c = *report.comparison;
    for (const auto& e : exports) {
        SCOPED_TRACE(e.field);
        std::vector<std::string> lines = Split(e.text, "\r\n");
        const std::size_t above = 3 + report.notes.size() + report.reading.size();
        ASSERT_EQ(lines.size(), above + 24u);  // lines, blank, header, 21 rows, ""
        EXPECT_EQ(Split(lines[0], e.field)[0], "Verdict");
        EXPECT_EQ(Split(lines[0], e.field)[1], crosscheck::VerdictWord(c.verdict));
        const std::vector<std::string> largest = Split(lines[1], e.field);
        ASSERT_EQ(largest.size(), 3u);
        EXPECT_EQ(largest[0], "Largest difference");
        EXPECT_NEAR(Number(largest[1], e.decimal), c.largest, 5e-15 * c.largest);
        EXPECT_EQ(largest[2], calc::StepLabel(c.largestPoint));
        EXPECT_EQ(Split(lines[2], e.field)[0], "Interpolation error");
        EXPECT_EQ(lines[above], "");
        EXPECT_EQ(Split(lines[above + 1], e.field),
                  (std::vector<std::string>{"Point", "Level %", "Level", "Volume %", "Volume",
                                            "Exact %", "Difference"}));
        for (int i = 0; i < 21; ++i) {
            const std::vector<std::string> fields = Split(lines[above + 2 + i], e.field);
            ASSERT_EQ(fields.size(), 7u) << lines[above + 2 + i];
            EXPECT_EQ(fields[0], calc::StepLabel(i));
            EXPECT_EQ(float(Number(fields[2], e.decimal)), table.level[i]);
            EXPECT_EQ(float(Number(fields[3], e.decimal)), table.percent[i]);
            const double exact = c.points[i].exact, difference = c.points[i].difference;
            EXPECT_NEAR(Number(fields[5], e.decimal), exact, 5e-15 * std::fabs(exact));
            EXPECT_NEAR(Number(fields[6], e.decimal), difference,
                        std::max(1e-9, 5e-15 * std::fabs(difference)));
        }
    }

    // A column name holding the field separator is quoted; no vessel: the reason above the
    // rows and the exact columns empty.
    const calc::TableResult none = Table(6, {"2", "1", "3", "0"});
    const crosscheck::TableCheck noVessel = crosscheck::CheckTable(none);
    ASSERT_FALSE(noVessel.comparison);
    crosscheck::ComparisonWords noWords = crosscheck::EnglishComparisonWords(noVessel);
    noWords.difference = "Difference; points";
    const std::string csv = crosscheck::ComparisonCsv(tableout::FromResult(none, "sloped"),
                                                      noVessel, noWords, ",", Digits::Shown);
    const std::vector<std::string> lines = Split(csv, "\r\n");
    EXPECT_EQ(lines[0], "No exact table;" + noVessel.noVessel.reason);
    const std::size_t header = 2 + noVessel.notes.size() + noVessel.reading.size();
    EXPECT_EQ(lines[header], "Point;Level %;Level;Volume %;Volume;Exact %;\"Difference; points\"");
    EXPECT_EQ(lines[header + 2].substr(lines[header + 2].size() - 2), ";;");
}
