// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/transmitter.h"

#include <algorithm>
#include <cstddef>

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

std::string SetUpWarningText(SetUpWarning warning, int meetingRow) {
    switch (warning) {
        case SetUpWarning::BelowHighTap:
            return "high-side tap: the span's 0 % level lies below it, so the transmitter "
                   "cannot see the bottom of the span";
        case SetUpWarning::InsideBlocking:
            return "blocking distance: the span's 100 % level lies closer to the reference "
                   "point than the instrument can measure";
        case SetUpWarning::ReferenceBelowTop:
            return "reference point: it lies below the span's 100 % level";
        case SetUpWarning::RoundedRowsMeet:
            return "decimals: rows " + std::to_string(meetingRow - 1) + " and " +
                   std::to_string(meetingRow) +
                   " are equal in the decimals the instrument accepts; allow more decimals or "
                   "take fewer points";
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

namespace {

// The level (from the vessel's lowest point) and the volume share that an instrument's row
// stands for, read back from its axes as typed.
struct AxisPoint {
    double level;
    double percent;
};
AxisPoint ReadBack(const DeviceTable& table, const TableRow& row, const InstrumentRow& r,
                   const Mounting& m, Axes axes) {
    AxisPoint point{row.level, row.volumePercent};
    if (axes.level == LevelAxis::Length && r.level) point.level = *r.level;
    if (axes.level == LevelAxis::Distance && r.distance) point.level = m.reference - *r.distance;
    if (r.content) {
        const ContentUnitFacts& facts = Facts(axes.content);
        const double metres = Facts(table.unit).metres;
        const double cubicMetres = *r.content * facts.si / (facts.mass ? m.density : 1.0);
        const double volume = cubicMetres / (metres * metres * metres);
        point.percent = (volume - table.basisLow) / (table.basisHigh - table.basisLow) * 100;
    }
    return point;
}

// The error of the instrument's table, read back from its rounded axes, and the first two
// rows those axes make equal.
void MeasureRounded(InstrumentTable& instrument, const DeviceTable& table, const Vessel& vessel,
                    const Mounting& m, Axes axes) {
    std::vector<double> levels, percents;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const AxisPoint point = ReadBack(table, table.rows[i], instrument.rows[i], m, axes);
        if (i > 0 && instrument.setUp.meetingRow == 0 &&
            !(point.level > levels.back() && point.percent > percents.back())) {
            instrument.setUp.meetingRow = static_cast<int>(i) + 1;
            instrument.setUp.warnings.push_back(SetUpWarning::RoundedRowsMeet);
        }
        levels.push_back(point.level);
        percents.push_back(point.percent);
    }
    instrument.worst = WorstLineError(vessel, table, levels, percents);
}

}  // namespace

InstrumentTable ForInstrument(const DeviceTable& table, const Vessel& vessel, const Mounting& m,
                              Axes axes) {
    InstrumentTable instrument;
    instrument.setUp = MakeSetUp(m, table.spanLow, table.spanHigh, table.unit);
    instrument.levelAxis = axes.level;
    instrument.content = axes.content;
    instrument.worst = table.worst;
    const double pascals = Facts(m.pressureUnit).pascals;
    auto typed = [&table](double value) {
        return table.decimals ? RoundToDecimals(value, *table.decimals) : value;
    };
    for (const TableRow& row : table.rows) {
        InstrumentRow r;
        if (m.principle == Principle::Distance || axes.level == LevelAxis::Distance) {
            r.distance = typed(m.reference - row.level);
        }
        if (m.principle == Principle::Pressure) {
            r.pressure = typed(DifferentialPressure(m, row.level, table.unit) / pascals);
        }
        if (axes.content != ContentUnit::Percent) {
            r.content = typed(ContentOf(row.volume, table.unit, axes.content, m.density));
        }
        if (axes.level == LevelAxis::Length && table.decimals) r.level = typed(row.level);
        instrument.rows.push_back(r);
    }
    // The level % and volume % are rounded with the table; other axes are rounded here and
    // measured again.
    if (table.decimals &&
        (axes.level != LevelAxis::Percent || axes.content != ContentUnit::Percent)) {
        MeasureRounded(instrument, table, vessel, m, axes);
    }
    return instrument;
}

}  // namespace geom
