// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's tank chart:
//
//   ostrelix-table --chart --step=S [--unit=U] [--volume-unit=cubed|L|m3|usgal|impgal|bbl|ft3]
//                  [--density=RHO [--mass-unit=kg|t|lb]] [--format=text|tsv|csv|json]
//                  [--digits=all|shown]  SHAPE T1 T2 T3 T4 | VESSEL OPTIONS
//   ostrelix-table --chart --inverse --volume-step=V [options as above] ...
//
// The vessel's volume at every step of level from empty to full, or (--inverse) the level
// at every step of volume; a step is a decimal or a fraction such as 1/8.
#include <string_view>

#include "cli/devicemode.h"

namespace cli {

struct CommandLine;

DeviceRun RunChart(const CommandLine& request, std::string_view decimalSeparator);

}  // namespace cli
