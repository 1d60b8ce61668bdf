// SPDX-License-Identifier: GPL-3.0-or-later
// The transmitter table: its figures against known values for a lying cylinder and a
// sphere, its shape (ends, rising rows, shape changes kept), its refusals, and its
// reported worst error against a transmitter simulated here from the table's own rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "geom/devicetable.h"
#include "test_vessels.h"

namespace {

using geom::DeviceTable;
using geom::Spacing;
using geom::TableOptions;
using geom::TableProblem;
using geom::TableRefusal;
using geom::Unit;
using geom::Vessel;
using geom::VolumeBasis;
using testvessels::pi;

DeviceTable Make(const Vessel& vessel, const TableOptions& options) {
    return testvessels::MakeTable(vessel, options);
}
using testvessels::Options;

const testvessels::LyingCylinder kLying(2, 3);
const testvessels::Sphere kSphere(2);
const Vessel* const kRound[] = {&kLying, &kSphere};

// Worst errors of straight lines through equally spaced points: the reference figures
// for these two shapes (percentage points, third decimal).
TEST(DeviceTableEqual, WorstErrorMatchesPublishedFigures) {
    struct Case {
        const char* name;
        const Vessel& vessel;
        int points;
        double worst;
    };
    const Case cases[] = {
        {"lying cylinder", kLying, 11, 0.744}, {"lying cylinder", kLying, 21, 0.272},
        {"lying cylinder", kLying, 32, 0.143}, {"sphere", kSphere, 11, 0.675},
        {"sphere", kSphere, 21, 0.178},        {"sphere", kSphere, 32, 0.076},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.points) + " points");
        const DeviceTable table = Make(c.vessel, Options(c.points, Spacing::Equal));
        EXPECT_NEAR(table.worst.points, c.worst, 0.0005);
        // Whatever the table, the yardstick beside it is the 21-point figure.
        EXPECT_NEAR(table.equal21.points, &c.vessel == &kLying ? 0.272 : 0.178, 0.0005);
    }
}

TEST(DeviceTableBends, BeatsEqualSpacingFromFiveToThirtyTwoPoints) {
    for (const Vessel* vessel : kRound) {
        for (int n = 5; n <= 32; ++n) {
            SCOPED_TRACE((vessel == &kLying ? "lying cylinder, " : "sphere, ") + std::to_string(n) +
                         " points");
            const double equal = Make(*vessel, Options(n, Spacing::Equal)).worst.points;
            const double bends = Make(*vessel, Options(n, Spacing::Bends)).worst.points;
            EXPECT_LT(bends, equal);
        }
    }
    // Points crowded towards the rims bring a lying cylinder's 32-point table to about
    // 0.04; placing them for the least worst error does at least as well.
    EXPECT_LT(Make(kLying, Options(32, Spacing::Bends)).worst.points, 0.04);
}

// No single inner point of a Bends table can move to lower the worst error: the table
// sits at a minimum of it. Each nudged table is measured by the same routine as the
// transmitter's error, which the simulated transmitter below checks on its own.
TEST(DeviceTableBends, NoInnerPointCanMoveToLowerTheWorstError) {
    for (const Vessel* vessel : kRound) {
        const DeviceTable table = Make(*vessel, Options(9, Spacing::Bends));
        std::vector<double> levels;
        for (const auto& row : table.rows) levels.push_back(row.level);
        for (std::size_t i = 1; i + 1 < levels.size(); ++i) {
            for (double step : {-2e-3, -2e-4, 2e-4, 2e-3}) {
                std::vector<double> nudged = levels;
                nudged[i] += step;
                std::vector<double> percents;
                for (double h : nudged) {
                    percents.push_back(vessel->VolumeAt(h) / vessel->TotalVolume() * 100);
                }
                const double worst =
                    geom::WorstLineError(*vessel, nudged, percents, 0, vessel->TotalVolume())
                        .points;
                EXPECT_GE(worst, table.worst.points - 1e-7) << "point " << i + 1 << " by " << step;
            }
        }
    }
}

// The shape of every table a transmitter will take: exactly N rows, (0, 0) first,
// (100, 100) last, rising strictly, and every level where the shape changes among them.
TEST(DeviceTable, EveryTableRisesFromZeroToHundredAndKeepsShapeChanges) {
    // The hopper's top (0.37) falls between the steps of an equal table (0.1185).
    const auto hopper = testvessels::BoxOverHopper(2, 3, 2, 0.37);
    const auto cone = testvessels::CylinderOnCone(2, 3, 1.3);
    struct Case {
        const char* name;
        const Vessel& vessel;
    };
    const Case vessels[] = {
        {"lying cylinder", kLying}, {"sphere", kSphere}, {"hopper", hopper}, {"cone", cone}};
    for (const Case& v : vessels) {
        for (Spacing spacing : {Spacing::Equal, Spacing::Bends}) {
            for (int n : {3, 4, 11, 21, 32}) {
                SCOPED_TRACE(std::string(v.name) +
                             (spacing == Spacing::Equal ? " equal " : " bends ") +
                             std::to_string(n));
                const DeviceTable table = Make(v.vessel, Options(n, spacing));
                ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(n));
                testvessels::ExpectTransmitterTable(table, v.vessel, v.vessel.Transitions());
            }
        }
    }
    // A typed list gets the shape change and the span's ends added.
    TableOptions list = Options(0, Spacing::List);
    list.levels = {0.2, 1.0, 2.0};
    const DeviceTable typed = Make(hopper, list);
    std::vector<double> levels;
    for (const auto& row : typed.rows) levels.push_back(row.level);
    EXPECT_EQ(levels, (std::vector<double>{0, 0.2, 0.37, 1.0, 2.0, 2.37}));
}

TEST(DeviceTable, EqualSpacingStepsEvenlyAndAroundShapeChanges) {
    const DeviceTable plain = Make(kSphere, Options(21, Spacing::Equal));
    for (const auto& row : plain.rows) {
        EXPECT_EQ(row.levelPercent, 5.0 * (row.point - 1));
        EXPECT_NEAR(row.level, 0.1 * (row.point - 1), 1e-15);
    }
    // Height 2.37 with a shape change at 0.37 and 9 points: the 6 spare points go
    // where the steps are longest. The straight part's steps fall from 2 to 1/3 with
    // five of them; the sixth then halves the hopper's 0.37.
    const auto hopper = testvessels::BoxOverHopper(2, 3, 2, 0.37);
    const DeviceTable table = Make(hopper, Options(9, Spacing::Equal));
    std::vector<double> levels;
    for (const auto& row : table.rows) levels.push_back(row.level);
    ASSERT_EQ(levels.size(), 9u);
    EXPECT_NEAR(levels[1], 0.185, 1e-15);
    EXPECT_EQ(levels[2], 0.37);
    for (int i = 3; i < 9; ++i) EXPECT_NEAR(levels[i], 0.37 + (i - 2) / 3.0, 1e-12);
}

TEST(DeviceTable, TwoPointsRunFromZeroToHundred) {
    for (Spacing spacing : {Spacing::Equal, Spacing::Bends}) {
        const DeviceTable table = Make(kLying, Options(2, spacing));
        ASSERT_EQ(table.rows.size(), 2u);
        EXPECT_EQ(table.rows[0].level, 0);
        EXPECT_EQ(table.rows[0].volumePercent, 0);
        EXPECT_EQ(table.rows[1].level, 2);
        EXPECT_EQ(table.rows[1].volumePercent, 100);
        // The straight line from empty to full is furthest from a lying cylinder's curve
        // where the curve's slope equals the line's: at depth h with 2 sqrt(2h - h^2) L
        // = pi L / 2.
        const double h = 1 - std::sqrt(1 - pi * pi / 16);
        const double gap = std::abs(testvessels::Segment(1, h) / pi * 100 - h / 2 * 100);
        EXPECT_NEAR(table.worst.points, gap, 1e-9);
    }
}

// Lying cylinder of diameter 2 with a span from 0.1 to 1.9: rows measured from the
// vessel's lowest point, volumes the vessel's at those levels.
TEST(DeviceTable, SpanRowsCarryTheVesselsVolumes) {
    const double low = 0.1;
    const double high = 1.9;
    auto volume = [](double h) { return 3 * testvessels::Segment(1, h); };
    for (Spacing spacing : {Spacing::Equal, Spacing::Bends}) {
        for (VolumeBasis basis : {VolumeBasis::Span, VolumeBasis::Vessel}) {
            SCOPED_TRACE(std::string(spacing == Spacing::Equal ? "equal" : "bends") +
                         (basis == VolumeBasis::Span ? ", span basis" : ", vessel basis"));
            TableOptions options = Options(21, spacing);
            options.spanLow = low;
            options.spanHigh = high;
            options.basis = basis;
            const DeviceTable table = Make(kLying, options);
            ASSERT_EQ(table.rows.size(), 21u);
            EXPECT_EQ(table.rows.front().level, low);
            EXPECT_EQ(table.rows.back().level, high);
            for (const auto& row : table.rows) {
                EXPECT_NEAR(row.volume, volume(row.level), 1e-12);
                EXPECT_NEAR(row.levelPercent, (row.level - low) / (high - low) * 100, 1e-12);
                const double share =
                    basis == VolumeBasis::Span
                        ? (volume(row.level) - volume(low)) / (volume(high) - volume(low)) * 100
                        : volume(row.level) / (3 * pi) * 100;
                EXPECT_NEAR(row.volumePercent, share, 1e-11);
            }
            if (basis == VolumeBasis::Vessel) {
                // The share below the span equals the share above it, by symmetry.
                EXPECT_GT(table.rows.front().volumePercent, 0);
                EXPECT_NEAR(table.rows.back().volumePercent, 100 - table.rows.front().volumePercent,
                            1e-11);
            }
        }
    }
}

TEST(DeviceTable, RefusesWhatATransmitterCannotHold) {
    const auto hopper = testvessels::BoxOverHopper(2, 3, 2, 0.37);
    auto refused = [](const Vessel& vessel, const TableOptions& options) {
        const auto result = geom::MakeDeviceTable(vessel, options);
        const auto* refusal = std::get_if<TableRefusal>(&result);
        return refusal ? *refusal : TableRefusal{.message = "(not refused)"};
    };
    auto list = [](std::vector<double> levels) {
        TableOptions options = Options(0, Spacing::List);
        options.levels = std::move(levels);
        return options;
    };
    auto span = [](double low, double high) {
        TableOptions options;
        options.spanLow = low;
        options.spanHigh = high;
        return options;
    };
    std::vector<double> tooMany;
    for (int i = 1; i <= 31; ++i) tooMany.push_back(i * 0.06);  // with both ends, 33
    struct Case {
        const char* name;
        const Vessel& vessel;
        TableOptions options;
        TableProblem problem;
        std::string message;
    };
    const Case cases[] = {
        {"33 points", kLying, Options(33, Spacing::Equal), TableProblem::PointCount,
         "A transmitter table holds 2 to 32 points, not 33."},
        {"1 point", kLying, Options(1, Spacing::Bends), TableProblem::PointCount,
         "A transmitter table holds 2 to 32 points, not 1."},
        {"list of 33", kLying, list(tooMany), TableProblem::PointCount,
         "A transmitter table holds 2 to 32 points, not 33."},
        {"no room for the hopper's top", hopper, Options(2, Spacing::Equal),
         TableProblem::TooFewPoints,
         "2 points cannot hold the span's two ends and the level where the vessel's shape "
         "changes: use at least 3 points."},
        {"empty list", kLying, list({}), TableProblem::EmptyList,
         "The list of levels is empty: type at least one level."},
        {"falling list", kLying, list({0.5, 1.5, 1.2}), TableProblem::ListNotRising,
         "The levels must rise from one to the next: level 3 (1.2) is not above level 2 (1.5)."},
        {"repeated level", kLying, list({0.5, 0.5}), TableProblem::ListNotRising,
         "The levels must rise from one to the next: level 2 (0.5) is not above level 1 (0.5)."},
        {"level above the vessel", kLying, list({0.5, 2.5}), TableProblem::ListOutside,
         "Level 2 (2.5) lies outside the span, which runs from 0 to 2."},
        {"level not a number", kLying, list({NAN}), TableProblem::ListOutside,
         "Level 1 (nan) lies outside the span, which runs from 0 to 2."},
        {"span upside down", kLying, span(1.5, 0.5), TableProblem::SpanOrder,
         "The span's 0 % level (1.5) must lie below its 100 % level (0.5)."},
        {"span of no height", kLying, span(1, 1), TableProblem::SpanOrder,
         "The span's 0 % level (1) must lie below its 100 % level (1)."},
        {"span above the vessel", kLying, span(0.5, 2.5), TableProblem::SpanOutside,
         "The span from 0.5 to 2.5 must lie within the vessel, from 0 to 2."},
        {"span below the vessel", kLying, span(-0.5, 1), TableProblem::SpanOutside,
         "The span from -0.5 to 1 must lie within the vessel, from 0 to 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TableRefusal refusal = refused(c.vessel, c.options);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.problem, c.problem);
        EXPECT_EQ(geom::RefusalText(refusal), refusal.message);
    }
    // A list outside a narrowed span, though inside the vessel.
    TableOptions narrowed = list({0.05, 1});
    narrowed.spanLow = 0.1;
    EXPECT_EQ(refused(kLying, narrowed).problem, TableProblem::ListOutside);
}

// A transmitter simulated from the table as it would be sent to it: the rows written
// as CSV text, read back, and joined by straight lines; its worst miss against the
// vessel's closed-form curve on a fine grid of levels is the figure the table reports.
std::string WriteCsv(const DeviceTable& table) {
    std::string text = "point,level,volume %\n";
    for (const auto& row : table.rows) {
        char line[128];
        std::snprintf(line, sizeof line, "%d,%.17g,%.17g\n", row.point, row.level,
                      row.volumePercent);
        text += line;
    }
    return text;
}

struct CsvRow {
    double level;
    double percent;
};

std::vector<CsvRow> ReadCsv(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // heading
    std::vector<CsvRow> rows;
    while (std::getline(in, line)) {
        const auto a = line.find(',');
        const auto b = line.find(',', a + 1);
        rows.push_back({std::stod(line.substr(a + 1, b - a - 1)), std::stod(line.substr(b + 1))});
    }
    return rows;
}

double SimulatedWorst(const std::vector<CsvRow>& rows, const std::function<double(double)>& share,
                      int steps = 400000) {
    const double low = rows.front().level;
    const double high = rows.back().level;
    double worst = 0;
    std::size_t k = 0;
    for (int i = 0; i <= steps; ++i) {
        const double h = low + (high - low) * i / steps;
        while (k + 2 < rows.size() && h > rows[k + 1].level) ++k;
        const CsvRow& a = rows[k];
        const CsvRow& b = rows[k + 1];
        const double line =
            a.percent + (b.percent - a.percent) * (h - a.level) / (b.level - a.level);
        worst = std::max(worst, std::abs(share(h) - line));
    }
    return worst;
}

TEST(DeviceTable, SimulatedTransmitterMissesByTheReportedFigure) {
    const auto hopper = testvessels::BoxOverHopper(2, 3, 2, 0.37);
    auto lyingShare = [](double h) { return testvessels::Segment(1, h) / pi * 100; };
    auto sphereShare = [](double h) { return h * h * (3 - h) / 4 * 100; };
    auto hopperVolume = [](double h) {
        return h <= 0.37 ? 6 * h * h * h / (3 * 0.37 * 0.37) : 6 * (0.37 / 3 + h - 0.37);
    };
    auto hopperShare = [&](double h) { return hopperVolume(h) / hopperVolume(2.37) * 100; };
    auto spanShare = [&](double h) {
        return (lyingShare(h) - lyingShare(0.1)) / (lyingShare(1.9) - lyingShare(0.1)) * 100;
    };
    TableOptions spanned = Options(21, Spacing::Bends);
    spanned.spanLow = 0.1;
    spanned.spanHigh = 1.9;
    TableOptions typed = Options(0, Spacing::List);
    typed.levels = {0.1, 0.25, 1.0, 1.3, 2.1};
    struct Case {
        const char* name;
        const Vessel& vessel;
        TableOptions options;
        std::function<double(double)> share;
    };
    const Case cases[] = {
        {"lying cylinder equal 21", kLying, Options(21, Spacing::Equal), lyingShare},
        {"lying cylinder bends 32", kLying, Options(32, Spacing::Bends), lyingShare},
        {"sphere bends 11", kSphere, Options(11, Spacing::Bends), sphereShare},
        {"hopper bends 12", hopper, Options(12, Spacing::Bends), hopperShare},
        {"hopper list", hopper, typed, hopperShare},
        {"lying cylinder span", kLying, spanned, spanShare},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceTable table = Make(c.vessel, c.options);
        const double simulated = SimulatedWorst(ReadCsv(WriteCsv(table)), c.share);
        EXPECT_NEAR(simulated, table.worst.points, 1e-6);
        EXPECT_LE(simulated, table.worst.points + 1e-9);  // the reported figure is the peak
    }
    // The 21 equal steps beside a table of the hopper straddle its top, where the curve
    // has a corner.
    DeviceTable steps = Make(hopper, Options(21, Spacing::Equal));
    steps.rows.clear();
    for (int i = 0; i <= 20; ++i) {
        const double h = 2.37 * i / 20;
        steps.rows.push_back({.point = i + 1, .level = h, .volumePercent = hopperShare(h)});
    }
    const double simulated = SimulatedWorst(ReadCsv(WriteCsv(steps)), hopperShare);
    EXPECT_NEAR(simulated, Make(hopper, Options(5, Spacing::Bends)).equal21.points, 1e-6);
}

// A vessel whose volume is integrated numerically (a lying drum with ASME flanged and
// dished heads): its tables are searched on a model of the curve, yet the rows carry the
// vessel's own volumes and the reported figures are the true peaks, as a transmitter
// simulated against the vessel's exact curve shows. The steps of its grid (0.0027) miss a
// peak by less than 1e-7 points.
TEST(DeviceTable, IntegratedCurveReportsTheTrueFigures) {
    const geom::Head asme{geom::HeadKind::AsmeFlangedDished};
    auto built = geom::LyingDrum(108, 156, asme, asme);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Vessel>>(built));
    const Vessel& drum = *std::get<std::unique_ptr<Vessel>>(built);
    auto share = [&](double h) { return drum.VolumeAt(h) / drum.TotalVolume() * 100; };
    const DeviceTable equal = Make(drum, Options(21, Spacing::Equal));
    const DeviceTable bends = Make(drum, Options(32, Spacing::Bends));
    for (const DeviceTable* table : {&equal, &bends}) {
        SCOPED_TRACE(table == &equal ? "equal 21" : "bends 32");
        for (const auto& row : table->rows) EXPECT_EQ(row.volume, drum.VolumeAt(row.level));
        const double simulated = SimulatedWorst(ReadCsv(WriteCsv(*table)), share, 40000);
        EXPECT_NEAR(simulated, table->worst.points, 1e-6);
        EXPECT_LE(simulated, table->worst.points + 1e-9);
    }
    // The 21 equal steps beside a table are that very table here.
    EXPECT_NEAR(equal.equal21.points, equal.worst.points, 1e-12);
    EXPECT_LT(bends.worst.points, equal.worst.points);
}

TEST(DeviceTable, ParsesUnitsAndConvertsVolumes) {
    const struct {
        const char* text;
        std::optional<Unit> unit;
    } texts[] = {{"mm", Unit::Millimetre}, {"cm", Unit::Centimetre}, {"m", Unit::Metre},
                 {"in", Unit::Inch},       {" FT ", Unit::Foot},     {"", Unit::None},
                 {"  ", Unit::None},       {"km", std::nullopt},     {"inch", std::nullopt},
                 {"m3", std::nullopt}};
    for (const auto& t : texts) EXPECT_EQ(geom::ParseUnit(t.text), t.unit) << '"' << t.text << '"';
    for (Unit unit : {Unit::Millimetre, Unit::Centimetre, Unit::Metre, Unit::Inch, Unit::Foot}) {
        EXPECT_EQ(geom::ParseUnit(geom::UnitSymbol(unit)), unit);
    }

    // One sphere, typed in three metric units and two imperial ones: the same litres
    // and cubic metres, the same gallons; and a US gallon is 3.785411784 litres.
    auto full = [](double diameter, Unit unit) {
        const testvessels::Sphere sphere(diameter);
        TableOptions options = Options(2, Spacing::Equal);
        options.unit = unit;
        return Make(sphere, options).rows.back();
    };
    const auto metres = full(0.3048, Unit::Metre);
    ASSERT_TRUE(metres.converted && metres.cubicMetres);
    EXPECT_NEAR(*metres.cubicMetres, pi * 0.3048 * 0.3048 * 0.3048 / 6, 1e-15);
    EXPECT_NEAR(*metres.converted, *metres.cubicMetres * 1000, 1e-12);
    for (const auto& row : {full(30.48, Unit::Centimetre), full(304.8, Unit::Millimetre)}) {
        EXPECT_NEAR(*row.converted, *metres.converted, 1e-12);
        EXPECT_NEAR(*row.cubicMetres, *metres.cubicMetres, 1e-15);
    }
    const auto feet = full(1, Unit::Foot);
    const auto inches = full(12, Unit::Inch);
    ASSERT_TRUE(feet.converted && inches.converted);
    EXPECT_FALSE(feet.cubicMetres);
    EXPECT_NEAR(*feet.converted, *inches.converted, 1e-12);
    EXPECT_NEAR(*feet.converted * 3.785411784, *metres.converted, 1e-11);
    EXPECT_FALSE(full(1, Unit::None).converted);

    TableOptions options = Options(2, Spacing::Equal);
    options.unit = Unit::Inch;
    EXPECT_EQ(Make(kSphere, options).convertedUnit, geom::VolumeUnit::UsGallons);
    options.unit = Unit::Millimetre;
    EXPECT_EQ(Make(kSphere, options).convertedUnit, geom::VolumeUnit::Litres);
}

TEST(DeviceTable, LevelAndVolumeShareConvertBothWays) {
    // A sphere is 15.625 % full at a quarter of its height.
    const DeviceTable sphere = Make(kSphere, Options(2, Spacing::Equal));
    EXPECT_NEAR(geom::VolumePercentAtLevel(kSphere, sphere, 0.5), 15.625, 1e-12);
    EXPECT_NEAR(geom::LevelAtVolumePercent(kSphere, sphere, 15.625), 0.5, 1e-12);
    EXPECT_EQ(geom::LevelAtVolumePercent(kSphere, sphere, -5), 0);
    EXPECT_EQ(geom::LevelAtVolumePercent(kSphere, sphere, 120), 2);

    // A lying cylinder's shares at tenths of its height, as tabulated to two decimals.
    const double tenths[] = {5.20, 14.24, 25.23, 37.35, 50.00, 62.65, 74.77, 85.76, 94.80, 100};
    const DeviceTable lying = Make(kLying, Options(2, Spacing::Equal));
    for (int i = 1; i <= 10; ++i) {
        const double share = geom::VolumePercentAtLevel(kLying, lying, 0.2 * i);
        EXPECT_NEAR(share, tenths[i - 1], 0.005) << "at " << i * 10 << " %";
        EXPECT_NEAR(geom::LevelAtVolumePercent(kLying, lying, share), 0.2 * i, 1e-12);
    }

    // On a span's basis, 0 % and 100 % are the span's ends.
    TableOptions options = Options(2, Spacing::Equal);
    options.spanLow = 0.1;
    options.spanHigh = 1.9;
    const DeviceTable span = Make(kLying, options);
    EXPECT_NEAR(geom::LevelAtVolumePercent(kLying, span, 0), 0.1, 1e-12);
    EXPECT_NEAR(geom::LevelAtVolumePercent(kLying, span, 50), 1.0, 1e-12);
    EXPECT_NEAR(geom::LevelAtVolumePercent(kLying, span, 100), 1.9, 1e-12);
    EXPECT_LT(geom::VolumePercentAtLevel(kLying, span, 0.05), 0);
}

}  // namespace
