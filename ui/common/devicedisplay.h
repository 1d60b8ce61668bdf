// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transmitter table as the dialog and the report show it to a person: the column names
// in the interface's language, the numbers as shown (the rule of the exports' "as shown"),
// the worst-error figures, and why no table can be made.
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "geom/devicetable.h"
#include "geom/transmitter.h"
#include "tableout/devicetable.h"

namespace ui {

// The column words of the interface's language.
tableout::DeviceColumnWords DeviceColumnWordsFor(bool chinese);
// The column names with their units; with `instrument`, its columns after them.
QStringList DeviceHeaderTexts(const geom::DeviceTable& table, bool chinese,
                              const geom::InstrumentTable* instrument = nullptr);
// Every row's texts as shown, in the order of tableout::DeviceColumns.
std::vector<QStringList> DeviceRowsTexts(const geom::DeviceTable& table,
                                         std::string_view decimalSeparator,
                                         const geom::InstrumentTable* instrument = nullptr);

// The transmitter's set-up as a person reads it, "caption: value unit" a line: what is
// typed into the instrument (E, F and the blocking margin, or LRV and URV), and its
// warnings ("Warning: …").
QStringList SetUpFigures(const geom::InstrumentTable& instrument, geom::Unit unit, bool chinese,
                         std::string_view decimalSeparator);
QStringList SetUpWarnings(const geom::InstrumentTable& instrument, bool chinese);
// How the transmitter measures and is mounted, its axes and decimals: the principle, the
// reference point or the densities, gravity, heights and low side, the pressure unit.
QStringList MountingTexts(const geom::Mounting& mounting, const geom::InstrumentTable& instrument,
                          const geom::DeviceTable& table, bool chinese,
                          std::string_view decimalSeparator);

// Why inputs describe no vessel, in the interface's language.
QString NoVesselText(const geom::NoVessel& why, bool chinese);

// A worst error in percentage points, three decimals ("0.272").
QString ErrorText(double points, std::string_view decimalSeparator);

// Why no table can be made, in the interface's language.
QString RefusalText(const geom::TableRefusal& refusal, bool chinese);

}  // namespace ui
