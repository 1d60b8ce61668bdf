// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commandline.h"

#include <charconv>
#include <cstring>
#include <utility>
#include <variant>

#include "base/words.h"
#include "calc/catalogue.h"

namespace cli {
namespace {

using ostrelix::SameWord;

// A device table option; why it cannot be read, or nothing.
// --spacing: equal, bends, or a list of levels (comma-separated; an empty list is the
// table's to refuse).
std::optional<std::string> ReadSpacing(CommandLine& request, std::string_view value) {
    if (value == "equal") {
        request.table.spacing = geom::Spacing::Equal;
    } else if (value == "bends") {
        request.table.spacing = geom::Spacing::Bends;
    } else {
        request.table.spacing = geom::Spacing::List;
        request.table.levels.clear();
        if (!value.empty()) {
            auto levels = ParseNumberList(value);
            if (const auto* problem = std::get_if<std::string>(&levels)) {
                return "--spacing must be equal, bends or a list of levels such as "
                       "0.5,1,1.5: " +
                       *problem + ".";
            }
            request.table.levels = std::move(std::get<std::vector<double>>(levels));
        }
    }
    return std::nullopt;
}

// --span=LOW:HIGH; either end may be left out: it is then the vessel's bottom or top.
std::optional<std::string> ReadSpan(CommandLine& request, std::string_view value) {
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos) {
        return "--span must be LOW:HIGH, the 0 % and 100 % levels, not '" + std::string(value) +
               "'.";
    }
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

// A unit of content by its word, for --volume-unit (volumes only) and --mass-unit (masses
// only).
std::optional<std::string> ReadChartUnit(std::string_view name, std::string_view value, bool mass,
                                         geom::ContentUnit& into) {
    const auto unit = geom::ParseContentUnit(value);
    if (unit && *unit != geom::ContentUnit::Percent && geom::Facts(*unit).mass == mass) {
        into = *unit;
        return std::nullopt;
    }
    if (!mass && SameWord(value, "cubed")) {
        into = geom::ContentUnit::Percent;
        return std::nullopt;
    }
    std::string words = mass ? "" : "cubed";
    for (const geom::ContentUnitFacts& row : geom::kContentUnits) {
        if (row.unit == geom::ContentUnit::Percent || row.mass != mass) continue;
        words += (words.empty() ? "" : ", ") + std::string(row.word);
    }
    return std::string(name) + " must be one of " + words + ", not '" + std::string(value) + "'.";
}

// An option of --measured: nothing when `name` is none of them; else why its value cannot
// be read, or an empty answer when it can.
std::optional<std::optional<std::string>> ReadMeasuredOption(CommandLine& request,
                                                             std::string_view name,
                                                             std::string_view value,
                                                             bool hasValue) {
    using Answer = std::optional<std::optional<std::string>>;
    const Answer read = std::optional<std::string>{};
    auto wrong = [](std::string problem) { return Answer{std::optional<std::string>{problem}}; };
    if (name == "--measured") {
        if (value.empty()) return wrong("--measured needs the file: --measured=FILE.");
        request.measuredFile = std::string(value);
        return read;
    }
    if (name == "--fit" || name == "--increments") {
        if (hasValue) return wrong(std::string(name) + " takes no value.");
        (name == "--fit" ? request.fit : request.increments) = true;
        return read;
    }
    if (name == "--from") {
        if (value != "fit" && value != "measured") {
            return wrong("--from must be fit or measured, not '" + std::string(value) + "'.");
        }
        request.fromFit = value == "fit";
        return read;
    }
    if (name == "--level-unit") {
        const auto unit = geom::ParseUnit(value);
        if (!unit || *unit == geom::Unit::None) {
            return wrong("--level-unit must be " + UnitList(", ", " or ") + ", not '" +
                         std::string(value) + "'.");
        }
        request.fileLevelUnit = *unit;
        return read;
    }
    if (name == "--volume-unit") {
        geom::ContentUnit unit = geom::ContentUnit::Percent;
        if (auto problem = ReadChartUnit(name, value, false, unit)) return wrong(*problem);
        request.fileVolumeUnit = unit;
        return read;
    }
    return std::nullopt;
}

// A tank chart's option; why it cannot be read, or nothing.
std::optional<std::string> ReadChartOption(CommandLine& request, std::string_view name,
                                           std::string_view value, bool hasValue) {
    geom::ChartOptions& chart = request.chartOptions;
    if (name == "--inverse") {
        if (hasValue) return std::string("--inverse takes no value.");
        chart.inverse = true;
        return std::nullopt;
    }
    if (name == "--step" || name == "--volume-step") {
        const auto step = geom::ParseStep(value);
        if (!step) {
            return std::string(name) + " must be a number above 0 such as 0.01 or 1/8, not '" +
                   std::string(value) + "'.";
        }
        (name == "--step" ? request.levelStep : request.volumeStep) = *step;
        return std::nullopt;
    }
    if (name == "--volume-unit") return ReadChartUnit(name, value, false, chart.volumeUnit);
    if (name == "--mass-unit") return ReadChartUnit(name, value, true, chart.massUnit);
    if (name == "--density") {
        const auto density = ParseDensity(value);
        if (!density || !(*density > 0)) {
            return "--density must be a density above 0 in kg/m3, not '" + std::string(value) +
                   "'.";
        }
        chart.density = *density;
        return std::nullopt;
    }
    return "unknown option " + std::string(name) + " for --chart.";
}

std::optional<std::string> ReadDeviceOption(CommandLine& request, std::string_view arg) {
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : arg.substr(equals + 1);
    const std::string shown(arg);
    if (name == "--unit") {
        const auto unit = geom::ParseUnit(value);
        if (!unit || *unit == geom::Unit::None) {
            return "--unit must be " + UnitList(", ", " or ") + ", not '" + std::string(value) +
                   "'.";
        }
        request.table.unit = *unit;
        request.chartOptions.unit = *unit;
        return std::nullopt;
    }
    if (name == "--format") {
        const auto format = ParseFormat(value);
        if (!format) {
            return "--format must be text, tsv, csv or json, not '" + std::string(value) + "'.";
        }
        request.format = *format;
        return std::nullopt;
    }
    if (name == "--digits") {
        const auto digits = ParseDigits(value);
        if (!digits) return std::string(kDigitsProblem) + ", not '" + std::string(value) + "'.";
        request.digits = *digits;
        return std::nullopt;
    }
    if (request.chart)
        return ReadChartOption(request, name, value, equals != std::string_view::npos);
    if (name == "--decimals") {
        int decimals = 0;
        const auto r = std::from_chars(value.data(), value.data() + value.size(), decimals);
        if (value == "all") {
            request.table.decimals.reset();
        } else if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size() ||
                   decimals < 0 || decimals > geom::kMaxDecimals) {
            return "--decimals must be 0 to " + std::to_string(geom::kMaxDecimals) +
                   " or all, not '" + std::string(value) + "'.";
        } else {
            request.table.decimals = decimals;
        }
        return std::nullopt;
    }
    if (name == "--points") {
        int points = 0;
        const auto r = std::from_chars(value.data(), value.data() + value.size(), points);
        if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size()) {
            return "--points must be a whole number, not '" + std::string(value) + "'.";
        }
        request.table.points = points;
        request.pointsGiven = true;
        return std::nullopt;
    }
    if (name == "--spacing") return ReadSpacing(request, value);
    if (name == "--span") return ReadSpan(request, value);
    if (name == "--span-volume") {
        if (value == "span") {
            request.table.basis = geom::VolumeBasis::Span;
        } else if (value == "vessel") {
            request.table.basis = geom::VolumeBasis::Vessel;
        } else {
            return "--span-volume must be span or vessel, not '" + std::string(value) + "'.";
        }
        return std::nullopt;
    }
    if (auto answer = ReadMeasuredOption(request, name, value, equals != std::string_view::npos)) {
        return *answer;
    }
    if (auto answer = ReadTransmitterOption(request.transmitter, name, value)) return *answer;
    return "unknown option " + shown + ".";
}

// An option of the shape, batch and vessel modes; false for any other argument.
bool ReadShapeOption(CommandLine& line, std::string_view arg) {
    if (arg == "--batch") {
        line.batch = true;
    } else if (arg == "--check") {
        line.check = true;
    } else if (line.vessel.Take(arg)) {
    } else if (arg.starts_with("--levels=") || arg.starts_with("--volumes=")) {
        const bool levels = arg.starts_with("--levels=");
        const std::string name = levels ? "--levels" : "--volumes";
        std::optional<std::vector<double>>& into = levels ? line.levels : line.volumes;
        if (into) {
            line.problem = name + " is given twice";
            return true;
        }
        auto list = ParseNumberList(arg.substr(name.size() + 1));
        if (const auto* problem = std::get_if<std::string>(&list)) {
            line.problem = name + ": " + *problem;
            return true;
        }
        into = std::get<std::vector<double>>(std::move(list));
    } else if (arg.starts_with("--format=")) {
        const auto format = ParseFormat(arg.substr(std::strlen("--format=")));
        if (!format) {
            line.unreadableFormat = true;
            return true;
        }
        line.format = *format;
    } else if (arg.starts_with("--digits=")) {
        const std::string_view value = arg.substr(std::strlen("--digits="));
        const auto digits = ParseDigits(value);
        if (!digits) {
            line.problem = std::string(kDigitsProblem) + ", not '" + std::string(value) + "'";
            return true;
        }
        line.digits = *digits;
    } else {
        return false;
    }
    return true;
}

}  // namespace

namespace {

// Whether `word` comes before any "--".
bool Asks(const std::vector<std::string_view>& args, std::string_view word) {
    for (std::string_view arg : args) {
        if (arg == "--") return false;
        if (arg == word) return true;
    }
    return false;
}

}  // namespace

bool IsDeviceCall(const std::vector<std::string_view>& args) { return Asks(args, "--device"); }
bool IsChartCall(const std::vector<std::string_view>& args) { return Asks(args, "--chart"); }
bool IsMeasuredCall(const std::vector<std::string_view>& args) {
    for (std::string_view arg : args) {
        if (arg == "--") return false;
        if (arg.starts_with("--measured=")) return true;
    }
    return false;
}

CommandLine ReadCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    line.chart = IsChartCall(args);
    line.device = IsDeviceCall(args);
    const bool measured = IsMeasuredCall(args);
    if (line.chart && (line.device || measured)) {
        line.problem = "--chart makes no table of --device or --measured; give it alone.";
        return line;
    }
    bool optionsEnd = false;
    for (std::string_view arg : args) {
        if (line.problem || line.unreadableFormat || line.help) break;
        if (!line.device && !line.chart && !measured) {
            if (!optionsEnd && ReadShapeOption(line, arg)) continue;
            optionsEnd = true;
            line.positional.push_back(arg);
            continue;
        }
        if (optionsEnd || arg.size() < 2 || arg.substr(0, 2) != "--") {
            line.positional.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--device" || arg == "--chart") {
        } else if (arg == "--help") {
            line.help = true;
        } else if (!line.vessel.Take(arg)) {
            line.problem = ReadDeviceOption(line, arg);
        }
    }
    return line;
}

std::optional<int> ParseShape(std::string_view text) {
    int n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !calc::IsShape(n)) {
        return std::nullopt;
    }
    return n;
}

std::string UnitList(const char* between, const char* last) {
    std::string list;
    for (std::size_t i = 1; i < geom::kLengthUnits.size(); ++i) {
        if (i > 1) list += i + 1 == geom::kLengthUnits.size() ? last : between;
        list += geom::kLengthUnits[i].symbol;
    }
    return list;
}

}  // namespace cli
