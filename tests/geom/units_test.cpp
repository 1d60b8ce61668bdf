// SPDX-License-Identifier: GPL-3.0-or-later
// The table of length units: symbols read back, and each unit cubed in litres or US
// gallons against the published definitions (1 in = 0.0254 m, 1 ft = 0.3048 m, a US
// gallon 3.785411784 L).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geom/units.h"

namespace {

using geom::Unit;

TEST(LengthUnits, SymbolsAndConversions) {
    const double usGallon = 3.785411784e-3;  // m³
    const struct {
        Unit unit;
        const char* symbol;
        double metres;
        geom::VolumeUnit converted;
    } units[] = {{Unit::Millimetre, "mm", 1e-3, geom::VolumeUnit::Litres},
                 {Unit::Centimetre, "cm", 1e-2, geom::VolumeUnit::Litres},
                 {Unit::Metre, "m", 1, geom::VolumeUnit::Litres},
                 {Unit::Inch, "in", 0.0254, geom::VolumeUnit::UsGallons},
                 {Unit::Foot, "ft", 0.3048, geom::VolumeUnit::UsGallons}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.symbol);
        EXPECT_EQ(geom::ParseUnit(u.symbol), u.unit);
        EXPECT_EQ(geom::ParseUnit(std::string(" ") + u.symbol + " "), u.unit);
        EXPECT_EQ(std::string(geom::UnitSymbol(u.unit)), u.symbol);
        EXPECT_EQ(geom::ConvertedUnit(u.unit), u.converted);
        const double cubicMetres = u.metres * u.metres * u.metres;
        const double expected =
            u.converted == geom::VolumeUnit::Litres ? cubicMetres * 1000 : cubicMetres / usGallon;
        EXPECT_NEAR(geom::Facts(u.unit).toConverted / expected, 1, 1e-12);
    }
    EXPECT_EQ(geom::ParseUnit(""), Unit::None);
    EXPECT_EQ(geom::ParseUnit("MM"), Unit::Millimetre);
    EXPECT_FALSE(geom::ParseUnit("km"));
    EXPECT_FALSE(geom::ParseUnit("m m"));
}

}  // namespace
