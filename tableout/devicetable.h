// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transmitter table as a technician takes it out of the program: tab-separated text
// for the clipboard, CSV for a spreadsheet or a configuration tool, JSON for scripts.
// No Qt: the window and the companion write the same bytes.
//
// Numbers are written in the digits asked for: as the dialog shows them (percentages with
// three decimals, levels and volumes with seven significant digits) or every digit
// (fifteen significant digits). JSON keeps the shortest form that reads back to the same
// double, so a script holds exactly the table the program measured.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "geom/devicetable.h"
#include "geom/transmitter.h"
#include "geom/vessel.h"

namespace tableout {

// The words of the column names, in the interface's language; the units are added
// in brackets ("Level (m)", "Volume (m³)").
struct DeviceColumnWords {
    std::string point;
    std::string levelPercent;
    std::string level;
    std::string volumePercent;
    std::string volume;
    // The instrument's own columns.
    std::string distance = "Distance";
    std::string pressure = "Pressure";
    std::string content = "Content";
};
DeviceColumnWords EnglishDeviceColumnWords();

// What a table's columns hold, in their order: point, level %, level, volume %, volume
// (unit cubed), then, when the length unit is named, the volume in litres and cubic
// metres (mm, cm), in litres (m, whose volume column is already in cubic metres) or in
// US gallons (in, ft).
enum class DeviceColumn {
    Point,
    LevelPercent,
    Level,
    VolumePercent,
    Volume,
    Litres,
    CubicMetres,
    UsGallons,
    Distance,  // from the reference point, when the instrument measures distance
    Pressure,  // the differential pressure, when it measures pressure
    Content,   // in the content unit chosen, when that is no %
};
// The columns of a table; with `instrument`, the instrument's columns after them.
std::vector<DeviceColumn> DeviceColumns(const geom::DeviceTable& table,
                                        const geom::InstrumentTable* instrument = nullptr);

// The columns' names with their units.
std::vector<std::string> DeviceHeader(const geom::DeviceTable& table,
                                      const DeviceColumnWords& words,
                                      const geom::InstrumentTable* instrument = nullptr);

// The rows' fields as texts, one vector per row, in the order of DeviceColumns; numbers
// in the digits asked for with decimalSeparator.
std::vector<std::vector<std::string>> DeviceCells(
    const geom::DeviceTable& table, std::string_view decimalSeparator, ostrelix::num::Digits digits,
    const geom::InstrumentTable* instrument = nullptr);

// The header row and the rows, fields joined by fieldSeparator, numbers with
// decimalSeparator, each line ended by CR LF; nothing else. A field holding the field
// separator, a quote or a line end is quoted, its quotes doubled.
std::string DeviceDelimited(const geom::DeviceTable& table, const DeviceColumnWords& words,
                            std::string_view fieldSeparator, std::string_view decimalSeparator,
                            ostrelix::num::Digits digits,
                            const geom::InstrumentTable* instrument = nullptr);

// Tab-separated, numbers with the locale's decimal separator: pastes into a spreadsheet
// or a configuration grid as numbers.
std::string DeviceTsv(const geom::DeviceTable& table, const DeviceColumnWords& words,
                      std::string_view localeDecimalSeparator, ostrelix::num::Digits digits,
                      const geom::InstrumentTable* instrument = nullptr);

// CSV as a spreadsheet of the user's locale reads it: "," between fields and "." in
// numbers, or ";" between fields where the locale's decimal separator is ",".
std::string DeviceCsv(const geom::DeviceTable& table, const DeviceColumnWords& words,
                      std::string_view localeDecimalSeparator, ostrelix::num::Digits digits,
                      const geom::InstrumentTable* instrument = nullptr);

// One JSON object on one line, without a line end; numbers as JSON numbers ("."
// always, null where not finite):
// {"rows": [{"point", "levelPercent", "level", "volumePercent", "volume", "shapeChange"
//            [, "volumeLitres", "volumeCubicMetres" | "volumeUsGallons"]}, ...],
//  "interpolationError", "interpolationErrorLevel", "interpolationError21",
//  "transitions": [the vessel's levels where the shape changes], "totalVolume", "height",
//  "spanLow", "spanHigh", "volumeBasis": "span" | "vessel",
//  "spacing": "equal" | "bends" | "list", "unit": "mm" | ... | null}
//  and with `instrument` per row "distance", "pressure", "content" where it has them (and
//  "level" as typed on a length axis in limited decimals), the interpolation error of its
//  axes, and "setup": {"principle", "emptyDistance", "fullSpan", "blockingMargin",
//  "lowerRangeValue", "upperRangeValue", "pressureUnit", "levelAxis", "contentUnit",
//  "warnings"}.
std::string DeviceJson(const geom::DeviceTable& table, const geom::Vessel& vessel,
                       const geom::InstrumentTable* instrument = nullptr);

// "equal", "bends", "list"; "span", "vessel".
const char* SpacingName(geom::Spacing spacing);
const char* BasisName(geom::VolumeBasis basis);

}  // namespace tableout
