// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's measured calibration:
//
//   ostrelix-table --measured=FILE [--increments] [--level-unit=U] [--volume-unit=U]
//                  [--unit=U] [--fit] [VESSEL OPTIONS] [--format=text|tsv|csv|json]
//   ostrelix-table --measured=FILE --device [--from=fit|measured] [device options] ...
//
// The pairs of level and volume in FILE beside the vessel the options describe (each
// pair's residual and flags); with --fit that vessel's dimensions and the reading's zero
// offset fitted to them; with --device the transmitter's table made from the fitted vessel
// or from the pairs themselves (a monotone interpolation), saying which.
#include <string_view>

#include "cli/devicemode.h"

namespace cli {

struct CommandLine;

DeviceRun RunMeasured(const CommandLine& request, std::string_view decimalSeparator);

}  // namespace cli
