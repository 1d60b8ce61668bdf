// SPDX-License-Identifier: GPL-3.0-or-later
// ostrelix-table: the set-point table of a vessel on the command line, for people
// who prepare tables for many vessels.
//
//   ostrelix-table [--format=FORMAT] [--check] SHAPE TEXT1 TEXT2 TEXT3 TEXT4
//   ostrelix-table [--format=text|json] --batch   (cases from standard input, one per
//                                                  line: SHAPE<TAB>TEXT1<TAB>...<TAB>TEXT4)
//   ostrelix-table [--format=FORMAT] VESSEL OPTIONS [--levels=H1,H2,...]
//   ostrelix-table --device [TABLE OPTIONS] [--format=FORMAT] SHAPE TEXT1 ... | VESSEL OPTIONS
//   ostrelix-table --chart --step=S [CHART OPTIONS] SHAPE TEXT1 ... | VESSEL OPTIONS
//
// The texts are what the technician would type into the four boxes of the window.
// FORMAT is text (the default), tsv, csv or json. --check sets the table beside the
// vessel's exact geometry (cli/checkmode.h). The vessel options describe a lying drum or
// a standing vessel (cli/vesseloptions.h) whose volumes are given at the levels
// (cli/vesselmode.h). --device makes the exact table a level transmitter holds
// (cli/devicemode.h). Exit status: 0 a table (in batch mode: every line answered), 1 a
// text that is no number or a dimension beyond range, or options that describe no
// vessel, 2 an arithmetic fault of the shape, 64 a wrong command line, 74 the output
// could not be written (a full disk, a closed standard output, a reader that went away)
// or the input not read.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/numbers.h"
#include "calc/catalogue.h"
#include "calc/computation.h"
#include "calc/text.h"
#include "cli/chartmode.h"
#include "cli/checkmode.h"
#include "cli/commandline.h"
#include "cli/devicemode.h"
#include "cli/format.h"
#include "cli/measuredmode.h"
#include "cli/output.h"
#include "cli/vesselmode.h"
#include "cli/vesseloptions.h"
#include "tableout/tableout.h"

namespace {

constexpr int kUsageExit = 64;

using cli::Complain;
using cli::HoldClosedStandardOutput;
using cli::Output;

// "SHAPE is 1 to 11", from the catalogue.
const std::string kShapeRange = "1 to " + std::to_string(calc::kShapeCount);

const std::string kUsage =
    "usage: ostrelix-table [--format=FORMAT] [--digits=all|shown] [--check]\n"
    "           SHAPE TEXT1 TEXT2 TEXT3 TEXT4\n"
    "       ostrelix-table [--format=text|json] --batch < cases   "
    "(SHAPE<TAB>TEXT1<TAB>TEXT2<TAB>TEXT3<TAB>TEXT4 per line)\n"
    "       ostrelix-table [--format=FORMAT] [--digits=all|shown] VESSEL OPTIONS\n"
    "           [--levels=H1,H2,...] [--volumes=V1,V2,...]\n"
    "       ostrelix-table --device ...   (a transmitter's exact table: see "
    "ostrelix-table --device --help)\n"
    "       ostrelix-table --chart ...    (a tank chart: see ostrelix-table --chart --help)\n"
    "       ostrelix-table --measured=FILE ...   (pairs measured on a tank: see\n"
    "           ostrelix-table --measured=FILE --help)\n"
    "FORMAT is text (the default), tsv, csv or json.\n"
    "--digits=shown writes tsv and csv (and the text of --check and the vessel options)\n"
    "with the digits the window shows; all (the default) writes every digit, doubles\n"
    "with fifteen significant digits. JSON keeps every digit.\n"
    "SHAPE is " +
    kShapeRange +
    ".\n"
    "--check adds the exact share of the true vessel and the difference to every point.\n"
    "VESSEL OPTIONS:\n" +
    cli::VesselOptionsUsage() +
    "  --levels: levels from the vessel's lowest point, answered with the filled volume.\n"
    "  --volumes: volumes, answered with the level at which the vessel holds each.\n";

using cli::Format;
using cli::ParseFormat;

// The answer of one computation, appended to `out`. Text: the batch line
// "OK<TAB>volume text<TAB>V<TAB>p1...<TAB>p20", "FAULT<TAB>Invalid Setting" or
// "ERROR<TAB>message"; JSON: the table or the error as one object. Returns the exit
// status of the computation.
int AppendBatchAnswer(std::string& out, const calc::Computation& c, Format format,
                      tableout::Table& table) {
    if (const auto* result = std::get_if<calc::TableResult>(&c)) {
        if (format == Format::Json) {
            tableout::Assign(table, *result, calc::Shape(result->shape).descriptiveName);
            tableout::AppendJson(out, table);
        } else {
            out += "OK\t";
            out += result->volumeText;
            out += '\t';
            ostrelix::num::AppendShortest(out, result->volume);
            for (int i = 1; i < calc::kPoints; ++i) {
                out += '\t';
                ostrelix::num::AppendShortest(out, result->percent[i]);
            }
        }
        out += '\n';
        return 0;
    }
    const bool fault = std::holds_alternative<calc::Fault>(c);
    const std::string_view message =
        fault ? std::string_view("Invalid Setting") : std::get<calc::ConversionError>(c).text;
    if (format == Format::Json) {
        tableout::AppendJsonError(out, fault ? "fault" : "conversion", message);
    } else {
        out += fault ? "FAULT\t" : "ERROR\t";
        out += message;
    }
    out += '\n';
    return fault ? 2 : 1;
}

// A line that is no case: "ERROR<TAB>why", or {"error":"input","message":why}.
void AppendInputError(std::string& out, Format format, std::string_view why, std::size_t count) {
    std::string message(why);
    if (count > 0) message += std::to_string(count);
    if (format == Format::Json) {
        tableout::AppendJsonError(out, "input", message);
    } else {
        out += "ERROR\t";
        out += message;
    }
    out += '\n';
}

// The longest line --batch answers as a case: far longer than any five texts a person
// types, short enough that memory stays bounded whatever the input.
constexpr std::size_t kLongestBatchLine = std::size_t{1} << 20;

// Lines of standard input, each at most kLongestBatchLine bytes, in one buffer of that
// size; the rest of a longer line is read past, never kept.
class LineReader {
  public:
    enum class Got { Line, TooLong, NotText, End, Failed };

    LineReader() : buffer_(kLongestBatchLine + 1) {}

    // The next line, without its CR LF or LF.
    Got Next(std::string_view& line) {
        std::size_t used = 0;
        bool tooLong = false;
        for (;;) {
            if (start_ == end_ && !Fill()) {
                if (failed_) return Got::Failed;
                if (used == 0 && !tooLong) return Got::End;
                break;  // the last line, without a line end
            }
            const char* from = chunk_.data() + start_;
            const std::size_t available = end_ - start_;
            const void* newline = std::memchr(from, '\n', available);
            const std::size_t take =
                newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - from)
                        : available;
            // Text holds no NUL byte: input with one is no list of cases.
            if (std::memchr(from, '\0', take) != nullptr) return Got::NotText;
            if (!tooLong && used + take <= kLongestBatchLine) {
                std::memcpy(buffer_.data() + used, from, take);
                used += take;
            } else {
                tooLong = true;
            }
            start_ += take;
            if (newline) {
                ++start_;
                break;
            }
        }
        if (tooLong) return Got::TooLong;
        line = std::string_view(buffer_.data(), used);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return Got::Line;
    }
    int Errno() const { return errno_; }

  private:
    bool Fill() {
        for (;;) {
            const ssize_t got = ::read(STDIN_FILENO, chunk_.data(), chunk_.size());
            if (got > 0) {
                start_ = 0;
                end_ = static_cast<std::size_t>(got);
                return true;
            }
            if (got == 0) return false;
            if (errno == EINTR) continue;
            failed_ = true;
            errno_ = errno;
            return false;
        }
    }

    std::vector<char> buffer_;
    std::array<char, 1 << 16> chunk_{};
    std::size_t start_ = 0, end_ = 0;
    bool failed_ = false;
    int errno_ = 0;
};

int RunBatch(Format format, std::string_view sep) {
    Output output;
    std::string& out = output.Buffer();
    tableout::Table table;  // reused for every JSON answer
    LineReader reader;
    std::string_view view;
    LineReader::Got got;
    while ((got = reader.Next(view)) == LineReader::Got::Line || got == LineReader::Got::TooLong) {
        if (got == LineReader::Got::TooLong) {
            AppendInputError(
                out, format,
                "the line is longer than " + std::to_string(kLongestBatchLine) + " bytes", 0);
            if (!output.Pass()) break;
            continue;
        }
        std::array<std::string_view, 5> fields;
        std::size_t count = 0;
        for (std::size_t start = 0;; ++count) {
            const std::size_t tab = view.find('\t', start);
            if (count < fields.size()) fields[count] = view.substr(start, tab - start);
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        ++count;
        if (count != fields.size()) {
            AppendInputError(out, format, "expected 5 fields separated by tabs, found ", count);
        } else if (const auto shape = cli::ParseShape(fields[0]); !shape) {
            AppendInputError(out, format, "shape must be " + kShapeRange, 0);
        } else {
            const calc::Computation c =
                calc::Compute(*shape, {fields[1], fields[2], fields[3], fields[4]}, sep);
            AppendBatchAnswer(out, c, format, table);
        }
        if (!output.Pass()) break;
    }
    if (!output.Flush()) return output.Failed();
    if (got == LineReader::Got::Failed || got == LineReader::Got::NotText) {
        Complain("ostrelix-table: cannot read standard input: ");
        Complain(got == LineReader::Got::NotText ? "it holds a NUL byte, so it is no text"
                                                 : std::strerror(reader.Errno()));
        Complain("\n");
        return cli::kWriteFailedExit;
    }
    return 0;
}

// A command line the companion cannot read: what is wrong, then the usage.
int Usage(std::string_view problem) {
    Complain("ostrelix-table: ");
    Complain(problem);
    Complain("\n");
    Complain(kUsage);
    return kUsageExit;
}

// A vessel that cannot answer: in json the error object on standard output, otherwise
// the reason on standard error; exit 1.
int VesselFailure(Format format, const char* kind, std::string_view message) {
    if (format == Format::Json) {
        Output output;
        output.Buffer() = tableout::JsonError(kind, message) + "\n";
        return output.Flush() ? 1 : output.Failed();
    }
    Complain(message);
    Complain("\n");
    return 1;
}

int RunVessel(const cli::VesselSpec& spec, const std::vector<double>& levels,
              const std::vector<double>& volumes, Format format, ostrelix::num::Digits digits,
              std::string_view sep) {
    const geom::Built built = cli::BuildVessel(spec);
    if (const auto* none = std::get_if<geom::NoVessel>(&built)) {
        return VesselFailure(format, "vessel", none->reason);
    }
    const geom::Vessel& vessel = *std::get<std::unique_ptr<geom::Vessel>>(built);
    // A level outside the vessel is a question the vessel cannot answer, not a command
    // line the companion cannot read.
    if (const auto problem = cli::LevelProblem(vessel, levels)) {
        return VesselFailure(format, "levels", *problem);
    }
    if (const auto problem = cli::VolumeProblem(vessel, volumes)) {
        return VesselFailure(format, "volumes", *problem);
    }
    Output output;
    cli::AppendVessel(output.Buffer(), vessel, levels, volumes, format, digits, sep);
    return output.Flush() ? 0 : output.Failed();
}

int RunOne(int shape, const std::array<std::string_view, 4>& texts, Format format, bool check,
           ostrelix::num::Digits digits, std::string_view sep) {
    const calc::Computation c = calc::Compute(shape, texts, sep);
    Output output;
    std::string& out = output.Buffer();
    const auto* result = std::get_if<calc::TableResult>(&c);
    if (check && result != nullptr) {
        cli::AppendCheck(out, *result, format, digits, sep);
        return output.Flush() ? 0 : output.Failed();
    }
    if (format == Format::Json) {
        tableout::Table table;
        const int status = AppendBatchAnswer(out, c, format, table);
        return output.Flush() ? status : output.Failed();
    }
    if (result == nullptr) {
        const bool fault = std::holds_alternative<calc::Fault>(c);
        Complain(fault ? std::string_view("Invalid Setting")
                       : std::string_view(std::get<calc::ConversionError>(c).text));
        Complain("\n");
        return fault ? 2 : 1;
    }
    if (format == Format::Text) {
        out += result->volumeText;
        out += '\t';
        ostrelix::num::AppendShortest(out, result->volume);
        out += '\n';
        for (int i = 0; i < calc::kPoints; ++i) {
            out += calc::StepLabel(i);
            out += '\t';
            ostrelix::num::AppendShortest(out, result->percent[i]);
            out += '\n';
        }
    } else {
        const tableout::Table table =
            tableout::FromResult(*result, calc::Shape(shape).descriptiveName);
        out += format == Format::Tsv
                   ? tableout::Delimited(table, tableout::EnglishHeader(), "\t", sep, digits)
                   : tableout::Csv(table, tableout::EnglishHeader(), sep, digits);
    }
    return output.Flush() ? 0 : output.Failed();
}

}  // namespace

int main(int argc, char** argv) {
    HoldClosedStandardOutput();
    // A reader that goes away makes a write fail with EPIPE, reported like any other
    // failed write, instead of ending the program without a word.
    std::signal(SIGPIPE, SIG_IGN);

    // Numbers are typed with the decimal separator of the user's locale.
    std::setlocale(LC_NUMERIC, "");
    const std::string sep = std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");

    const cli::CommandLine line = cli::ReadCommandLine({argv + 1, argv + argc});
    if (line.measuredFile) return cli::EmitDeviceRun(cli::RunMeasured(line, sep));
    if (line.device) return cli::EmitDeviceRun(cli::RunDevice(line, sep));
    if (line.chart) return cli::EmitDeviceRun(cli::RunChart(line, sep));
    if (line.problem) return Usage(*line.problem);
    if (line.unreadableFormat) {
        Complain(kUsage);
        return kUsageExit;
    }
    const std::vector<std::string_view>& positional = line.positional;
    if (line.vessel.Given()) {
        if (!positional.empty())
            return Usage("give either SHAPE and its four texts or the vessel options");
        if (line.batch) return Usage("--batch answers shapes, not the vessel options");
        if (line.check) {
            return Usage("--check compares a shape's set points, not the vessel options");
        }
        auto spec = line.vessel.Spec();
        if (const auto* problem = std::get_if<std::string>(&spec)) return Usage(*problem);
        return RunVessel(
            std::get<cli::VesselSpec>(spec), line.levels.value_or(std::vector<double>{}),
            line.volumes.value_or(std::vector<double>{}), line.format, line.digits, sep);
    }
    if (line.levels) return Usage("--levels belongs to the vessel options");
    if (line.volumes) return Usage("--volumes belongs to the vessel options");
    if (line.batch && line.check) return Usage("--check answers one table, not a batch");
    if (line.batch) {
        // A batch answers line by line: text or one JSON object per line.
        if (!positional.empty() || line.format == Format::Tsv || line.format == Format::Csv) {
            Complain(kUsage);
            return kUsageExit;
        }
        return RunBatch(line.format, sep);
    }
    const auto shape = positional.size() == 5 ? cli::ParseShape(positional[0]) : std::nullopt;
    if (!shape) {
        Complain(kUsage);
        return kUsageExit;
    }
    return RunOne(*shape, {positional[1], positional[2], positional[3], positional[4]}, line.format,
                  line.check, line.digits, sep);
}
