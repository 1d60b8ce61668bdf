// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/devicemode.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "base/error.h"
#include "base/numbers.h"
#include "calc/catalogue.h"
#include "cli/commandline.h"
#include "cli/format.h"
#include "cli/output.h"
#include "cli/transmitteroptions.h"
#include "cli/vesseloptions.h"
#include "crosscheck/boxvessel.h"
#include "geom/devicetable.h"
#include "geom/vessel.h"
#include "tableout/devicetable.h"
#include "tableout/tableout.h"

namespace cli {
namespace {

const std::string kUsage =
    "usage: ostrelix-table --device [--points=N] [--spacing=equal|bends|L1,L2,...]\n"
    "           [--span=LOW:HIGH] [--span-volume=span|vessel] [--unit=" +
    UnitList("|", "|") +
    "]\n"
    "           [--format=text|tsv|csv|json] [--digits=all|shown] [--decimals=N|all]\n"
    "           SHAPE TEXT1 TEXT2 TEXT3 TEXT4\n"
    "       ostrelix-table --device [options as above] VESSEL OPTIONS\n"
    "VESSEL OPTIONS:\n";

const char kUsageEnd[] =
    "N is 2 to 32 (21 by default). The levels of a list and the span's ends are lengths\n"
    "from the vessel's lowest point; the span is the whole vessel by default, and the\n"
    "volume % is of the span unless --span-volume=vessel. --digits=shown writes the\n"
    "numbers of text, tsv and csv as the dialog shows them (percentages with three\n"
    "decimals, levels and volumes with seven significant digits); all (the default)\n"
    "writes fifteen significant digits. JSON keeps every digit. --decimals=N (0 to 6)\n"
    "rounds the level % and volume % to the decimals the instrument accepts; the\n"
    "interpolation error is then that of the rounded table.\n";

std::string FullUsage() { return kUsage + VesselOptionsUsage() + TransmitterUsage() + kUsageEnd; }

DeviceRun Usage(const std::string& problem) { return UsageRun(problem, FullUsage()); }

// The instrument's set-up as lines of text: what is typed into it, then the warnings.
void AppendSetUpText(std::string& out, const geom::InstrumentTable& instrument,
                     const std::function<std::string(double)>& number) {
    const geom::SetUp& s = instrument.setUp;
    if (s.principle == geom::Principle::Distance) {
        out += "Empty distance\t" + number(s.emptyDistance) + "\n";
        out += "Full span\t" + number(s.fullSpan) + "\n";
        out += "Blocking margin\t" + number(s.blockingMargin) + "\n";
    } else if (s.principle == geom::Principle::Pressure) {
        const std::string unit = geom::Facts(s.pressureUnit).symbol;
        out += "Lower range value\t" + number(s.lowerRangeValue) + "\t" + unit + "\n";
        out += "Upper range value\t" + number(s.upperRangeValue) + "\t" + unit + "\n";
    }
    for (geom::SetUpWarning warning : s.warnings) {
        out += "Warning\t" + geom::SetUpWarningText(warning, s.meetingRow) + "\n";
    }
}

std::string TextReport(const geom::DeviceTable& table, const geom::Vessel& vessel,
                       const geom::InstrumentTable* instrument, ostrelix::num::Digits digits,
                       std::string_view sep) {
    namespace num = ostrelix::num;
    auto number = [&](double value) { return num::Quantity(value, digits, sep); };
    auto points = [&](double value) { return num::PercentDifference(value, digits, sep); };
    std::string out;
    out += "Total volume\t" + number(vessel.TotalVolume()) + "\n";
    out += "Height\t" + number(vessel.Height()) + "\n";
    out += "Span\t" + number(table.spanLow) + "\t" + number(table.spanHigh) + "\n";
    out += std::string("Volume %\tof the ") + tableout::BasisName(table.basis) + "\n";
    out += std::string("Spacing\t") + tableout::SpacingName(table.spacing) + "\n";
    out += "Shape changes";
    for (double level : vessel.Transitions()) out += "\t" + number(level);
    out += "\n";
    // The error of the table as the instrument takes it.
    const geom::LineError& worst = instrument ? instrument->worst : table.worst;
    out += "Interpolation error\t" + points(worst.points) + "\tat level\t" + number(worst.level) +
           "\n";
    out += "Interpolation error of 21 equal points\t" + points(table.equal21.points) + "\n";
    if (instrument) AppendSetUpText(out, *instrument, number);
    out += "\n";
    auto line = [&out](const std::vector<std::string>& fields) { AppendTextLine(out, fields); };
    line(tableout::DeviceHeader(table, tableout::EnglishDeviceColumnWords(), instrument));
    for (const auto& fields : tableout::DeviceCells(table, sep, digits, instrument)) line(fields);
    return out;
}

}  // namespace

DeviceRun RunDevice(const CommandLine& request, std::string_view decimalSeparator) {
    if (request.problem) return Usage(*request.problem);
    if (request.help) {
        return {0, FullUsage(), ""};
    }
    if (auto problem = TransmitterProblem(request.transmitter, request.table.unit)) {
        return Usage(*problem);
    }
    if (request.pointsGiven && request.table.spacing == geom::Spacing::List) {
        return Usage(
            "--points is for equal or bends spacing; a list of levels makes its own "
            "points.");
    }

    geom::Built built = geom::NoVessel{};
    if (auto failed = RequestedVessel(request, decimalSeparator, built, FullUsage())) {
        return *failed;
    }
    if (const auto* none = std::get_if<geom::NoVessel>(&built)) {
        return FailedRun(request.format, "vessel", none->reason);
    }
    return DeviceTableFor(request, *std::get<std::unique_ptr<geom::Vessel>>(built),
                          decimalSeparator);
}

DeviceRun DeviceTableFor(const CommandLine& request, const geom::Vessel& vessel,
                         std::string_view decimalSeparator) {
    geom::TableOptions options = request.table;
    if (request.spanLow) options.spanLow = *request.spanLow;
    options.spanHigh = request.spanHigh;
    const geom::TableResult result = geom::MakeDeviceTable(vessel, options);
    if (const auto* refusal = std::get_if<geom::TableRefusal>(&result)) {
        return FailedRun(request.format, "table", refusal->message);
    }
    const geom::DeviceTable& table = std::get<geom::DeviceTable>(result);
    const tableout::DeviceColumnWords words = tableout::EnglishDeviceColumnWords();
    // The instrument's own terms, where a transmitter option asks for them.
    std::optional<geom::InstrumentTable> instrument;
    if (request.transmitter.given) {
        instrument = geom::ForInstrument(table, vessel, request.transmitter.mounting,
                                         request.transmitter.axes);
    }
    const geom::InstrumentTable* own = instrument ? &*instrument : nullptr;
    switch (request.format) {
        case Format::Text:
            return {0, TextReport(table, vessel, own, request.digits, decimalSeparator), ""};
        case Format::Tsv:
            return {0, tableout::DeviceTsv(table, words, decimalSeparator, request.digits, own),
                    ""};
        case Format::Csv:
            return {0, tableout::DeviceCsv(table, words, decimalSeparator, request.digits, own),
                    ""};
        case Format::Json:
            return {0, tableout::DeviceJson(table, vessel, own) + "\n", ""};
    }
    return {};
}

DeviceRun UsageRun(const std::string& problem, const std::string& usage) {
    return {kDeviceUsageExit, "", "ostrelix-table: " + problem + "\n" + usage};
}

DeviceRun FailedRun(Format format, const char* kind, const std::string& message, int exitCode) {
    if (format == Format::Json) return {exitCode, tableout::JsonError(kind, message) + "\n", ""};
    return {exitCode, "", message + "\n"};
}

std::optional<DeviceRun> RequestedVessel(const CommandLine& request,
                                         std::string_view decimalSeparator, geom::Built& built,
                                         const std::string& usage) {
    auto Usage = [&usage](const std::string& problem) { return UsageRun(problem, usage); };
    if (request.vessel.Given()) {
        if (!request.positional.empty()) {
            return Usage("give either SHAPE and its four texts or the vessel options, not both.");
        }
        auto described = request.vessel.Spec();
        if (const auto* problem = std::get_if<std::string>(&described)) return Usage(*problem);
        built = BuildVessel(std::get<VesselSpec>(described));
    } else {
        if (request.positional.size() != 5) {
            return Usage("give SHAPE and its four texts, or the vessel options.");
        }
        const std::optional<int> shape = ParseShape(request.positional[0]);
        if (!shape) return Usage("SHAPE is 1 to " + std::to_string(calc::kShapeCount) + ".");
        try {
            built = crosscheck::ShapeVessel(*shape,
                                            {request.positional[1], request.positional[2],
                                             request.positional[3], request.positional[4]},
                                            decimalSeparator);
        } catch (const ostrelix::Error& e) {
            return FailedRun(request.format, "conversion", e.text());
        }
    }
    return std::nullopt;
}

int EmitDeviceRun(const DeviceRun& run) {
    Output output;
    output.Buffer() = run.out;
    if (!output.Flush()) return output.Failed();
    Complain(run.err);
    return run.exitCode;
}

}  // namespace cli
