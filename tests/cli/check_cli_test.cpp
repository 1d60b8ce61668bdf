// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's --check (a shape's set points beside the exact geometry) and its
// vessel options (volumes of a drum or a standing vessel at given levels), in every
// format, with their exit statuses.
#include <gtest/gtest.h>
#include <locale.h>

#include <charconv>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "calc/computation.h"
#include "crosscheck/crosscheck.h"
#include "json_reader.h"
#include "run_companion.h"
#include "split.h"

namespace {

using testsupport::Split;

using clitest::Companion;
using jsontest::Value;

double Double(const Value& v) {
    EXPECT_EQ(v.kind, Value::Kind::Number);
    double d = 0;
    std::from_chars(v.text.data(), v.text.data() + v.text.size(), d);
    return d;
}

// A number written with `decimal` as its separator, read exactly.
double Read(std::string text, char decimal = '.') {
    for (char& c : text) {
        if (c == decimal) c = '.';
    }
    double d = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << text;
    return d;
}

geom::CheckReport Expected(int shape, const std::array<std::string_view, 4>& texts) {
    return crosscheck::CheckTable(std::get<calc::TableResult>(calc::Compute(shape, texts, ".")));
}

bool HasLocale(const char* name) {
    const locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0)) return false;
    freelocale(l);
    return true;
}

// JSON: the table's object with the comparison beside every row and the figures of the
// whole; shape 6's worked example misses by 17.18 points at LP[07]= (from the closed
// form of the sloped bottom).
TEST(CompanionCheck, JsonAddsTheComparison) {
    const auto r = Companion({"--check", "--format=json", "6", "3", "4", "1", "0"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    const Value v = jsontest::Parse(r.out);
    const geom::CheckReport expected = Expected(6, {"3", "4", "1", "0"});
    ASSERT_TRUE(expected.comparison);
    const auto& rows = v["rows"].items;
    ASSERT_EQ(rows.size(), 21u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Double(rows[i]["exactPercent"]), expected.comparison->points[i].exact);
        EXPECT_EQ(Double(rows[i]["difference"]), expected.comparison->points[i].difference);
        EXPECT_NEAR(Double(rows[i]["volumePercent"]) - Double(rows[i]["exactPercent"]),
                    Double(rows[i]["difference"]), 1e-12);
    }
    EXPECT_NEAR(Double(v["maxDifference"]), 17.182754, 1e-5);
    EXPECT_EQ(v["maxDifferencePoint"].text, "LP[07]=");
    EXPECT_EQ(v["verdict"].text, "differs");
    EXPECT_EQ(v["verdictText"].text,
              "the vessel's true table differs by up to 17.18 points: use an exact table for "
              "the transmitter");
    EXPECT_TRUE(v["notes"].items.empty());
    // The straight lines of a transmitter miss at least as much as the worst point.
    EXPECT_GE(Double(v["interpolationError"]), Double(v["maxDifference"]));
    // The true vessel: pi x 1.5^2 x (4 - 3/2), the slope holding half its cylinder.
    EXPECT_NEAR(Double(v["exact"]["totalVolume"]), 3.14159265358979 * 2.25 * 2.5, 1e-9);
    EXPECT_EQ(Double(v["exact"]["height"]), 4);
    // Without --check the same object lacks only the comparison.
    const Value plain = jsontest::Parse(Companion({"--format=json", "6", "3", "4", "1", "0"}).out);
    EXPECT_EQ(plain["rows"].items[7]["volumePercent"].text, rows[7]["volumePercent"].text);
    EXPECT_EQ(v.Keys(),
              (std::vector<std::string>{"shape", "name", "captions", "texts", "volume",
                                        "volumeText", "rows", "exact", "maxDifference",
                                        "maxDifferencePoint", "verdict", "verdictText", "notes",
                                        "interpolationError", "interpolationErrorLevel"}));
}

// Boxes that describe no vessel: the table still comes, with "exact": null, the reason,
// and the notes; shape 6 with Height2 above Height1 never reads its slope.
TEST(CompanionCheck, NoVesselGivesTheReasonAndTheNotes) {
    const auto r = Companion({"--format=json", "--check", "6", "2", "1", "3", "0"});
    EXPECT_EQ(r.exitCode, 0);
    const Value v = jsontest::Parse(r.out);
    EXPECT_EQ(v["exact"].kind, Value::Kind::Null);
    EXPECT_EQ(v["reason"].text,
              "Height2, the wall at the shallow side, cannot be higher than Height1, the wall "
              "at the deep side.");
    EXPECT_EQ(v["verdict"].kind, Value::Kind::Null);
    EXPECT_EQ(v["maxDifference"].kind, Value::Kind::Null);
    EXPECT_EQ(v["rows"].items[3]["exactPercent"].kind, Value::Kind::Null);
    ASSERT_EQ(v["notes"].items.size(), 1u);
    EXPECT_EQ(v["notes"].items[0].text,
              "Height2 is greater than Height1: no point lies in the sloped bottom, whose band "
              "test the formulas never meet, and the table jumps from 0 to 52.5 % at point 1");

    const auto text = Companion({"--check", "6", "2", "1", "3", "0"});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_NE(text.out.find("\nLP[01]=\t52.5\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nNo exact table\tHeight2, the wall"), std::string::npos);
    EXPECT_NE(text.out.find("\nNote\tHeight2 is greater than Height1: "), std::string::npos);
}

// Text: the table's lines with the exact share and the difference, then the summary.
TEST(CompanionCheck, TextAddsTwoColumnsAndASummary) {
    const auto r = Companion({"--check", "9", "10", "2", "0", "0"});
    EXPECT_EQ(r.exitCode, 0);
    const std::vector<std::string> lines = Split(r.out, "\n");
    const auto plain = Split(Companion({"9", "10", "2", "0", "0"}).out, "\n");
    ASSERT_EQ(lines.size(), 27u) << r.out;  // volume, 21 points, 4 summary lines, ""
    EXPECT_EQ(lines[0], plain[0]);
    const geom::CheckReport expected = Expected(9, {"10", "2", "0", "0"});
    for (int i = 0; i < 21; ++i) {
        const auto fields = Split(lines[1 + i], "\t");
        ASSERT_EQ(fields.size(), 4u) << lines[1 + i];
        EXPECT_EQ(fields[0] + "\t" + fields[1], plain[1 + i]);
        // Every digit: fifteen significant digits.
        const double exact = expected.comparison->points[i].exact;
        EXPECT_NEAR(Read(fields[2]), exact, 5e-15 * exact);
        EXPECT_NEAR(Read(fields[3]), expected.comparison->points[i].difference, 5e-15 * exact);
        EXPECT_LE(fields[2].size(), 17u) << fields[2];
    }
    // The lying cylinder's formulas end at 99.981125: 0.0189 points short of full.
    EXPECT_EQ(lines[22].rfind("Largest difference\t0.01887", 0), 0u) << lines[22];
    EXPECT_EQ(lines[22].substr(lines[22].size() - 8), "\tLP[20]=");
    EXPECT_EQ(lines[23], "Verdict\tagrees\tthe vessel's true table agrees within 0.1 point");
    EXPECT_EQ(lines[24],
              "Note\tthe last point is 99.9811, not 100: a transmitter expects the full vessel "
              "there");
    // 21 points of a lying cylinder joined by straight lines miss up to about 0.27 to 0.29.
    const auto error = Split(lines[25], "\t");
    ASSERT_EQ(error.size(), 3u);
    EXPECT_EQ(error[0], "Interpolation error");
    EXPECT_GT(Read(error[1]), 0.27);
    EXPECT_LT(Read(error[1]), 0.30);
}

// TSV and CSV, the layout of the window's copy: the summary, an empty line, then seven
// columns in the locale's convention.
TEST(CompanionCheck, DelimitedInTheLocalesConvention) {
    const struct {
        const char* locale;
        const char* format;
        const char* field;
        char decimal;
        const char* diameter;
    } cases[] = {{"C", "--format=tsv", "\t", '.', "2"},
                 {"C", "--format=csv", ",", '.', "2"},
                 {"de_DE.UTF-8", "--format=csv", ";", ',', "2,0"}};
    const geom::CheckReport expected = Expected(11, {"10", "2", "0", "0"});
    for (const auto& c : cases) {
        if (!HasLocale(c.locale)) {
            ADD_FAILURE() << "locale " << c.locale << " is missing (the test command makes it)";
            continue;
        }
        SCOPED_TRACE(std::string(c.locale) + " " + c.format);
        const auto r = Companion({c.format, "--check", "11", "10", c.diameter, "0", "0"}, "",
                                 clitest::Sink::Capture, c.locale);
        EXPECT_EQ(r.exitCode, 0);
        const std::vector<std::string> lines = Split(r.out, "\r\n");
        ASSERT_EQ(lines.size(), 28u) << r.out;  // 4 summary rows, "", header, 21 rows, ""
        EXPECT_EQ(Split(lines[0], c.field)[0], "Verdict");
        EXPECT_EQ(Split(lines[0], c.field)[1], "agrees");
        EXPECT_EQ(Split(lines[1], c.field)[0], "Largest difference");
        EXPECT_NEAR(Read(Split(lines[1], c.field)[1], c.decimal), expected.comparison->largest,
                    5e-15 * expected.comparison->largest);
        EXPECT_EQ(Split(lines[2], c.field)[0], "Interpolation error");
        EXPECT_EQ(Split(lines[3], c.field)[0], "Note");
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(Split(lines[5], c.field),
                  (std::vector<std::string>{"Point", "Level %", "Level", "Volume %", "Volume",
                                            "Exact %", "Difference"}));
        for (int i = 0; i < 21; ++i) {
            const auto fields = Split(lines[6 + i], c.field);
            ASSERT_EQ(fields.size(), 7u) << lines[6 + i];
            const double exact = expected.comparison->points[i].exact;
            EXPECT_NEAR(Read(fields[5], c.decimal), exact, 5e-15 * exact);
            EXPECT_NEAR(Read(fields[6], c.decimal), expected.comparison->points[i].difference,
                        5e-15 * exact);
        }
    }
}

// --digits=shown writes what the window shows: shape 10's set points as its legend rounds
// them (024.50 % and 082.00 %, stored as 24.499998 and 81.99999), the check's shares with
// three decimals; every digit keeps the singles' shortest texts and rounds doubles to
// fifteen digits, so a plain vessel shows no rounding noise.
TEST(CompanionCheck, DigitsAsShownOrEvery) {
    const auto shown = Companion({"--digits=shown", "--format=csv", "10", "5", "2.5", "1.5", "0"});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_NE(shown.out.find(",24.50,"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find(",82.00,"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out.find("24.499998"), std::string::npos);
    const auto every = Companion({"--format=csv", "10", "5", "2.5", "1.5", "0"});
    EXPECT_NE(every.out.find(",24.499998,"), std::string::npos) << every.out;

    const auto check =
        Companion({"--digits=shown", "--check", "--format=tsv", "1", "2", "3", "4", "0"});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_NE(check.out.find("\t100.00\t"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("\t100.000\t0.000\r\n"), std::string::npos) << check.out;
    // Every digit on a rectangular tank: no 1e-14, no 100.00000000000003.
    const auto all = Companion({"--check", "--format=tsv", "1", "2", "3", "4", "0"});
    EXPECT_EQ(all.out.find("e-1"), std::string::npos) << all.out;
    EXPECT_EQ(all.out.find("100.0000000000000"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("\t100\t0\r\n"), std::string::npos) << all.out;
    // The plain text of the set points stays as it was; an unknown choice is named.
    EXPECT_EQ(Companion({"--digits=shown", "10", "5", "2.5", "1.5", "0"}).out,
              Companion({"10", "5", "2.5", "1.5", "0"}).out);
    const auto wrong = Companion({"--digits=some", "1", "2", "3", "4", "0"});
    EXPECT_EQ(wrong.exitCode, 64);
    EXPECT_EQ(wrong.err.rfind("ostrelix-table: --digits must be all or shown, not 'some'\n", 0), 0u)
        << wrong.err;
}

// A table that cannot be computed answers as without --check; a batch is not checked.
TEST(CompanionCheck, ErrorsAndUsageAsWithoutTheCheck) {
    for (const char* format : {"--format=text", "--format=tsv", "--format=csv", "--format=json"}) {
        for (const std::vector<std::string>& texts :
             {std::vector<std::string>{"1", "3 m", "1", "1", "0"},
              std::vector<std::string>{"1", "1", "1", "0", "0"},
              std::vector<std::string>{"1", "1e39", "1", "1", "0"}}) {
            std::vector<std::string> args{format};
            args.insert(args.end(), texts.begin(), texts.end());
            const auto plain = Companion(args);
            args.insert(args.begin(), "--check");
            const auto checked = Companion(args);
            EXPECT_EQ(checked.exitCode, plain.exitCode) << format << " " << texts[1];
            EXPECT_NE(checked.exitCode, 0);
            EXPECT_EQ(checked.out, plain.out);
            EXPECT_EQ(checked.err, plain.err);
        }
    }
    const auto batch = Companion({"--check", "--batch"}, "1\t1\t1\t1\t0\n");
    EXPECT_EQ(batch.exitCode, 64);
    EXPECT_EQ(batch.err.rfind("ostrelix-table: --check answers one table, not a batch\nusage: ", 0),
              0u)
        << batch.err;
    EXPECT_EQ(batch.out, "");
    // A standard output that takes nothing.
    const auto full = Companion({"--check", "9", "10", "2", "0", "0"}, "", clitest::Sink::Full);
    EXPECT_EQ(full.exitCode, 74);
    EXPECT_NE(full.err.find("cannot write to standard output"), std::string::npos);
}

// The level at a volume: the levels --volumes answers hold their volumes again (1e-9
// relative) on a drum with two different heads and on a concave bottom; a volume the vessel
// cannot hold is refused.
TEST(CompanionVessel, LevelsAtTheVolumes) {
    const std::vector<std::vector<std::string>> vessels{
        {"--vessel=drum", "--diameter=2", "--length=6", "--heads=2:1,conical", "--depth-right=0.7"},
        {"--vessel=standing", "--diameter=3", "--height=4", "--bottom=concave-spherical",
         "--depth-bottom=0.6", "--top=2:1"},
    };
    for (std::vector<std::string> args : vessels) {
        args.insert(args.begin(), "--format=json");
        std::vector<std::string> all = args;
        all.push_back("--levels=1");
        const auto total = Companion(all);
        ASSERT_EQ(total.exitCode, 0) << total.err;
        const double full = Double(jsontest::Parse(total.out)["totalVolume"]);
        const double volumes[] = {0,          full * 1e-6,  full * 0.05, full / 3,
                                  full * 0.5, full * 0.999, full};
        std::string list;
        for (double v : volumes) list += (list.empty() ? "" : ",") + ostrelix::num::Shortest(v);
        args.push_back("--volumes=" + list);
        args.push_back("--levels=0.5");
        const auto r = Companion(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Value answer = jsontest::Parse(r.out);
        const auto& rows = answer["rows"].items;
        ASSERT_EQ(rows.size(), 8u);
        // The level's row first, then the volumes' rows, each level read back by the levels
        // it names.
        std::string levels;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(Double(rows[i]["volume"]), volumes[i - 1]);
            levels +=
                (levels.empty() ? "" : ",") + ostrelix::num::Shortest(Double(rows[i]["level"]));
        }
        std::vector<std::string> back(args.begin(), args.end() - 2);
        back.push_back("--levels=" + levels);
        const auto again = Companion(back);
        ASSERT_EQ(again.exitCode, 0) << again.err;
        const Value readBack = jsontest::Parse(again.out);
        const auto& read = readBack["rows"].items;
        ASSERT_EQ(read.size(), 7u);
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_NEAR(Double(read[i]["volume"]), volumes[i], 1e-9 * full) << i;
        }
        std::vector<std::string> over(args.begin(), args.end() - 2);
        over.push_back("--volumes=" + ostrelix::num::Shortest(full * 1.01));
        const auto beyond = Companion(over);
        EXPECT_EQ(beyond.exitCode, 1);
        EXPECT_NE(beyond.out.find("--volumes: "), std::string::npos) << beyond.out;
    }
}

// A drum and a standing vessel from options: the published volumes (inches, US gallons of
// 231 cubic inches) at the levels asked for.
TEST(CompanionVessel, VolumesAtTheLevels) {
    const auto r = Companion({"--format=json", "--vessel=drum", "--diameter=108", "--length=156",
                              "--heads=ellipsoidal", "--depth=42", "--levels=36,84,54,108"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    const Value v = jsontest::Parse(r.out);
    EXPECT_EQ(v.Keys(), (std::vector<std::string>{"totalVolume", "height", "rows"}));
    EXPECT_EQ(Double(v["height"]), 108);
    const double gallons[] = {2380.9565415578145, 7103.445235921378, 4203.695769930696,
                              8407.391539861392};
    const double levels[] = {36, 84, 54, 108};
    const auto& rows = v["rows"].items;
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].Keys(), (std::vector<std::string>{"level", "volume", "volumePercent"}));
        EXPECT_EQ(Double(rows[i]["level"]), levels[i]);
        EXPECT_NEAR(Double(rows[i]["volume"]) / 231, gallons[i], gallons[i] * 1e-9);
        EXPECT_NEAR(Double(rows[i]["volumePercent"]), gallons[i] / gallons[3] * 100, 1e-7);
    }
    EXPECT_NEAR(Double(v["totalVolume"]) / 231, gallons[3], gallons[3] * 1e-9);

    // A standing vessel on a conical bottom, in text and in CSV.
    const std::vector<std::string> standing{"--vessel=standing", "--diameter=132",
                                            "--height=300",      "--bottom=conical",
                                            "--depth-bottom=33", "--levels=24,60"};
    const auto text = Companion(standing);
    EXPECT_EQ(text.exitCode, 0);
    const auto lines = Split(text.out, "\n");
    ASSERT_EQ(lines.size(), 6u) << text.out;
    EXPECT_EQ(lines[0].rfind("Total volume\t", 0), 0u);
    EXPECT_EQ(lines[1], "Height\t333");
    EXPECT_EQ(lines[2], "Level\tVolume\tVolume %");
    EXPECT_NEAR(Read(Split(lines[3], "\t")[1]) / 231, 250.67461381371024, 1e-9 * 250);
    EXPECT_NEAR(Read(Split(lines[4], "\t")[1]) / 231, 2251.175535772343, 1e-9 * 2251);
    std::vector<std::string> csvArgs{"--format=csv"};
    csvArgs.insert(csvArgs.end(), standing.begin(), standing.end());
    const auto csv = Companion(csvArgs);
    const auto rowsCsv = Split(csv.out, "\r\n");
    ASSERT_EQ(rowsCsv.size(), 7u) << csv.out;
    EXPECT_EQ(rowsCsv[0], "Level,Volume,Volume %");
    EXPECT_EQ(Split(rowsCsv[1], ",")[0], "24");
    EXPECT_EQ(rowsCsv[3], "");
    EXPECT_EQ(Split(rowsCsv[4], ",")[0], "Total volume");
    EXPECT_EQ(rowsCsv[5], "Height,333");
}

TEST(CompanionVessel, RefusesWithAMessage) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* err;  // the first line of standard error
    } cases[] = {
        {{"--vessel=drum", "--diameter=2", "--length=0"},
         1,
         "A lying drum with flat ends needs a straight length greater than 0."},
        {{"--vessel=standing", "--diameter=-2", "--height=3"},
         1,
         "The diameter must be a positive number."},
        {{"--vessel=drum", "--diameter=2"},
         64,
         "ostrelix-table: --length is missing (the "
         "straight length)"},
        {{"--vessel=drum", "--diameter=2", "--length=3", "--levels=1,x"},
         64,
         "ostrelix-table: --levels: entry 2, 'x', is not a number"},
        // A level outside the vessel, and sizes beyond what can be computed, describe no
        // vessel's volume: 1, not a command line that cannot be read.
        {{"--vessel=drum", "--diameter=2", "--length=3", "--levels=2.5"},
         1,
         "--levels: 2.5 lies outside the vessel, whose levels run from 0 to 2"},
        {{"--vessel=drum", "--diameter=1e309", "--length=3"},
         1,
         "Floating point overflow: --diameter=1e309 is beyond the largest number the program "
         "computes with."},
        {{"--vessel=standing", "--diameter=2", "--height=1e-400"},
         1,
         "The dimensions are too large or too small to compute the volume of this vessel."},
        {{"--vessel=drum", "--diameter=2", "--length=5e-324", "--levels=1"},
         1,
         "The dimensions are too large or too small to compute the volume of this vessel."},
        {{"--vessel=drum", "--diameter=2", "--length=3", "9", "1", "1", "1", "1"},
         64,
         "ostrelix-table: give either SHAPE and its four texts or the vessel options"},
        {{"--vessel=drum", "--diameter=2", "--length=3", "--check"},
         64,
         "ostrelix-table: --check compares a shape's set points, not the vessel options"},
        {{"--levels=1", "9", "10", "2", "0", "0"},
         64,
         "ostrelix-table: --levels belongs to the vessel options"},
    };
    for (const auto& c : cases) {
        const auto r = Companion(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err);
        if (c.exitCode == 64) {
            EXPECT_NE(r.err.find("\nusage: ostrelix-table"), std::string::npos);
        }
        EXPECT_EQ(r.out, "");
        if (c.exitCode == 1) {
            // In json the same reason as the error object the other modes give.
            std::vector<std::string> args = c.args;
            args.insert(args.begin(), "--format=json");
            const auto json = Companion(args);
            EXPECT_EQ(json.exitCode, 1);
            EXPECT_EQ(json.err, "");
            const Value object = jsontest::Parse(json.out);
            EXPECT_EQ(object["message"].text, c.err);
            EXPECT_TRUE(object["error"].text == "vessel" || object["error"].text == "levels")
                << json.out;
        }
    }
    const auto full = Companion({"--vessel=drum", "--diameter=2", "--length=3", "--levels=1"}, "",
                                clitest::Sink::Full);
    EXPECT_EQ(full.exitCode, 74);
}

}  // namespace
