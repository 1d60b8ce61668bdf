// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/transmitter.h"

#include <algorithm>

namespace geom {

double DifferentialPressure(const Mounting& m, double level, Unit unit) {
    const double metres = Facts(unit).metres;
    const double h = level * metres;
    const double zH = m.highTap * metres;
    const double zT = m.transmitterHeight * metres;
    const double zL = m.lowTap * metres;
    const double highLine = m.highLine == HighSideLine::Seal ? m.fillDensity : m.density;
    double pressure =
        m.density * m.gravity * std::max(h - zH, 0.0) + highLine * m.gravity * (zH - zT);
    switch (m.lowSide) {
        case LowSide::Wet:
            pressure -= m.legDensity * m.gravity * (zL - zT);
            break;
        case LowSide::Seal:
            pressure -= m.fillDensity * m.gravity * (zL - zT);
            break;
        case LowSide::Open:
        case LowSide::Dry:
            break;
    }
    return pressure;
}

SetUp MakeSetUp(const Mounting& m, double low, double high, Unit unit) {
    SetUp setUp;
    setUp.principle = m.principle;
    setUp.pressureUnit = m.pressureUnit;
    switch (m.principle) {
        case Principle::Level:
            break;
        case Principle::Distance:
            setUp.emptyDistance = m.reference - low;
            setUp.fullSpan = high - low;
            setUp.blockingMargin = m.reference - high;
            if (m.reference < high) {
                setUp.warnings.push_back(SetUpWarning::ReferenceBelowTop);
            } else if (setUp.blockingMargin < m.blocking) {
                setUp.warnings.push_back(SetUpWarning::InsideBlocking);
            }
            break;
        case Principle::Pressure: {
            const double pascals = Facts(m.pressureUnit).pascals;
            setUp.lowerRangeValue = DifferentialPressure(m, low, unit) / pascals;
            setUp.upperRangeValue = DifferentialPressure(m, high, unit) / pascals;
            if (low < m.highTap) setUp.warnings.push_back(SetUpWarning::BelowHighTap);
            break;
        }
    }
    return setUp;
}

std::string SetUpWarningText(SetUpWarning warning) {
    switch (warning) {
        case SetUpWarning::BelowHighTap:
            return "high-side tap: the span's 0 % level lies below it, so the transmitter "
                   "cannot see the bottom of the span";
        case SetUpWarning::InsideBlocking:
            return "blocking distance: the span's 100 % level lies closer to the reference "
                   "point than the instrument can measure";
        case SetUpWarning::ReferenceBelowTop:
            return "reference point: it lies below the span's 100 % level";
    }
    return "";
}

double ContentOf(double volume, Unit unit, ContentUnit content, double density) {
    const double metres = Facts(unit).metres;
    const double cubicMetres = volume * metres * metres * metres;
    const ContentUnitFacts& facts = Facts(content);
    if (facts.si == 0) return volume;
    return (facts.mass ? cubicMetres * density : cubicMetres) / facts.si;
}

InstrumentTable ForInstrument(const DeviceTable& table, const Mounting& m, ContentUnit content) {
    InstrumentTable instrument;
    instrument.setUp = MakeSetUp(m, table.spanLow, table.spanHigh, table.unit);
    instrument.content = content;
    const double pascals = Facts(m.pressureUnit).pascals;
    for (const TableRow& row : table.rows) {
        InstrumentRow r;
        if (m.principle == Principle::Distance) r.distance = m.reference - row.level;
        if (m.principle == Principle::Pressure) {
            r.pressure = DifferentialPressure(m, row.level, table.unit) / pascals;
        }
        if (content != ContentUnit::Percent) {
            r.content = ContentOf(row.volume, table.unit, content, m.density);
        }
        instrument.rows.push_back(r);
    }
    return instrument;
}

}  // namespace geom
