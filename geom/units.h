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
    double metres;         // one unit in metres; 0 for None
};

inline constexpr std::array<LengthUnitFacts, 6> kLengthUnits{{
    {Unit::None, "", "", VolumeUnit::None, 0, 0},
    {Unit::Millimetre, "mm", "mm³", VolumeUnit::Litres, 1e-6, 0.001},
    {Unit::Centimetre, "cm", "cm³", VolumeUnit::Litres, 1e-3, 0.01},
    {Unit::Metre, "m", "m³", VolumeUnit::Litres, 1e3, 1},
    {Unit::Inch, "in", "in³", VolumeUnit::UsGallons, 1.0 / 231, 0.0254},  // 231 in³ a US gallon
    {Unit::Foot, "ft", "ft³", VolumeUnit::UsGallons, 1728.0 / 231, 0.3048},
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

// The pressures a transmitter's range values are typed in, one row each: the companion's
// --pressure-unit word, the symbol shown, and the unit in pascals (exact, or as NIST SP 811
// publishes it).
enum class PressureUnit { Pa, kPa, MPa, mbar, bar, psi, inH2O, inH2O60F, mmH2O, ftH2O, kgfcm2 };
struct PressureUnitFacts {
    PressureUnit unit;
    const char* word;
    const char* symbol;
    double pascals;
};
inline constexpr std::array<PressureUnitFacts, 11> kPressureUnits{{
    {PressureUnit::Pa, "Pa", "Pa", 1},
    {PressureUnit::kPa, "kPa", "kPa", 1000},
    {PressureUnit::MPa, "MPa", "MPa", 1000000},
    {PressureUnit::mbar, "mbar", "mbar", 100},
    {PressureUnit::bar, "bar", "bar", 100000},
    {PressureUnit::psi, "psi", "psi", 6894.757293168},
    // The conventional inch of water: 1000 kg/m³ x 9.80665 m/s² x 0.0254 m.
    {PressureUnit::inH2O, "inH2O", "inH2O", 249.08891},
    {PressureUnit::inH2O60F, "inH2O60F", "inH2O (60 °F)", 248.84},
    {PressureUnit::mmH2O, "mmH2O", "mmH2O", 9.80665},
    {PressureUnit::ftH2O, "ftH2O", "ftH2O", 2989.067},
    {PressureUnit::kgfcm2, "kgf/cm2", "kgf/cm²", 98066.5},
}};
constexpr const PressureUnitFacts& Facts(PressureUnit unit) {
    return kPressureUnits[static_cast<std::size_t>(unit)];
}
// A pressure unit's word (any case); nothing for any other text.
std::optional<PressureUnit> ParsePressureUnit(std::string_view text);

// What a transmitter's table holds as its content: % of the span, a volume or a mass, one
// row each with the companion's --content-axis word, its symbol and its size in cubic
// metres (a volume) or kilograms (a mass).
enum class ContentUnit {
    Percent,
    Litre,
    CubicMetre,
    UsGallon,
    ImperialGallon,
    Barrel,
    CubicFoot,
    Kilogram,
    Tonne,
    Pound
};
struct ContentUnitFacts {
    ContentUnit unit;
    const char* word;
    const char* symbol;
    bool mass;
    double si;  // m³ or kg; 0 for Percent
};
inline constexpr std::array<ContentUnitFacts, 10> kContentUnits{{
    {ContentUnit::Percent, "percent", "%", false, 0},
    {ContentUnit::Litre, "L", "L", false, 0.001},
    {ContentUnit::CubicMetre, "m3", "m³", false, 1},
    {ContentUnit::UsGallon, "usgal", "US gal", false, 3.785411784e-3},
    {ContentUnit::ImperialGallon, "impgal", "imp gal", false, 4.54609e-3},
    {ContentUnit::Barrel, "bbl", "bbl", false, 0.158987294928},  // oil, 42 US gallons
    {ContentUnit::CubicFoot, "ft3", "ft³", false, 0.028316846592},
    {ContentUnit::Kilogram, "kg", "kg", true, 1},
    {ContentUnit::Tonne, "t", "t", true, 1000},
    {ContentUnit::Pound, "lb", "lb", true, 0.45359237},
}};
constexpr const ContentUnitFacts& Facts(ContentUnit unit) {
    return kContentUnits[static_cast<std::size_t>(unit)];
}
std::optional<ContentUnit> ParseContentUnit(std::string_view text);

// Densities: kg/m³, or lb/ft³ (16.01846337396 kg/m³).
inline constexpr double kPoundsPerCubicFoot = 16.01846337396;
// Standard gravity, m/s².
inline constexpr double kStandardGravity = 9.80665;

}  // namespace geom
