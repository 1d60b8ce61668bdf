// SPDX-License-Identifier: GPL-3.0-or-later
#include "tableout/devicetable.h"

#include <cmath>

#include "base/numbers.h"
#include "tableout/tableout.h"

namespace tableout {
namespace {

using geom::DeviceTable;
using geom::Spacing;
using geom::TableRow;
using geom::Unit;
using geom::VolumeBasis;
using geom::VolumeUnit;

const char* CubedSymbol(Unit unit) { return geom::Facts(unit).cubed; }

std::string WithUnit(const std::string& word, const char* unit) {
    if (*unit == '\0') return word;
    return word + " (" + unit + ")";
}

// A JSON number; JSON has no text for a value that is not finite.
std::string JsonNumber(double value) {
    return std::isfinite(value) ? ostrelix::num::Shortest(value) : "null";
}

const char* PrincipleName(geom::Principle principle) {
    switch (principle) {
        case geom::Principle::Level:
            return "level";
        case geom::Principle::Distance:
            return "distance";
        case geom::Principle::Pressure:
            return "pressure";
    }
    return "";
}

const char* LevelAxisName(geom::LevelAxis axis) {
    switch (axis) {
        case geom::LevelAxis::Percent:
            return "percent";
        case geom::LevelAxis::Length:
            return "length";
        case geom::LevelAxis::Distance:
            return "distance";
    }
    return "";
}

// ,"setup":{...}: the instrument's set-up, its figures null where its principle has none.
void AppendSetUpJson(std::string& out, const geom::InstrumentTable& instrument) {
    const geom::SetUp& s = instrument.setUp;
    const bool distance = s.principle == geom::Principle::Distance;
    const bool pressure = s.principle == geom::Principle::Pressure;
    auto figure = [&out](const char* name, bool given, double value) {
        out += ",\"";
        out += name;
        out += "\":";
        out += given ? JsonNumber(value) : "null";
    };
    out += ",\"setup\":{\"principle\":\"";
    out += PrincipleName(s.principle);
    out += '"';
    figure("emptyDistance", distance, s.emptyDistance);
    figure("fullSpan", distance, s.fullSpan);
    figure("blockingMargin", distance, s.blockingMargin);
    figure("lowerRangeValue", pressure, s.lowerRangeValue);
    figure("upperRangeValue", pressure, s.upperRangeValue);
    out += ",\"pressureUnit\":";
    if (pressure) {
        AppendJsonString(out, geom::Facts(s.pressureUnit).word);
    } else {
        out += "null";
    }
    out += ",\"levelAxis\":\"";
    out += LevelAxisName(instrument.levelAxis);
    out += "\",\"contentUnit\":";
    AppendJsonString(out, geom::Facts(instrument.content).word);
    out += ",\"warnings\":[";
    for (std::size_t i = 0; i < s.warnings.size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonString(out, geom::SetUpWarningText(s.warnings[i], s.meetingRow));
    }
    out += "]}";
}

}  // namespace

DeviceColumnWords EnglishDeviceColumnWords() {
    return {"Point", "Level %", "Level", "Volume %", "Volume"};
}

std::vector<DeviceColumn> DeviceColumns(const DeviceTable& table,
                                        const geom::InstrumentTable* instrument) {
    std::vector<DeviceColumn> columns{DeviceColumn::Point, DeviceColumn::LevelPercent,
                                      DeviceColumn::Level, DeviceColumn::VolumePercent,
                                      DeviceColumn::Volume};
    switch (table.convertedUnit) {
        case VolumeUnit::Litres:
            columns.push_back(DeviceColumn::Litres);
            if (table.unit != Unit::Metre) columns.push_back(DeviceColumn::CubicMetres);
            break;
        case VolumeUnit::UsGallons:
            columns.push_back(DeviceColumn::UsGallons);
            break;
        case VolumeUnit::None:
            break;
    }
    if (instrument) {
        const auto has = [&](auto member) {
            return !instrument->rows.empty() && (instrument->rows.front().*member).has_value();
        };
        if (has(&geom::InstrumentRow::distance)) columns.push_back(DeviceColumn::Distance);
        if (has(&geom::InstrumentRow::pressure)) columns.push_back(DeviceColumn::Pressure);
        if (has(&geom::InstrumentRow::content)) columns.push_back(DeviceColumn::Content);
    }
    return columns;
}

std::vector<std::string> DeviceHeader(const DeviceTable& table, const DeviceColumnWords& words,
                                      const geom::InstrumentTable* instrument) {
    std::vector<std::string> header;
    for (DeviceColumn column : DeviceColumns(table, instrument)) {
        switch (column) {
            case DeviceColumn::Point:
                header.push_back(words.point);
                break;
            case DeviceColumn::LevelPercent:
                header.push_back(words.levelPercent);
                break;
            case DeviceColumn::Level:
                header.push_back(WithUnit(words.level, geom::UnitSymbol(table.unit)));
                break;
            case DeviceColumn::VolumePercent:
                header.push_back(words.volumePercent);
                break;
            case DeviceColumn::Volume:
                header.push_back(WithUnit(words.volume, CubedSymbol(table.unit)));
                break;
            case DeviceColumn::Litres:
                header.push_back(WithUnit(words.volume, "L"));
                break;
            case DeviceColumn::CubicMetres:
                header.push_back(WithUnit(words.volume, "m³"));
                break;
            case DeviceColumn::UsGallons:
                header.push_back(WithUnit(words.volume, "US gal"));
                break;
            case DeviceColumn::Distance:
                header.push_back(WithUnit(words.distance, geom::UnitSymbol(table.unit)));
                break;
            case DeviceColumn::Pressure:
                header.push_back(
                    WithUnit(words.pressure, geom::Facts(instrument->setUp.pressureUnit).symbol));
                break;
            case DeviceColumn::Content:
                header.push_back(WithUnit(words.content, geom::Facts(instrument->content).symbol));
                break;
        }
    }
    return header;
}

std::vector<std::vector<std::string>> DeviceCells(const DeviceTable& table,
                                                  std::string_view decimalSeparator,
                                                  ostrelix::num::Digits digits,
                                                  const geom::InstrumentTable* instrument) {
    namespace num = ostrelix::num;
    const std::vector<DeviceColumn> columns = DeviceColumns(table, instrument);
    std::vector<std::vector<std::string>> cells;
    cells.reserve(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const TableRow& row = table.rows[r];
        const geom::InstrumentRow* own =
            instrument && r < instrument->rows.size() ? &instrument->rows[r] : nullptr;
        std::vector<std::string> fields;
        fields.reserve(columns.size());
        auto number = [&](double value) { return num::Quantity(value, digits, decimalSeparator); };
        // The instrument's own values in the decimals it accepts, where it limits them.
        auto typed = [&](double value) {
            return table.decimals ? num::Fixed(value, *table.decimals, decimalSeparator)
                                  : number(value);
        };
        auto optional = [&](std::optional<double> geom::InstrumentRow::*member) {
            return own && (own->*member) ? typed(*(own->*member)) : std::string();
        };
        // Percentages with the instrument's decimals where it limits them.
        auto percent = [&](double value) {
            return table.decimals ? num::Fixed(value, *table.decimals, decimalSeparator)
                                  : num::ExactPercent(value, digits, decimalSeparator);
        };
        for (DeviceColumn column : columns) {
            switch (column) {
                case DeviceColumn::Point:
                    fields.push_back(std::to_string(row.point));
                    break;
                case DeviceColumn::LevelPercent:
                    fields.push_back(percent(row.levelPercent));
                    break;
                case DeviceColumn::Level:
                    fields.push_back(own && own->level ? typed(*own->level) : number(row.level));
                    break;
                case DeviceColumn::VolumePercent:
                    fields.push_back(percent(row.volumePercent));
                    break;
                case DeviceColumn::Volume:
                    fields.push_back(number(row.volume));
                    break;
                case DeviceColumn::Litres:
                case DeviceColumn::UsGallons:
                    fields.push_back(row.converted ? number(*row.converted) : std::string());
                    break;
                case DeviceColumn::CubicMetres:
                    fields.push_back(row.cubicMetres ? number(*row.cubicMetres) : std::string());
                    break;
                case DeviceColumn::Distance:
                    fields.push_back(optional(&geom::InstrumentRow::distance));
                    break;
                case DeviceColumn::Pressure:
                    fields.push_back(optional(&geom::InstrumentRow::pressure));
                    break;
                case DeviceColumn::Content:
                    fields.push_back(optional(&geom::InstrumentRow::content));
                    break;
            }
        }
        cells.push_back(std::move(fields));
    }
    return cells;
}

std::string DeviceDelimited(const DeviceTable& table, const DeviceColumnWords& words,
                            std::string_view fieldSeparator, std::string_view decimalSeparator,
                            ostrelix::num::Digits digits, const geom::InstrumentTable* instrument) {
    std::string out;
    AppendDelimitedLine(out, DeviceHeader(table, words, instrument), fieldSeparator);
    for (const auto& fields : DeviceCells(table, decimalSeparator, digits, instrument))
        AppendDelimitedLine(out, fields, fieldSeparator);
    return out;
}

std::string DeviceTsv(const DeviceTable& table, const DeviceColumnWords& words,
                      std::string_view localeDecimalSeparator, ostrelix::num::Digits digits,
                      const geom::InstrumentTable* instrument) {
    return DeviceDelimited(table, words, "\t", localeDecimalSeparator, digits, instrument);
}

std::string DeviceCsv(const DeviceTable& table, const DeviceColumnWords& words,
                      std::string_view localeDecimalSeparator, ostrelix::num::Digits digits,
                      const geom::InstrumentTable* instrument) {
    if (localeDecimalSeparator == ",") {
        return DeviceDelimited(table, words, ";", ",", digits, instrument);
    }
    return DeviceDelimited(table, words, ",", ".", digits, instrument);
}

const char* SpacingName(Spacing spacing) {
    switch (spacing) {
        case Spacing::Equal:
            return "equal";
        case Spacing::Bends:
            return "bends";
        case Spacing::List:
            return "list";
    }
    return "";
}

const char* BasisName(VolumeBasis basis) { return basis == VolumeBasis::Span ? "span" : "vessel"; }

std::string DeviceJson(const DeviceTable& table, const geom::Vessel& vessel,
                       const geom::InstrumentTable* instrument) {
    std::string out = "{\"rows\":[";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const TableRow& row = table.rows[i];
        const geom::InstrumentRow* own =
            instrument && i < instrument->rows.size() ? &instrument->rows[i] : nullptr;
        if (i > 0) out += ',';
        out += "{\"point\":" + std::to_string(row.point);
        out += ",\"levelPercent\":" + JsonNumber(row.levelPercent);
        out += ",\"level\":" + JsonNumber(own && own->level ? *own->level : row.level);
        out += ",\"volumePercent\":" + JsonNumber(row.volumePercent);
        out += ",\"volume\":" + JsonNumber(row.volume);
        out += ",\"shapeChange\":";
        out += row.shapeChange ? "true" : "false";
        if (row.converted) {
            out += table.convertedUnit == VolumeUnit::Litres ? ",\"volumeLitres\":"
                                                             : ",\"volumeUsGallons\":";
            out += JsonNumber(*row.converted);
        }
        if (row.cubicMetres) out += ",\"volumeCubicMetres\":" + JsonNumber(*row.cubicMetres);
        if (own && own->distance) out += ",\"distance\":" + JsonNumber(*own->distance);
        if (own && own->pressure) out += ",\"pressure\":" + JsonNumber(*own->pressure);
        if (own && own->content) out += ",\"content\":" + JsonNumber(*own->content);
        out += '}';
    }
    // The error of the table as the instrument takes it.
    const geom::LineError& worst = instrument ? instrument->worst : table.worst;
    out += "],\"interpolationError\":" + JsonNumber(worst.points);
    out += ",\"interpolationErrorLevel\":" + JsonNumber(worst.level);
    out += ",\"interpolationError21\":" + JsonNumber(table.equal21.points);
    out += ",\"transitions\":[";
    const std::vector<double> transitions = vessel.Transitions();
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        if (i > 0) out += ',';
        out += JsonNumber(transitions[i]);
    }
    out += "],\"totalVolume\":" + JsonNumber(vessel.TotalVolume());
    out += ",\"height\":" + JsonNumber(vessel.Height());
    out += ",\"spanLow\":" + JsonNumber(table.spanLow);
    out += ",\"spanHigh\":" + JsonNumber(table.spanHigh);
    out += ",\"volumeBasis\":\"";
    out += BasisName(table.basis);
    out += "\",\"spacing\":\"";
    out += SpacingName(table.spacing);
    out += "\",\"unit\":";
    if (table.unit == Unit::None) {
        out += "null";
    } else {
        AppendJsonString(out, geom::UnitSymbol(table.unit));
    }
    if (instrument) AppendSetUpJson(out, *instrument);
    out += '}';
    return out;
}

}  // namespace tableout
