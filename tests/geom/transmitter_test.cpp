// SPDX-License-Identifier: GPL-3.0-or-later
// A transmitter's set-up beside its table, against the worked examples of distance and
// pressure transmitters (SI and US units, standard gravity 9.80665 m/s²) and the
// published unit definitions (NIST SP 811): the range values, the warnings, the units of
// pressure and content, and the content as a mass.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geom/transmitter.h"

namespace {

using geom::LowSide;
using geom::Mounting;
using geom::PressureUnit;
using geom::Principle;
using geom::SetUpWarning;
using geom::Unit;

void ExpectRelative(double actual, double expected, double relative = 1e-9) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative) << actual;
}

// A radar 6.2 above the bottom, blocking 0.5, span 0.3 to 5.5: E 5.9, F 5.2, margin 0.7;
// then the reference too low and the span's top inside the blocking distance.
TEST(TransmitterSetUp, DistanceExample) {
    Mounting radar{.principle = Principle::Distance, .reference = 6.2, .blocking = 0.5};
    const geom::SetUp setUp = geom::MakeSetUp(radar, 0.3, 5.5, Unit::Metre);
    ExpectRelative(setUp.emptyDistance, 5.9);
    ExpectRelative(setUp.fullSpan, 5.2);
    ExpectRelative(setUp.blockingMargin, 0.7);
    EXPECT_TRUE(setUp.warnings.empty());
    EXPECT_EQ(geom::MakeSetUp(radar, 0.3, 5.9, Unit::None).warnings,
              std::vector{SetUpWarning::InsideBlocking});
    EXPECT_EQ(geom::MakeSetUp(radar, 0.3, 6.3, Unit::None).warnings,
              std::vector{SetUpWarning::ReferenceBelowTop});
    EXPECT_NE(geom::SetUpWarningText(SetUpWarning::InsideBlocking).find("blocking distance"),
              std::string::npos);
    EXPECT_NE(geom::SetUpWarningText(SetUpWarning::ReferenceBelowTop).find("reference point"),
              std::string::npos);
}

// The four worked examples of pressure transmitters, in their units.
TEST(TransmitterSetUp, PressureExamples) {
    const struct {
        const char* name;
        Mounting mounting;
        Unit unit;
        double low, high;
        double lrv, urv;  // in the mounting's pressure unit
    } cases[] = {
        {"open vessel, transmitter 0.5 m below the tap, Pa",
         {.principle = Principle::Pressure, .density = 1000, .transmitterHeight = -0.5},
         Unit::Metre,
         0,
         4,
         4903.325,
         44129.925},
        {"the same in mbar",
         {.principle = Principle::Pressure,
          .density = 1000,
          .transmitterHeight = -0.5,
          .pressureUnit = PressureUnit::mbar},
         Unit::Metre,
         0,
         4,
         49.03325,
         441.29925},
        {"closed vessel, wet leg of glycol from 5 m",
         {.principle = Principle::Pressure,
          .density = 850,
          .lowSide = LowSide::Wet,
          .lowTap = 5,
          .legDensity = 1100},
         Unit::Metre,
         0,
         4.5,
         -53936.575,
         -16426.13875},
        {"remote seals at 0.3 m and 6 m, transmitter at 1 m",
         {.principle = Principle::Pressure,
          .density = 1200,
          .transmitterHeight = 1.0,
          .highTap = 0.3,
          .highLine = geom::HighSideLine::Seal,
          .lowSide = LowSide::Seal,
          .lowTap = 6,
          .fillDensity = 934},
         Unit::Metre,
         0.3,
         5.5,
         -52208.64327,
         8984.85273},
        {"open vessel in feet, transmitter 2 ft below the tap, inH2O",
         {.principle = Principle::Pressure,
          .density = 1000,
          .transmitterHeight = -2,
          .pressureUnit = PressureUnit::inH2O},
         Unit::Foot,
         0,
         10,
         24,
         144},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const geom::SetUp setUp = geom::MakeSetUp(c.mounting, c.low, c.high, c.unit);
        ExpectRelative(setUp.lowerRangeValue, c.lrv);
        ExpectRelative(setUp.upperRangeValue, c.urv);
        EXPECT_TRUE(setUp.warnings.empty());
    }
    // A span that starts below the high-side tap: the transmitter cannot see its bottom.
    const Mounting above{.principle = Principle::Pressure, .density = 1000, .highTap = 0.5};
    EXPECT_EQ(geom::MakeSetUp(above, 0.2, 3, Unit::Metre).warnings,
              std::vector{SetUpWarning::BelowHighTap});
    EXPECT_NE(geom::SetUpWarningText(SetUpWarning::BelowHighTap).find("high-side tap"),
              std::string::npos);
}

// The units' table against the published definitions, and each word read back.
TEST(TransmitterUnits, FactorsAsPublished) {
    const struct {
        const char* word;
        double pascals;
    } pressures[] = {{"Pa", 1},
                     {"kPa", 1e3},
                     {"MPa", 1e6},
                     {"mbar", 100},
                     {"bar", 1e5},
                     {"psi", 6894.757293168},
                     {"inH2O", 249.08891},
                     {"inH2O60F", 248.84},
                     {"mmH2O", 9.80665},
                     {"ftH2O", 2989.067},
                     {"kgf/cm2", 98066.5}};
    for (const auto& p : pressures) {
        const auto unit = geom::ParsePressureUnit(p.word);
        ASSERT_TRUE(unit) << p.word;
        EXPECT_EQ(geom::Facts(*unit).pascals, p.pascals) << p.word;
    }
    // The conventional inch of water is 1000 kg/m³ of water 0.0254 m high.
    ExpectRelative(1000 * geom::kStandardGravity * 0.0254, 249.08891, 1e-12);
    EXPECT_FALSE(geom::ParsePressureUnit("atm"));

    const struct {
        const char* word;
        double litres;
    } volumes[] = {{"L", 1},
                   {"m3", 1000},
                   {"usgal", 3.785411784},
                   {"impgal", 4.54609},
                   {"bbl", 158.987294928},
                   {"ft3", 28.316846592}};
    for (const auto& v : volumes) {
        const auto unit = geom::ParseContentUnit(v.word);
        ASSERT_TRUE(unit) << v.word;
        ExpectRelative(geom::Facts(*unit).si * 1000, v.litres, 1e-15);
    }
    // A barrel is 42 US gallons, a cubic foot 1728 cubic inches of 0.0254 m.
    ExpectRelative(42 * 3.785411784, 158.987294928, 1e-15);
    ExpectRelative(1728 * 0.0254 * 0.0254 * 0.0254 * 1000, 28.316846592, 1e-15);
    ExpectRelative(geom::kPoundsPerCubicFoot, 0.45359237 / (0.3048 * 0.3048 * 0.3048), 1e-12);
}

// A volume as the content a transmitter holds, in a volume unit or as a mass.
TEST(TransmitterUnits, ContentAsVolumeOrMass) {
    const struct {
        double volume;
        Unit unit;
        geom::ContentUnit content;
        double density;
        double expected;
    } cases[] = {
        {2.5, Unit::Metre, geom::ContentUnit::Litre, 0, 2500},
        {2.5, Unit::Metre, geom::ContentUnit::Kilogram, 850, 2125},
        {2.5, Unit::Metre, geom::ContentUnit::Tonne, 850, 2.125},
        {231, Unit::Inch, geom::ContentUnit::UsGallon, 0, 1},
        // A US gallon of water (998.2 kg/m³) weighs 8.3304 lb.
        {231, Unit::Inch, geom::ContentUnit::Pound, 998.2, 3.785411784e-3 * 998.2 / 0.45359237},
        {1, Unit::Foot, geom::ContentUnit::CubicFoot, 0, 1},
        {1e6, Unit::Millimetre, geom::ContentUnit::Litre, 0, 1},
        {40, Unit::Metre, geom::ContentUnit::Percent, 0, 40},
    };
    for (const auto& c : cases) {
        ExpectRelative(geom::ContentOf(c.volume, c.unit, c.content, c.density), c.expected, 1e-14);
    }
}

}  // namespace
