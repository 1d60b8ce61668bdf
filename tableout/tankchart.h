// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tank chart as a technician takes it out of the program: tab-separated text for the
// clipboard, CSV for a spreadsheet, JSON for scripts. No Qt: the window and the companion
// write the same bytes.
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "geom/tankchart.h"

namespace tableout {

// The words of the columns, in the interface's language; the units are added in brackets.
struct ChartWords {
    std::string level = "Level";
    std::string volume = "Volume";
    std::string mass = "Mass";
};

// The symbols of the chart's units: the length unit, the volume's ("m³" for the length unit
// cubed), the mass's.
std::string ChartLengthSymbol(const geom::ChartOptions& options);
std::string ChartVolumeSymbol(const geom::ChartOptions& options);
std::string ChartMassSymbol(const geom::ChartOptions& options);

// The column names with their units: level and volume (volume and level for an inverse
// chart), then the mass where there is a density.
std::vector<std::string> ChartHeader(const geom::TankChart& chart, const ChartWords& words);
// A row's fields in the order of the header, numbers in the digits asked for.
std::vector<std::string> ChartCells(const geom::TankChart& chart, const geom::ChartRow& row,
                                    std::string_view decimalSeparator,
                                    ostrelix::num::Digits digits);

// The header and the rows, each line ended by CR LF: tab-separated with the locale's
// decimal separator, or CSV as a spreadsheet of the locale reads it.
std::string ChartTsv(const geom::TankChart& chart, const ChartWords& words,
                     std::string_view localeDecimalSeparator, ostrelix::num::Digits digits);
std::string ChartCsv(const geom::TankChart& chart, const ChartWords& words,
                     std::string_view localeDecimalSeparator, ostrelix::num::Digits digits);

// {"rows": [{"level", "volume"[, "mass"]}, ...], "inverse", "step", "unit", "volumeUnit",
//  "massUnit", "height", "totalVolume"}: every digit, one line without a line end.
std::string ChartJson(const geom::TankChart& chart);

}  // namespace tableout
