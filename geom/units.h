// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The length units a vessel's dimensions can be typed in, one row each: what the
// companion's --unit, the device dialog's list, the tables' column names and their volume
// conversions know of a unit is read from this table. A new unit is one row here and its
// place in the enumeration.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace geom {

// The length unit the dimensions were typed in; None when the user named none.
enum class Unit { None, Millimetre, Centimetre, Metre, Inch, Foot };

// The unit a volume is also shown in: litres (and cubic metres) for the metric units,
// US gallons of 231 cubic inches for inches and feet.
enum class VolumeUnit { None, Litres, UsGallons };

struct LengthUnitFacts {
    Unit unit;
    const char* symbol;    // "mm"; "" for None
    const char* cubed;     // "mm³"
    VolumeUnit converted;  // the volume unit the rows also carry
    double toConverted;    // one unit cubed in the converted unit
};

inline constexpr std::array<LengthUnitFacts, 6> kLengthUnits{{
    {Unit::None, "", "", VolumeUnit::None, 0},
    {Unit::Millimetre, "mm", "mm³", VolumeUnit::Litres, 1e-6},
    {Unit::Centimetre, "cm", "cm³", VolumeUnit::Litres, 1e-3},
    {Unit::Metre, "m", "m³", VolumeUnit::Litres, 1e3},
    {Unit::Inch, "in", "in³", VolumeUnit::UsGallons, 1.0 / 231},  // 231 in³ a US gallon
    {Unit::Foot, "ft", "ft³", VolumeUnit::UsGallons, 1728.0 / 231},
}};

// The row of a unit; the table lists the units in the order of the enumeration.
constexpr const LengthUnitFacts& Facts(Unit unit) {
    return kLengthUnits[static_cast<std::size_t>(unit)];
}

// A unit's symbol (any case, blanks around ignored); an empty or blank text is
// Unit::None. Any other text: nullopt.
std::optional<Unit> ParseUnit(std::string_view text);
// "mm", "cm", "m", "in", "ft", or "" for Unit::None.
constexpr const char* UnitSymbol(Unit unit) { return Facts(unit).symbol; }
constexpr VolumeUnit ConvertedUnit(Unit unit) { return Facts(unit).converted; }

}  // namespace geom
