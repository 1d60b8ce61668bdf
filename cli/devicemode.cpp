// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/devicemode.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "base/error.h"
#include "base/numbers.h"
#include "calc/catalogue.h"
#include "cli/format.h"
#include "cli/output.h"
#include "cli/vesseloptions.h"
#include "crosscheck/boxvessel.h"
#include "geom/devicetable.h"
#include "geom/vessel.h"
#include "tableout/devicetable.h"
#include "tableout/tableout.h"

namespace cli {
namespace {

// The units from the table of length units: "mm|cm|m|in|ft", or with `last` before the
// last one ("mm, cm, m, in or ft").
std::string UnitList(const char* between, const char* last) {
    std::string list;
    for (std::size_t i = 1; i < geom::kLengthUnits.size(); ++i) {
        if (i > 1) list += i + 1 == geom::kLengthUnits.size() ? last : between;
        list += geom::kLengthUnits[i].symbol;
    }
    return list;
}

const std::string kUsage =
    "usage: ostrelix-table --device [--points=N] [--spacing=equal|bends|L1,L2,...]\n"
    "           [--span=LOW:HIGH] [--span-volume=span|vessel] [--unit=" +
    UnitList("|", "|") +
    "]\n"
    "           [--format=text|tsv|csv|json] SHAPE TEXT1 TEXT2 TEXT3 TEXT4\n"
    "       ostrelix-table --device [options as above] VESSEL OPTIONS\n"
    "VESSEL OPTIONS:\n";

const char kUsageEnd[] =
    "N is 2 to 32 (21 by default). The levels of a list and the span's ends are lengths\n"
    "from the vessel's lowest point; the span is the whole vessel by default, and the\n"
    "volume % is of the span unless --span-volume=vessel.\n";

struct Request {
    Format format = Format::Text;
    geom::TableOptions options;
    bool pointsGiven = false;
    std::optional<double> spanLow, spanHigh;
    VesselOptions vessel;
    std::vector<std::string_view> positional;
};

DeviceRun Usage(const std::string& problem) {
    return {kDeviceUsageExit, "",
            "ostrelix-table: " + problem + "\n" + kUsage + VesselOptionsUsage() + kUsageEnd};
}

// A failure after the arguments were read: in json an object on standard output,
// otherwise the message on standard error.
DeviceRun Failure(Format format, const char* kind, const std::string& message) {
    if (format == Format::Json) {
        return {kDeviceNoTableExit, tableout::JsonError(kind, message) + "\n", ""};
    }
    return {kDeviceNoTableExit, "", message + "\n"};
}

std::optional<std::string> ReadOption(Request& request, std::string_view arg) {
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : arg.substr(equals + 1);
    const std::string shown(arg);
    if (name == "--format") {
        const auto format = ParseFormat(value);
        if (!format) {
            return "--format must be text, tsv, csv or json, not '" + std::string(value) + "'.";
        }
        request.format = *format;
        return std::nullopt;
    }
    if (name == "--points") {
        int points = 0;
        const auto r = std::from_chars(value.data(), value.data() + value.size(), points);
        if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size()) {
            return "--points must be a whole number, not '" + std::string(value) + "'.";
        }
        request.options.points = points;
        request.pointsGiven = true;
        return std::nullopt;
    }
    if (name == "--spacing") {
        if (value == "equal") {
            request.options.spacing = geom::Spacing::Equal;
        } else if (value == "bends") {
            request.options.spacing = geom::Spacing::Bends;
        } else {
            // A list of levels, comma-separated; an empty list is the table's to refuse.
            request.options.spacing = geom::Spacing::List;
            request.options.levels.clear();
            if (!value.empty()) {
                auto levels = ParseNumberList(value);
                if (const auto* problem = std::get_if<std::string>(&levels)) {
                    return "--spacing must be equal, bends or a list of levels such as "
                           "0.5,1,1.5: " +
                           *problem + ".";
                }
                request.options.levels = std::move(std::get<std::vector<double>>(levels));
            }
        }
        return std::nullopt;
    }
    if (name == "--span") {
        const std::size_t colon = value.find(':');
        if (colon == std::string_view::npos) {
            return "--span must be LOW:HIGH, the 0 % and 100 % levels, not '" + std::string(value) +
                   "'.";
        }
        // Either end may be left out: it is then the vessel's bottom or top.
        const std::string_view low = value.substr(0, colon);
        const std::string_view high = value.substr(colon + 1);
        request.spanLow.reset();
        request.spanHigh.reset();
        if (!low.empty()) {
            request.spanLow = ParseOptionNumber(low);
            if (!request.spanLow) return "--span: '" + std::string(low) + "' is not a level.";
        }
        if (!high.empty()) {
            request.spanHigh = ParseOptionNumber(high);
            if (!request.spanHigh) return "--span: '" + std::string(high) + "' is not a level.";
        }
        return std::nullopt;
    }
    if (name == "--span-volume") {
        if (value == "span") {
            request.options.basis = geom::VolumeBasis::Span;
        } else if (value == "vessel") {
            request.options.basis = geom::VolumeBasis::Vessel;
        } else {
            return "--span-volume must be span or vessel, not '" + std::string(value) + "'.";
        }
        return std::nullopt;
    }
    if (name == "--unit") {
        const auto unit = geom::ParseUnit(value);
        if (!unit || *unit == geom::Unit::None) {
            return "--unit must be " + UnitList(", ", " or ") + ", not '" + std::string(value) +
                   "'.";
        }
        request.options.unit = *unit;
        return std::nullopt;
    }
    return "unknown option " + shown + ".";
}

std::string TextReport(const geom::DeviceTable& table, const geom::Vessel& vessel,
                       std::string_view sep) {
    auto number = [sep](double value) { return ostrelix::num::Shortest(value, sep); };
    std::string out;
    out += "Total volume\t" + number(vessel.TotalVolume()) + "\n";
    out += "Height\t" + number(vessel.Height()) + "\n";
    out += "Span\t" + number(table.spanLow) + "\t" + number(table.spanHigh) + "\n";
    out += std::string("Volume %\tof the ") + tableout::BasisName(table.basis) + "\n";
    out += std::string("Spacing\t") + tableout::SpacingName(table.spacing) + "\n";
    out += "Shape changes";
    for (double level : vessel.Transitions()) out += "\t" + number(level);
    out += "\n";
    out += "Interpolation error\t" + number(table.worst.points) + "\tat level\t" +
           number(table.worst.level) + "\n";
    out += "Interpolation error of 21 equal points\t" + number(table.equal21.points) + "\n";
    out += "\n";
    auto line = [&out](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += '\t';
            out += fields[i];
        }
        out += '\n';
    };
    line(tableout::DeviceHeader(table, tableout::EnglishDeviceColumnWords()));
    for (const auto& fields : tableout::DeviceCells(table, sep)) line(fields);
    return out;
}

}  // namespace

bool IsDeviceCall(const std::vector<std::string_view>& args) {
    for (std::string_view arg : args) {
        if (arg == "--") return false;
        if (arg == "--device") return true;
    }
    return false;
}

DeviceRun RunDevice(const std::vector<std::string_view>& args, std::string_view decimalSeparator) {
    Request request;
    bool optionsEnd = false;
    for (std::string_view arg : args) {
        if (optionsEnd || arg.size() < 2 || arg.substr(0, 2) != "--") {
            request.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (arg == "--device") continue;
        if (arg == "--help") {
            return {0, kUsage + VesselOptionsUsage() + kUsageEnd, ""};
        }
        if (request.vessel.Take(arg)) continue;
        if (auto problem = ReadOption(request, arg)) return Usage(*problem);
    }
    if (request.pointsGiven && request.options.spacing == geom::Spacing::List) {
        return Usage(
            "--points is for equal or bends spacing; a list of levels makes its own "
            "points.");
    }

    geom::Built built = geom::NoVessel{};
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
        int shape = 0;
        const std::string_view s = request.positional[0];
        const auto r = std::from_chars(s.data(), s.data() + s.size(), shape);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !calc::IsShape(shape)) {
            return Usage("SHAPE is 1 to " + std::to_string(calc::kShapeCount) + ".");
        }
        try {
            built = crosscheck::ShapeVessel(shape,
                                            {request.positional[1], request.positional[2],
                                             request.positional[3], request.positional[4]},
                                            decimalSeparator);
        } catch (const ostrelix::Error& e) {
            return Failure(request.format, "conversion", e.text());
        }
    }
    if (const auto* none = std::get_if<geom::NoVessel>(&built)) {
        return Failure(request.format, "vessel", none->reason);
    }
    const geom::Vessel& vessel = *std::get<std::unique_ptr<geom::Vessel>>(built);

    if (request.spanLow) request.options.spanLow = *request.spanLow;
    request.options.spanHigh = request.spanHigh;
    const geom::TableResult result = geom::MakeDeviceTable(vessel, request.options);
    if (const auto* refusal = std::get_if<geom::TableRefusal>(&result)) {
        return Failure(request.format, "table", refusal->message);
    }
    const geom::DeviceTable& table = std::get<geom::DeviceTable>(result);
    const tableout::DeviceColumnWords words = tableout::EnglishDeviceColumnWords();
    switch (request.format) {
        case Format::Text:
            return {0, TextReport(table, vessel, decimalSeparator), ""};
        case Format::Tsv:
            return {0, tableout::DeviceTsv(table, words, decimalSeparator), ""};
        case Format::Csv:
            return {0, tableout::DeviceCsv(table, words, decimalSeparator), ""};
        case Format::Json:
            return {0, tableout::DeviceJson(table, vessel) + "\n", ""};
    }
    return {};
}

int EmitDeviceRun(const DeviceRun& run) {
    Output output;
    output.Buffer() = run.out;
    if (!output.Flush()) return output.Failed();
    Complain(run.err);
    return run.exitCode;
}

}  // namespace cli
