// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a transmitter is told besides its table, from the span and how the instrument is
// mounted: a distance-measuring one (radar, guided wave, ultrasonic) its empty distance and
// full span from its reference point; a pressure-measuring one (hydrostatic, differential
// pressure) its lower and upper range values in its pressure unit. Heights are measured
// upward from the vessel's lowest point in the table's length unit, a height below that
// point negative.
#include <string>
#include <vector>

#include "geom/devicetable.h"
#include "geom/units.h"

namespace geom {

// How the transmitter measures: the level itself, the distance down to the surface, or the
// pressure of the liquid column.
enum class Principle { Level, Distance, Pressure };
// What fills the line from the high-side tap to the transmitter: the product, or a seal's
// fill fluid.
enum class HighSideLine { Impulse, Seal };
// The low side: open to the air, a dry leg (gas only), a wet leg of a liquid of its own
// from the low-side tap, or a seal there with its fill fluid.
enum class LowSide { Open, Dry, Wet, Seal };

// What the instrument's table has on its level axis: % of the span, the level in the length
// unit, or the distance down from the reference point (the ullage).
enum class LevelAxis { Percent, Length, Distance };
// The table's two axes as the instrument takes them; the content in % of the span, in a
// volume unit or in a mass unit.
struct Axes {
    LevelAxis level = LevelAxis::Percent;
    ContentUnit content = ContentUnit::Percent;
};

struct Mounting {
    Principle principle = Principle::Level;
    // Distance: the reference point's height, and how close below it the instrument cannot
    // measure.
    double reference = 0;
    double blocking = 0;
    // Pressure: densities in kg/m³, gravity in m/s², heights in the table's length unit.
    double density = 0;
    double gravity = kStandardGravity;
    double transmitterHeight = 0;
    double highTap = 0;
    HighSideLine highLine = HighSideLine::Impulse;
    LowSide lowSide = LowSide::Open;
    double lowTap = 0;
    double legDensity = 0;   // the wet leg's liquid
    double fillDensity = 0;  // the seals' fill fluid
    PressureUnit pressureUnit = PressureUnit::Pa;
};

// What the technician must look at before the instrument can read the whole span.
enum class SetUpWarning {
    BelowHighTap,       // the span's 0 % level lies below the high-side tap
    InsideBlocking,     // the span's 100 % level lies within the blocking distance
    ReferenceBelowTop,  // the reference point lies below the span's 100 % level
    RoundedRowsMeet,    // two rows are equal on the instrument's axes in its decimals
};

struct SetUp {
    Principle principle = Principle::Level;
    // Distance: E, F and the margin of the 100 % level to the reference (in the length
    // unit).
    double emptyDistance = 0;
    double fullSpan = 0;
    double blockingMargin = 0;
    // Pressure: LRV and URV in pressureUnit.
    double lowerRangeValue = 0;
    double upperRangeValue = 0;
    PressureUnit pressureUnit = PressureUnit::Pa;
    std::vector<SetUpWarning> warnings;
    int meetingRow = 0;  // RoundedRowsMeet: the later of the first two rows that meet
};

// The transmitter's differential pressure in pascals at `level` (in `unit`, which is named):
// the product's column above the high-side tap, the high-side line's column down to the
// transmitter, less a wet leg's or low-side seal's column.
double DifferentialPressure(const Mounting& mounting, double level, Unit unit);

// The set-up for the span low to high (levels in `unit`; a pressure needs the unit named).
SetUp MakeSetUp(const Mounting& mounting, double low, double high, Unit unit);

// The warning in English, naming what it concerns (`meetingRow` for RoundedRowsMeet).
std::string SetUpWarningText(SetUpWarning warning, int meetingRow = 0);

// A volume (in `unit` cubed, the unit named) as the content a transmitter is typed: in a
// volume unit, or as a mass from the product's density (kg/m³).
double ContentOf(double volume, Unit unit, ContentUnit content, double density);

// A transmitter table in the instrument's own terms: its set-up, and for each row the
// distance from the reference point (a distance transmitter, or a table on the distance
// axis), the differential pressure in the pressure unit (a pressure transmitter), the
// content in the unit chosen (not %) and, on the length axis of an instrument that limits
// its decimals, the level as it is typed. Where the table limits its decimals, each of
// these is rounded to them, halves away from zero, and the table's error is that of the
// rounded axes against the exact curve.
struct InstrumentRow {
    std::optional<double> distance;
    std::optional<double> pressure;
    std::optional<double> content;
    std::optional<double> level;
};
struct InstrumentTable {
    SetUp setUp;
    LevelAxis levelAxis = LevelAxis::Percent;
    ContentUnit content = ContentUnit::Percent;
    std::vector<InstrumentRow> rows;
    LineError worst;  // of the straight lines through the rows on the instrument's axes
};
InstrumentTable ForInstrument(const DeviceTable& table, const Vessel& vessel,
                              const Mounting& mounting, Axes axes);

}  // namespace geom
