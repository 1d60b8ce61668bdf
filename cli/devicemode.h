// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's transmitter table:
//
//   ostrelix-table --device [--points=N] [--spacing=equal|bends|L1,L2,...]
//                  [--span=LOW:HIGH] [--span-volume=span|vessel] [--unit=mm|cm|m|in|ft]
//                  [--format=text|tsv|csv|json]  SHAPE T1 T2 T3 T4 | VESSEL OPTIONS
//   ostrelix-table --device --help
//
// An exact table from the vessel's true filling curve, with the worst error of the
// transmitter's straight lines between its points. Levels in a typed list and the span
// are lengths from the vessel's lowest point; the box texts T1 to T4 are read as the
// window reads them (the locale's decimal separator), the options' numbers with ".".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/format.h"
#include "geom/vessel.h"

namespace cli {

struct CommandLine;

inline constexpr int kDeviceUsageExit = 64;   // an option or argument the companion cannot read
inline constexpr int kDeviceNoTableExit = 1;  // no vessel, a box text no number, a refused table

struct DeviceRun {
    int exitCode = 0;
    std::string out;  // what goes to standard output
    std::string err;  // and to standard error
};

// Runs the table the command line asks for (read with --device among its arguments).
// decimalSeparator is the locale's: it reads the box texts and writes the numbers of the
// text and tsv formats.
DeviceRun RunDevice(const CommandLine& request, std::string_view decimalSeparator);

// A command line that cannot be read: the problem, then `usage`; status 64.
DeviceRun UsageRun(const std::string& problem, const std::string& usage);
// A failure after the arguments were read: in json an error object of `kind` on standard
// output, otherwise the message on standard error.
DeviceRun FailedRun(Format format, const char* kind, const std::string& message,
                    int exitCode = kDeviceNoTableExit);

// The table the command line's device options ask for, of `vessel`.
DeviceRun DeviceTableFor(const CommandLine& request, const geom::Vessel& vessel,
                         std::string_view decimalSeparator);

// The vessel the command line describes (its vessel options, or SHAPE and its four texts),
// into `built`; a run that fails where the command line cannot say which, with `usage`
// for the usage text.
std::optional<DeviceRun> RequestedVessel(const CommandLine& request,
                                         std::string_view decimalSeparator, geom::Built& built,
                                         const std::string& usage);

// Writes a run's output to standard output and standard error and returns its exit
// status; when standard output cannot take it all (a full disk, a closed output, a
// reader that went away), a message on standard error and status 74.
int EmitDeviceRun(const DeviceRun& run);

}  // namespace cli
