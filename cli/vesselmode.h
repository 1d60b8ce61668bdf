// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's answer for a vessel described by options (cli/vesseloptions.h):
// its total volume and height, and at each level asked for (--levels, from the vessel's
// lowest point) the filled volume and its share of the total; then for each volume asked
// for (--volumes) the level at which the vessel holds it, with the volume and its share.
//
//   text  "Total volume<TAB>V", "Height<TAB>H", "Level<TAB>Volume<TAB>Volume %", then a
//         line per level;
//   tsv, csv  the header and a row per level, an empty line, then "Total volume" and
//         "Height" rows;
//   json  {"totalVolume", "height", "rows": [{"level", "volume", "volumePercent"}, ...]}.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/format.h"
#include "geom/vessel.h"

namespace cli {

// Why a level cannot be answered (below the lowest point or above the highest), or
// nothing when all lie in the vessel.
std::optional<std::string> LevelProblem(const geom::Vessel& vessel,
                                        const std::vector<double>& levels);

// Why a volume cannot be answered (below 0 or above the vessel's total), or nothing.
std::optional<std::string> VolumeProblem(const geom::Vessel& vessel,
                                         const std::vector<double>& volumes);

void AppendVessel(std::string& out, const geom::Vessel& vessel, const std::vector<double>& levels,
                  const std::vector<double>& volumes, Format format, ostrelix::num::Digits digits,
                  std::string_view decimalSeparator);

}  // namespace cli
