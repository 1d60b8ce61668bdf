// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The linearisation table a level transmitter holds, built from a vessel's true filling
// curve: up to 32 points of (level %, volume %) that the transmitter joins by straight
// lines. The module chooses the levels, computes the exact volumes there and tells how far
// the transmitter's straight lines stray from the true curve between the points.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geom/units.h"
#include "geom/vessel.h"

namespace geom {

namespace detail {
class CurveModel;
}

inline constexpr int kMinTablePoints = 2;
inline constexpr int kMaxTablePoints = 32;
inline constexpr int kDefaultTablePoints = 21;

// Where the points of the table lie.
enum class Spacing {
    Equal,  // equal steps of level across the span
    Bends,  // closer together where the curve bends, so the worst straight-line error is least
    List,   // the levels the user typed
};

// What 0 % and 100 % of volume mean in the table.
enum class VolumeBasis {
    Span,    // the volume between the span's two levels: the table runs (0, 0) to (100, 100)
    Vessel,  // the whole vessel: the first and last rows carry the shares below and above
};

struct TableOptions {
    int points = kDefaultTablePoints;  // Equal and Bends; a List has as many as it needs
    Spacing spacing = Spacing::Equal;
    std::vector<double> levels;  // List: levels from the vessel's lowest point, rising
    // The transmitter's 0 % and 100 % levels, from the vessel's lowest point; the high
    // level defaults to the vessel's full height.
    double spanLow = 0;
    std::optional<double> spanHigh;
    VolumeBasis basis = VolumeBasis::Span;
    Unit unit = Unit::None;
    // The decimals the instrument accepts for its level % and volume % (0 to 6); none:
    // every digit.
    std::optional<int> decimals;
};

inline constexpr int kMaxDecimals = 6;
// A value as an instrument taking `decimals` decimals (0 to kMaxDecimals) holds it:
// rounded, halves away from zero.
double RoundToDecimals(double value, int decimals);

struct TableRow {
    int point = 0;                        // 1 to N, as the transmitter counts them
    double levelPercent = 0;              // of the span
    double level = 0;                     // from the vessel's lowest point, in the length unit
    double volumePercent = 0;             // on the table's basis
    double volume = 0;                    // the vessel's filled volume at the level, unit cubed
    std::optional<double> converted{};    // in litres or US gallons, when a unit is named
    std::optional<double> cubicMetres{};  // for the metric units
    bool shapeChange = false;             // the level is one where the vessel's shape changes
};

// The largest gap between a transmitter's straight lines and the true curve, in
// percentage points of volume, and the level where it occurs.
struct LineError {
    double points = 0;
    double level = 0;
};

struct DeviceTable {
    std::vector<TableRow> rows;
    Spacing spacing = Spacing::Equal;
    VolumeBasis basis = VolumeBasis::Span;
    double spanLow = 0;
    double spanHigh = 0;
    // The volumes that make 0 % and 100 % on the table's basis.
    double basisLow = 0;
    double basisHigh = 0;
    Unit unit = Unit::None;
    VolumeUnit convertedUnit = VolumeUnit::None;
    std::optional<int> decimals;  // of its level % and volume %, when the instrument limits them
    LineError worst;              // of this table (as rounded)
    LineError equal21;  // of 21 points at equal steps of level over the same span and basis
    // The model of the curve over the span that the errors were searched on, kept so that
    // the rows as an instrument reads them are measured, and the curve drawn, without
    // fitting it again. It reads the vessel the table was made from, which must outlive it
    // where it is used; given another vessel, the functions below ask that vessel.
    std::shared_ptr<const detail::CurveModel> curveModel{};
};

// Why no table can be made.
enum class TableProblem {
    PointCount,       // count: the number of points asked for (or a list's points with the
                      // span's ends and the shape changes added)
    TooFewPoints,     // count: points asked for; needed: the span's ends plus its shape changes
    EmptyList,        // no level typed
    ListNotRising,    // index (1-based), value and other: the level and the one before it
    ListOutside,      // index, value: the level; low, high: the span
    SpanOrder,        // low, high: the span
    SpanOutside,      // low, high: the span; other: the vessel's height
    NoVolume,         // the span holds no volume
    SpanTooNarrow,    // count: the rows; low, high: the span, too narrow for that many distinct
                      // levels and volumes
    RoundedRowsMeet,  // index: the later of two typed levels that the decimals (count) make
                      // equal
};

struct TableRefusal {
    TableProblem problem = TableProblem::PointCount;
    int count = 0;
    int needed = 0;
    int index = 0;
    double value = 0;
    double other = 0;
    double low = 0;
    double high = 0;
    std::string message{};  // RefusalText of the above
};

// The refusal in English, one sentence.
std::string RefusalText(const TableRefusal& refusal);

using TableResult = std::variant<DeviceTable, TableRefusal>;

// The table for `vessel` with `options`. The levels where the vessel's shape changes
// (Vessel::Transitions) that lie inside the span are always points of the table; the
// other points make room for them so that an Equal or Bends table has exactly
// options.points rows. A List table holds the span's two ends, the typed levels and the
// shape changes, each level once.
TableResult MakeDeviceTable(const Vessel& vessel, const TableOptions& options);

// The volume share at `level` (from the vessel's lowest point) on the table's basis.
double VolumePercentAtLevel(const Vessel& vessel, const DeviceTable& table, double level);
// The volume shares at many levels for drawing the curve: read from the model the table
// was measured on (within a billionth of the basis of the vessel's own volumes), the
// vessel's own where a level lies outside the span or there is no model.
std::vector<double> CurvePercents(const Vessel& vessel, const DeviceTable& table,
                                  std::span<const double> levels);
// The level at which the vessel holds `percent` on the table's basis; shares the vessel
// cannot hold are clamped to its empty and full levels.
double LevelAtVolumePercent(const Vessel& vessel, const DeviceTable& table, double percent);

// WorstLineError below for points within the table's span on the table's basis, searched
// on the model of the curve the table was measured on.
LineError WorstLineError(const Vessel& vessel, const DeviceTable& table,
                         std::span<const double> levels, std::span<const double> percents);

// The worst error of straight lines through the points (levels[i], percents[i]) against
// the vessel's true share (V(h) - basisLow) / (basisHigh - basisLow) x 100, maximised over
// every interval between neighbouring points, the points' own misses included. Levels
// should rise; where two are equal, only their points' own misses count.
LineError WorstLineError(const Vessel& vessel, std::span<const double> levels,
                         std::span<const double> percents, double basisLow, double basisHigh);

}  // namespace geom
