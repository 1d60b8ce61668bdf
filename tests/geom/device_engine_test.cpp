// SPDX-License-Identifier: GPL-3.0-or-later
// The transmitter table on the engine's own vessels: the known interpolation figures of a
// lying cylinder (shape 9) and a sphere (shape 8), the form of every table on vessels
// whose shape changes, a span, and a transmitter simulated from the exported CSV.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "geom/devicetable.h"
#include "geom/vessel.h"
#include "tableout/devicetable.h"
#include "test_vessels.h"
#include "transmitter.h"

namespace {

using geom::DeviceTable;
using geom::Spacing;
using geom::TableOptions;
using geom::TableRefusal;
using geom::Vessel;
using geom::VolumeBasis;
using std::numbers::pi;

std::unique_ptr<Vessel> Engine(geom::Built built) {
    if (auto* none = std::get_if<geom::NoVessel>(&built)) {
        ADD_FAILURE() << "no vessel: " << none->reason;
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<Vessel>>(built));
}

std::unique_ptr<Vessel> Shape(int shape, std::array<double, 4> boxes) {
    return Engine(geom::FromShape(shape, boxes));
}

DeviceTable Make(const Vessel& vessel, const TableOptions& options) {
    return testvessels::MakeTable(vessel, options);
}
using testvessels::Options;

// The share of the table's basis at a level, from the engine's volumes.
std::function<double(double)> EngineShare(const Vessel& vessel, const DeviceTable& table) {
    const double low = table.basis == VolumeBasis::Span ? vessel.VolumeAt(table.spanLow) : 0;
    const double high =
        table.basis == VolumeBasis::Span ? vessel.VolumeAt(table.spanHigh) : vessel.TotalVolume();
    return
        [&vessel, low, high](double h) { return (vessel.VolumeAt(h) - low) / (high - low) * 100; };
}

// A standing vessel of diameter 108 whose bottom is a flanged and dished (ASME) head:
// the head's depth is the published 18.288462280484797, the first level where the shape
// changes; the top is a 2:1 head of depth 27 on a straight height of 100.
std::unique_ptr<Vessel> DishedStanding() {
    return Engine(geom::StandingVessel(108, 100, {geom::HeadKind::AsmeFlangedDished},
                                       {geom::HeadKind::SemiEllipsoidal21}));
}
constexpr double kDishedDepth = 18.288462280484797;

// Worst errors of straight lines through equally spaced points, in percentage points,
// as published for these two shapes; whatever the vessel's size.
TEST(DeviceTableOnEngine, EqualSpacingGivesTheKnownFigures) {
    struct Case {
        int shape;
        std::array<double, 4> boxes;
        int points;
        double worst;
    };
    const Case cases[] = {
        {9, {3, 2, 0, 0}, 11, 0.744}, {9, {3, 2, 0, 0}, 21, 0.272},
        {9, {3, 2, 0, 0}, 32, 0.143}, {9, {12.5, 0.7, 0, 0}, 21, 0.272},
        {8, {2, 0, 0, 0}, 21, 0.178}, {8, {2, 0, 0, 0}, 11, 0.675},
        {8, {2, 0, 0, 0}, 32, 0.076}, {8, {37, 0, 0, 0}, 21, 0.178},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shape " + std::to_string(c.shape) + ", " + std::to_string(c.points) +
                     " points, first box " + std::to_string(c.boxes[0]));
        const auto vessel = Shape(c.shape, c.boxes);
        ASSERT_TRUE(vessel);
        const DeviceTable table = Make(*vessel, Options(c.points, Spacing::Equal));
        EXPECT_NEAR(table.worst.points, c.worst, 0.0005);
        EXPECT_NEAR(table.equal21.points, c.shape == 9 ? 0.272 : 0.178, 0.0005);
    }
}

// The form a transmitter accepts, on vessels whose shape changes: exactly N rows from
// (0, 0) to (100, 100), rising strictly, with every level where the shape changes.
TEST(DeviceTableOnEngine, EveryTableRisesAndHoldsTheShapeChanges) {
    // Shape 4: a box 2 x 3, 2 high, over a hopper 0.37 deep. The hopper's top lies
    // between the points of an equal table (steps of 0.1185 for 21 points).
    const auto hopper = Shape(4, {2, 3, 2, 0.37});
    const auto dished = DishedStanding();
    ASSERT_TRUE(hopper && dished);
    ASSERT_EQ(hopper->Transitions(), std::vector<double>{0.37});
    const std::vector<double> dishedChanges = dished->Transitions();
    ASSERT_EQ(dishedChanges.size(), 2u);
    EXPECT_NEAR(dishedChanges[0], kDishedDepth, 1e-9);
    EXPECT_NEAR(dishedChanges[1], kDishedDepth + 100, 1e-9);

    struct Case {
        const char* name;
        const Vessel& vessel;
    };
    const Case vessels[] = {{"shape 4", *hopper}, {"standing, dished bottom", *dished}};
    for (const Case& v : vessels) {
        const std::vector<double> changes = v.vessel.Transitions();
        const int fewest = static_cast<int>(changes.size()) + 2;
        std::vector<TableOptions> tables;
        for (Spacing spacing : {Spacing::Equal, Spacing::Bends}) {
            for (int n : {fewest, fewest + 1, 11, 21, 32}) tables.push_back(Options(n, spacing));
        }
        TableOptions list = Options(0, Spacing::List);
        for (int i = 1; i <= 9; ++i) list.levels.push_back(v.vessel.Height() * i / 10);
        tables.push_back(list);

        for (const TableOptions& options : tables) {
            SCOPED_TRACE(std::string(v.name) + ", " + tableout::SpacingName(options.spacing) +
                         ", " + std::to_string(options.points) + " points");
            const DeviceTable table = Make(v.vessel, options);
            if (options.spacing != Spacing::List) {
                ASSERT_EQ(table.rows.size(), static_cast<std::size_t>(options.points));
            } else {
                ASSERT_EQ(table.rows.size(), 2 + list.levels.size() + changes.size());
            }
            testvessels::ExpectTransmitterTable(table, v.vessel, changes);
        }
    }
}

// A lying cylinder of diameter 2 (shape 9, length 3) with a span from 0.1 to 1.9: every
// row is the engine's volume at its level, and the engine's volume is the circular
// segment's.
TEST(DeviceTableOnEngine, SpanRowsAreTheEnginesVolumes) {
    const auto lying = Shape(9, {3, 2, 0, 0});
    ASSERT_TRUE(lying);
    const double low = 0.1;
    const double high = 1.9;
    for (Spacing spacing : {Spacing::Equal, Spacing::Bends}) {
        for (VolumeBasis basis : {VolumeBasis::Span, VolumeBasis::Vessel}) {
            SCOPED_TRACE(std::string(tableout::SpacingName(spacing)) + ", " +
                         tableout::BasisName(basis));
            TableOptions options = Options(21, spacing);
            options.spanLow = low;
            options.spanHigh = high;
            options.basis = basis;
            const DeviceTable table = Make(*lying, options);
            ASSERT_EQ(table.rows.size(), 21u);
            EXPECT_EQ(table.rows.front().level, low);
            EXPECT_EQ(table.rows.back().level, high);
            const auto share = EngineShare(*lying, table);
            for (const auto& row : table.rows) {
                EXPECT_EQ(row.volume, lying->VolumeAt(row.level)) << "point " << row.point;
                EXPECT_NEAR(row.volume, 3 * testvessels::Segment(1, row.level), 1e-13 * 3 * pi);
                EXPECT_NEAR(row.volumePercent, share(row.level), 1e-12);
                EXPECT_NEAR(row.levelPercent, (row.level - low) / (high - low) * 100, 1e-12);
            }
            if (basis == VolumeBasis::Span) {
                EXPECT_EQ(table.rows.front().volumePercent, 0);
                EXPECT_EQ(table.rows.back().volumePercent, 100);
            } else {
                // The share below the span is the share above it, by symmetry.
                EXPECT_NEAR(table.rows.front().volumePercent, 100 - table.rows.back().volumePercent,
                            1e-12);
                EXPECT_GT(table.rows.front().volumePercent, 0);
            }
        }
    }
}

// Two points: the transmitter draws one line from empty to full. Its worst miss lies
// where the curve runs parallel to it: for a sphere at x = (1 - 1/sqrt 3) / 2 of the
// height, where x^2 (3 - 2x) - x reaches its extreme.
TEST(DeviceTableOnEngine, TwoPointsRunFromEmptyToFull) {
    const auto sphere = Shape(8, {2, 0, 0, 0});
    ASSERT_TRUE(sphere);
    for (Spacing spacing : {Spacing::Equal, Spacing::Bends}) {
        const DeviceTable table = Make(*sphere, Options(2, spacing));
        ASSERT_EQ(table.rows.size(), 2u);
        EXPECT_EQ(table.rows[0].level, 0);
        EXPECT_EQ(table.rows[0].volumePercent, 0);
        EXPECT_EQ(table.rows[1].level, 2);
        EXPECT_EQ(table.rows[1].volumePercent, 100);
        const double x = (1 - 1 / std::sqrt(3.0)) / 2;
        EXPECT_NEAR(table.worst.points, 100 * std::abs(x * x * (3 - 2 * x) - x), 1e-9);
    }
}

// A transmitter simulated from the CSV the program exports, in both spreadsheet forms:
// it reads the level and volume % columns, joins the points by straight lines, and its
// worst miss against the engine's curve is the figure the table reports.
TEST(DeviceTableOnEngine, TransmitterFromTheExportedCsvMissesByTheReportedFigure) {
    const auto lying = Shape(9, {3, 2, 0, 0});
    const auto sphere = Shape(8, {2, 0, 0, 0});
    const auto hopper = Shape(4, {2, 3, 2, 0.37});
    const auto dished = DishedStanding();
    ASSERT_TRUE(lying && sphere && hopper && dished);
    TableOptions span = Options(21, Spacing::Bends);
    span.spanLow = 0.1;
    span.spanHigh = 1.9;
    span.basis = VolumeBasis::Vessel;
    span.unit = geom::Unit::Millimetre;
    TableOptions list = Options(0, Spacing::List);
    list.levels = {5, 30, 60, 90, 125};
    list.unit = geom::Unit::Inch;
    struct Case {
        const char* name;
        const Vessel& vessel;
        TableOptions options;
        const char* levelColumn;
    };
    const Case cases[] = {
        {"shape 9, 21 equal", *lying, Options(21, Spacing::Equal), "Level"},
        {"shape 9, 32 bends", *lying, Options(32, Spacing::Bends), "Level"},
        {"shape 9, span 0.1 to 1.9, % of the vessel", *lying, span, "Level (mm)"},
        {"shape 8, 11 bends", *sphere, Options(11, Spacing::Bends), "Level"},
        {"shape 4, 21 equal", *hopper, Options(21, Spacing::Equal), "Level"},
        {"standing, dished bottom, 12 bends", *dished, Options(12, Spacing::Bends), "Level"},
        {"standing, dished bottom, typed levels", *dished, list, "Level (in)"},
    };
    const tableout::DeviceColumnWords words = tableout::EnglishDeviceColumnWords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceTable table = Make(c.vessel, c.options);
        const auto share = EngineShare(c.vessel, table);
        for (const char* decimal : {".", ","}) {
            const std::string csv =
                tableout::DeviceCsv(table, words, decimal, ostrelix::num::Digits::Every);
            const char field = *decimal == ',' ? ';' : ',';
            const auto points =
                testsupport::ReadTransmitterCsv(csv, field, *decimal, c.levelColumn, "Volume %");
            ASSERT_EQ(points.size(), table.rows.size());
            EXPECT_NEAR(testsupport::TransmitterWorstMiss(points, share), table.worst.points, 1e-7);
        }
    }
    // The figure beside each table: 21 equal steps over the same span and basis.
    for (const Vessel* vessel : {lying.get(), sphere.get()}) {
        const DeviceTable bends = Make(*vessel, Options(9, Spacing::Bends));
        const DeviceTable equal = Make(*vessel, Options(21, Spacing::Equal));
        const auto points = testsupport::ReadTransmitterCsv(
            tableout::DeviceCsv(equal, words, ".", ostrelix::num::Digits::Every), ',', '.', "Level",
            "Volume %");
        EXPECT_NEAR(testsupport::TransmitterWorstMiss(points, EngineShare(*vessel, bends)),
                    bends.equal21.points, 1e-7);
    }
}

}  // namespace
