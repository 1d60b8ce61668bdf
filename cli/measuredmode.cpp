// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/measuredmode.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

#include "base/numbers.h"
#include "calibration/fit.h"
#include "calibration/measured.h"
#include "cli/commandline.h"
#include "cli/vesseloptions.h"
#include "tableout/tableout.h"

namespace cli {
namespace {

const char kMeasuredUsage[] =
    "usage: ostrelix-table --measured=FILE [--increments] [--level-unit=U]\n"
    "           [--volume-unit=cubed|L|m3|usgal|impgal|bbl|ft3] [--unit=mm|cm|m|in|ft]\n"
    "           [--fit] [VESSEL OPTIONS] [--format=text|tsv|csv|json] [--digits=all|shown]\n"
    "       ostrelix-table --measured=FILE --device [--from=fit|measured] [device options]\n"
    "FILE holds pairs of level and volume (comma, semicolon or tab between them; \".\" or\n"
    "\",\" in the numbers; a header row or none, its brackets naming the units: \"Level\n"
    "(mm)\"); --increments reads the volumes as each metering's increment. The vessel\n"
    "options describe the vessel beside the pairs; --fit fits its dimensions and the\n"
    "level reading's zero offset to them (true level = reading + zero offset).\n"
    "VESSEL OPTIONS:\n";

std::string Usage() { return kMeasuredUsage + VesselOptionsUsage(); }

DeviceRun UsageError(const std::string& problem) { return UsageRun(problem, Usage()); }

DeviceRun Fail(const CommandLine& request, const char* kind, const std::string& message,
               int exitCode = kDeviceNoTableExit) {
    return FailedRun(request.format, kind, message, exitCode);
}

std::string Flags(const std::vector<calibration::Flag>& flags, const char* between) {
    std::string out;
    for (calibration::Flag flag : flags) {
        if (!out.empty()) out += between;
        out += calibration::FlagWord(flag);
    }
    return out;
}

std::string Json(const calibration::Measured& measured, const calibration::CheckedPairs& checked,
                 const calibration::Fit* fit) {
    std::string out = "{\"pairs\":[";
    for (std::size_t i = 0; i < measured.pairs.size(); ++i) {
        const calibration::Pair& pair = measured.pairs[i];
        if (i > 0) out += ',';
        out += "{\"row\":" + std::to_string(pair.row) + ",\"level\":";
        tableout::AppendJsonNumber(out, pair.level);
        out += ",\"volume\":";
        tableout::AppendJsonNumber(out, pair.volume);
        out += ",\"residual\":";
        if (checked.residuals.empty()) {
            out += "null";
        } else {
            tableout::AppendJsonNumber(out, checked.residuals[i]);
        }
        out += ",\"flags\":[";
        for (std::size_t k = 0; k < checked.flags[i].size(); ++k) {
            if (k > 0) out += ',';
            tableout::AppendJsonString(out, calibration::FlagWord(checked.flags[i][k]));
        }
        out += "]}";
    }
    out += "],\"residualStandardDeviation\":";
    if (checked.residuals.empty()) {
        out += "null";
    } else {
        tableout::AppendJsonNumber(out, checked.residualStandardDeviation);
    }
    if (fit) {
        out += ",\"fit\":{";
        for (const calibration::Estimate& e : fit->estimates) {
            out += '"';
            out += calibration::QuantityWord(e.quantity);
            out += "\":{\"value\":";
            tableout::AppendJsonNumber(out, e.value);
            out += ",\"standardError\":";
            tableout::AppendJsonNumber(out, e.standardError);
            out += "},";
        }
        out += "\"residualStandardDeviation\":";
        tableout::AppendJsonNumber(out, fit->residualStandardDeviation);
        out += ",\"iterations\":" + std::to_string(fit->iterations) + '}';
    }
    out += "}\n";
    return out;
}

// The pairs as rows (row, level, volume, residual, flags), and above them in text the fit.
std::string Delimited(const calibration::Measured& measured,
                      const calibration::CheckedPairs& checked, const calibration::Fit* fit,
                      Format format, ostrelix::num::Digits digits, std::string_view sep) {
    namespace num = ostrelix::num;
    const bool text = format == Format::Text;
    const std::string_view field =
        format == Format::Csv ? tableout::CsvFieldSeparator(sep) : std::string_view("\t");
    const std::string_view decimal = format == Format::Csv && sep != "," ? "." : sep;
    std::string out;
    auto line = [&](const std::vector<std::string>& fields) {
        if (text) {
            AppendTextLine(out, fields);
        } else {
            tableout::AppendDelimitedLine(out, fields, field);
        }
    };
    if (fit) {
        for (const calibration::Estimate& e : fit->estimates) {
            line({calibration::QuantityWord(e.quantity), num::Quantity(e.value, digits, decimal),
                  num::Quantity(e.standardError, digits, decimal)});
        }
        line({"residualStandardDeviation",
              num::Quantity(fit->residualStandardDeviation, digits, decimal)});
        line({});
    }
    line({"Row", "Level", "Volume", "Residual", "Flags"});
    for (std::size_t i = 0; i < measured.pairs.size(); ++i) {
        const calibration::Pair& pair = measured.pairs[i];
        line({std::to_string(pair.row), num::Quantity(pair.level, digits, decimal),
              num::Quantity(pair.volume, digits, decimal),
              checked.residuals.empty() ? std::string()
                                        : num::Quantity(checked.residuals[i], digits, decimal),
              Flags(checked.flags[i], " ")});
    }
    return out;
}

// A device table's answer with what it was made from: a line above the text, a member of
// the JSON object.
DeviceRun SayingWhich(DeviceRun run, const CommandLine& request, bool fromFit) {
    if (run.exitCode != 0) return run;
    const char* which = fromFit ? "fit" : "measured";
    if (request.format == Format::Json && run.out.starts_with("{")) {
        run.out.insert(1, std::string("\"madeFrom\":\"") + which + "\",");
    } else if (request.format == Format::Text) {
        run.out.insert(0, std::string("Made from\t") +
                              (fromFit ? "the fitted vessel" : "the measured pairs") + "\n");
    }
    return run;
}

}  // namespace

DeviceRun RunMeasured(const CommandLine& request, std::string_view decimalSeparator) {
    if (request.problem) return UsageError(*request.problem);
    if (request.help) return {0, Usage(), ""};
    const bool fromFit = request.fromFit.value_or(request.fit);
    if (fromFit && !request.fit) return UsageError("--from=fit needs --fit.");
    if (request.fit && !request.vessel.Given()) {
        return UsageError("--fit needs the vessel options, the vessel to start from.");
    }
    if (!request.positional.empty()) {
        return UsageError("--measured takes the vessel options, not SHAPE and its texts.");
    }

    std::ifstream file(*request.measuredFile, std::ios::binary);
    std::ostringstream bytes;
    if (!file || !(bytes << file.rdbuf())) {
        return Fail(request, "input", "cannot read the file '" + *request.measuredFile + "'.", 74);
    }
    calibration::ReadOptions read;
    read.increments = request.increments;
    read.levelUnit = request.fileLevelUnit;
    read.volumeUnit = request.fileVolumeUnit;
    read.unit = request.table.unit;
    const auto measuredOr = calibration::ReadMeasured(bytes.str(), read);
    if (const auto* refusal = std::get_if<calibration::ReadRefusal>(&measuredOr)) {
        return Fail(request, "measured", refusal->message);
    }
    const calibration::Measured& measured = std::get<calibration::Measured>(measuredOr);

    // The vessel beside the pairs: the options' own, or fitted to the pairs.
    std::unique_ptr<geom::Vessel> vessel;
    std::optional<calibration::Fit> fit;
    if (request.vessel.Given()) {
        auto spec = request.vessel.Spec();
        if (const auto* problem = std::get_if<std::string>(&spec)) return UsageError(*problem);
        geom::VesselDescription guess = std::get<VesselSpec>(spec);
        if (request.fit) {
            auto found = calibration::FitVessel(measured.pairs, guess);
            if (const auto* refusal = std::get_if<calibration::Refusal>(&found)) {
                return Fail(request, "fit", refusal->message);
            }
            fit = std::get<calibration::Fit>(std::move(found));
            guess = fit->vessel;
        }
        geom::Built built = BuildVessel(VesselSpec{guess, ""});
        if (const auto* none = std::get_if<geom::NoVessel>(&built)) {
            return Fail(request, "vessel", none->reason);
        }
        vessel = std::move(std::get<std::unique_ptr<geom::Vessel>>(built));
    }

    if (request.device) {
        if (fromFit) {
            return SayingWhich(DeviceTableFor(request, *vessel, decimalSeparator), request, true);
        }
        auto pairs = calibration::MeasuredVessel(measured.pairs);
        if (const auto* refusal = std::get_if<calibration::Refusal>(&pairs)) {
            return Fail(request, "measured", refusal->message);
        }
        return SayingWhich(DeviceTableFor(request, *std::get<std::unique_ptr<geom::Vessel>>(pairs),
                                          decimalSeparator),
                           request, false);
    }

    const calibration::CheckedPairs checked =
        calibration::CheckPairs(measured.pairs, vessel.get(), fit ? fit->zeroOffset : 0);
    if (request.format == Format::Json) {
        return {0, Json(measured, checked, fit ? &*fit : nullptr), ""};
    }
    return {0,
            Delimited(measured, checked, fit ? &*fit : nullptr, request.format, request.digits,
                      decimalSeparator),
            ""};
}

}  // namespace cli
