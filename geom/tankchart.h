// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tank chart: the vessel's filled volume at every step of level from empty to full,
// as the printed dip charts pinned beside tanks give it, in the length unit cubed or a
// volume unit and, with the product's density, as a mass; or the inverse, the level at
// every step of volume, for filling to a target.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geom/units.h"
#include "geom/vessel.h"

namespace geom {

// A step as typed: a decimal ("0.1", "10") or a fraction ("1/8"), kept as the ratio of two
// integers so that the i-th row's level is the double nearest to i times the step.
struct ChartStep {
    std::int64_t numerator = 1;
    std::int64_t denominator = 1;
    double Value() const { return static_cast<double>(numerator) / denominator; }
};
// A step's text: digits with at most one decimal separator, or two integers around "/",
// greater than 0; nothing for any other text.
std::optional<ChartStep> ParseStep(std::string_view text, std::string_view decimalSeparator = ".");

struct ChartOptions {
    ChartStep step;  // of level, in the length unit; inverse: of volume, in volumeUnit
    bool inverse = false;
    Unit unit = Unit::None;
    // The volume's unit: ContentUnit::Percent stands for the length unit cubed; the others
    // need the length unit named.
    ContentUnit volumeUnit = ContentUnit::Percent;
    // The product's density in kg/m³, which adds each row's mass in massUnit.
    std::optional<double> density;
    ContentUnit massUnit = ContentUnit::Kilogram;
};

struct ChartRow {
    double level = 0;   // from the vessel's lowest point, in the length unit
    double volume = 0;  // in the chart's volume unit
    std::optional<double> mass{};
};

struct TankChart {
    ChartOptions options;
    double height = 0;  // the full level
    double total = 0;   // the full volume, in the chart's volume unit
    std::vector<ChartRow> rows;
};

// Why no chart can be made.
enum class ChartProblem {
    StepNotPositive,  // the step is no number above 0
    TooManyRows,      // rows: how many the step would make
    NeedsUnit,        // a volume or mass unit without the length unit named
    DensityNotPositive,
};
struct ChartRefusal {
    ChartProblem problem = ChartProblem::StepNotPositive;
    long long rows = 0;
    std::string message{};  // the refusal in English
};

// The most rows a chart holds.
inline constexpr long long kMaxChartRows = 1000000;

// The chart of `vessel`: a row at every step from 0 to the full level (or, inverse, from
// no volume to the full volume) and one at the full level where the last step falls short
// of it.
std::variant<TankChart, ChartRefusal> MakeTankChart(const Vessel& vessel,
                                                    const ChartOptions& options);

// A volume in the length unit cubed in the chart's volume unit, and back.
double ChartVolume(double volume, const ChartOptions& options);
double VesselVolume(double chartVolume, const ChartOptions& options);

}  // namespace geom
