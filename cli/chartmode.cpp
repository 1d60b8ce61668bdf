// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chartmode.h"

#include <variant>

#include "base/numbers.h"
#include "cli/commandline.h"
#include "cli/vesseloptions.h"
#include "tableout/tableout.h"
#include "tableout/tankchart.h"

namespace cli {
namespace {

const char kChartUsage[] =
    "usage: ostrelix-table --chart --step=S [--unit=mm|cm|m|in|ft]\n"
    "           [--volume-unit=cubed|L|m3|usgal|impgal|bbl|ft3] [--density=RHO]\n"
    "           [--mass-unit=kg|t|lb] [--format=text|tsv|csv|json] [--digits=all|shown]\n"
    "           SHAPE TEXT1 TEXT2 TEXT3 TEXT4 | VESSEL OPTIONS\n"
    "       ostrelix-table --chart --inverse --volume-step=V [options as above] ...\n"
    "The vessel's volume at every step S of level from empty to full (S in the length\n"
    "unit: 0.01, 1, 1/8), in the length unit cubed or the volume unit, and with a density\n"
    "(kg/m3) its mass; --inverse: the level at every step V of volume. Units other than\n"
    "the length unit cubed need --unit.\n"
    "VESSEL OPTIONS:\n";

std::string Usage() { return kChartUsage + VesselOptionsUsage(); }

DeviceRun UsageError(const std::string& problem) { return UsageRun(problem, Usage()); }

std::string Text(const geom::TankChart& chart, ostrelix::num::Digits digits, std::string_view sep) {
    namespace num = ostrelix::num;
    std::string out = "Height\t" + num::Quantity(chart.height, digits, sep) + "\n";
    out += "Total volume\t" + num::Quantity(chart.total, digits, sep) + "\n";
    out += std::string(chart.options.inverse ? "Volume step\t" : "Level step\t") +
           num::Quantity(chart.options.step.Value(), digits, sep) + "\n\n";
    auto line = [&out](const std::vector<std::string>& fields) { AppendTextLine(out, fields); };
    line(tableout::ChartHeader(chart, {}));
    for (const geom::ChartRow& row : chart.rows)
        line(tableout::ChartCells(chart, row, sep, digits));
    return out;
}

}  // namespace

DeviceRun RunChart(const CommandLine& request, std::string_view decimalSeparator) {
    if (request.problem) return UsageError(*request.problem);
    if (request.help) return {0, Usage(), ""};
    geom::ChartOptions options = request.chartOptions;
    const auto& step = options.inverse ? request.volumeStep : request.levelStep;
    if (!step) {
        return UsageError(options.inverse ? "--inverse needs --volume-step, the step of volume."
                                          : "--chart needs --step, the step of level.");
    }
    options.step = *step;
    geom::Built built = geom::NoVessel{};
    if (auto failed = RequestedVessel(request, decimalSeparator, built, Usage())) return *failed;
    auto fail = [&request](const char* kind, const std::string& message) {
        return FailedRun(request.format, kind, message);
    };
    if (const auto* none = std::get_if<geom::NoVessel>(&built)) return fail("vessel", none->reason);
    const geom::Vessel& vessel = *std::get<std::unique_ptr<geom::Vessel>>(built);
    const auto made = geom::MakeTankChart(vessel, options);
    if (const auto* refusal = std::get_if<geom::ChartRefusal>(&made)) {
        if (refusal->problem == geom::ChartProblem::NeedsUnit) {
            return UsageError("--volume-unit, --mass-unit and --density need --unit.");
        }
        return fail("chart", refusal->message);
    }
    const geom::TankChart& chart = std::get<geom::TankChart>(made);
    switch (request.format) {
        case Format::Text:
            return {0, Text(chart, request.digits, decimalSeparator), ""};
        case Format::Tsv:
            return {0, tableout::ChartTsv(chart, {}, decimalSeparator, request.digits), ""};
        case Format::Csv:
            return {0, tableout::ChartCsv(chart, {}, decimalSeparator, request.digits), ""};
        case Format::Json:
            return {0, tableout::ChartJson(chart) + "\n", ""};
    }
    return {};
}

}  // namespace cli
