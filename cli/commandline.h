// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's command line, read in one pass for every mode: the set-point table of a
// shape (alone, checked or a batch), a vessel's volumes at levels, and with --device the
// transmitter's table. Each mode then takes what it needs from the one reading.
//
// Without --device, options come first and the first argument that is none of them starts
// the positional ones (a box text may look like an option). With --device, options and
// positional arguments may mix, "--" ends the options, and an unknown option is named.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/format.h"
#include "cli/transmitteroptions.h"
#include "cli/vesseloptions.h"
#include "geom/devicetable.h"
#include "geom/tankchart.h"

namespace cli {

struct CommandLine {
    bool device = false;  // --device before any "--"
    bool chart = false;   // --chart before any "--" (read as --device's options are)
    Format format = Format::Text;
    ostrelix::num::Digits digits = ostrelix::num::Digits::Every;  // --digits
    // The first argument that cannot be read, in words; without --device an unreadable
    // --format is told by the usage alone (unreadableFormat).
    std::optional<std::string> problem;
    bool unreadableFormat = false;
    bool help = false;   // --device --help
    bool batch = false;  // --batch
    bool check = false;  // --check
    VesselOptions vessel;
    std::optional<std::vector<double>> levels;   // --levels
    std::optional<std::vector<double>> volumes;  // --volumes
    // --device: the table's choices as given, the span's ends where given.
    geom::TableOptions table;
    bool pointsGiven = false;
    TransmitterOptions transmitter;
    std::optional<double> spanLow, spanHigh;
    // --measured=FILE: the file of measured pairs, how to read it, whether to fit the
    // vessel options' vessel to it, and what a device table is made from (--from).
    std::optional<std::string> measuredFile;
    bool fit = false;
    bool increments = false;
    std::optional<bool> fromFit;
    std::optional<geom::Unit> fileLevelUnit;
    std::optional<geom::ContentUnit> fileVolumeUnit;
    // --chart: the chart's choices as given, its steps of level and of volume where given.
    geom::ChartOptions chartOptions;
    std::optional<geom::ChartStep> levelStep, volumeStep;
    std::vector<std::string_view> positional;
};

// Whether the arguments (without the program's name) ask for a transmitter table, or for a
// tank chart.
bool IsDeviceCall(const std::vector<std::string_view>& args);
bool IsChartCall(const std::vector<std::string_view>& args);
bool IsMeasuredCall(const std::vector<std::string_view>& args);

// The arguments without the program's name, read. Reading stops at the first problem.
CommandLine ReadCommandLine(const std::vector<std::string_view>& args);

// A shape number: decimal digits only, 1 to the number of shapes; nothing for any other
// text.
std::optional<int> ParseShape(std::string_view text);

// The length units' symbols from their table, joined by `between`, `last` before the last:
// "mm|cm|m|in|ft", "mm, cm, m, in or ft".
std::string UnitList(const char* between, const char* last);

}  // namespace cli
