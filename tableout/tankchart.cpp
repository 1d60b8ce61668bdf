// SPDX-License-Identifier: GPL-3.0-or-later
#include "tableout/tankchart.h"

#include "tableout/tableout.h"

namespace tableout {
namespace {

std::string WithUnit(const std::string& word, const std::string& unit) {
    return unit.empty() ? word : word + " (" + unit + ")";
}

std::string Delimited(const geom::TankChart& chart, const ChartWords& words, std::string_view field,
                      std::string_view sep, ostrelix::num::Digits digits) {
    std::string out;
    out.reserve(chart.rows.size() * 40 + 64);
    AppendDelimitedLine(out, ChartHeader(chart, words), field);
    for (const geom::ChartRow& row : chart.rows)
        AppendDelimitedLine(out, ChartCells(chart, row, sep, digits), field);
    return out;
}

}  // namespace

std::string ChartLengthSymbol(const geom::ChartOptions& options) {
    return geom::UnitSymbol(options.unit);
}

std::string ChartVolumeSymbol(const geom::ChartOptions& options) {
    if (options.volumeUnit == geom::ContentUnit::Percent) return geom::Facts(options.unit).cubed;
    return geom::Facts(options.volumeUnit).symbol;
}

std::string ChartMassSymbol(const geom::ChartOptions& options) {
    return geom::Facts(options.massUnit).symbol;
}

std::vector<std::string> ChartHeader(const geom::TankChart& chart, const ChartWords& words) {
    const std::string level = WithUnit(words.level, ChartLengthSymbol(chart.options));
    const std::string volume = WithUnit(words.volume, ChartVolumeSymbol(chart.options));
    std::vector<std::string> header;
    if (chart.options.inverse) {
        header = {volume, level};
    } else {
        header = {level, volume};
    }
    if (chart.options.density)
        header.push_back(WithUnit(words.mass, ChartMassSymbol(chart.options)));
    return header;
}

std::vector<std::string> ChartCells(const geom::TankChart& chart, const geom::ChartRow& row,
                                    std::string_view sep, ostrelix::num::Digits digits) {
    namespace num = ostrelix::num;
    std::string level = num::Quantity(row.level, digits, sep);
    std::string volume = num::Quantity(row.volume, digits, sep);
    std::vector<std::string> cells;
    if (chart.options.inverse) {
        cells = {std::move(volume), std::move(level)};
    } else {
        cells = {std::move(level), std::move(volume)};
    }
    if (row.mass) cells.push_back(num::Quantity(*row.mass, digits, sep));
    return cells;
}

std::string ChartTsv(const geom::TankChart& chart, const ChartWords& words,
                     std::string_view localeDecimalSeparator, ostrelix::num::Digits digits) {
    return Delimited(chart, words, "\t", localeDecimalSeparator, digits);
}

std::string ChartCsv(const geom::TankChart& chart, const ChartWords& words,
                     std::string_view localeDecimalSeparator, ostrelix::num::Digits digits) {
    const bool comma = localeDecimalSeparator == ",";
    return Delimited(chart, words, comma ? ";" : ",", comma ? "," : ".", digits);
}

std::string ChartJson(const geom::TankChart& chart) {
    std::string out = "{\"rows\":[";
    out.reserve(chart.rows.size() * 48 + 160);
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        const geom::ChartRow& row = chart.rows[i];
        if (i > 0) out += ',';
        out += "{\"level\":";
        AppendJsonNumber(out, row.level);
        out += ",\"volume\":";
        AppendJsonNumber(out, row.volume);
        if (row.mass) {
            out += ",\"mass\":";
            AppendJsonNumber(out, *row.mass);
        }
        out += '}';
    }
    out += "],\"inverse\":";
    out += chart.options.inverse ? "true" : "false";
    out += ",\"step\":";
    AppendJsonNumber(out, chart.options.step.Value());
    out += ",\"unit\":";
    if (chart.options.unit == geom::Unit::None) {
        out += "null";
    } else {
        AppendJsonString(out, geom::UnitSymbol(chart.options.unit));
    }
    out += ",\"volumeUnit\":";
    AppendJsonString(out, ChartVolumeSymbol(chart.options));
    out += ",\"massUnit\":";
    if (chart.options.density) {
        AppendJsonString(out, ChartMassSymbol(chart.options));
    } else {
        out += "null";
    }
    out += ",\"height\":";
    AppendJsonNumber(out, chart.height);
    out += ",\"totalVolume\":";
    AppendJsonNumber(out, chart.total);
    out += '}';
    return out;
}

}  // namespace tableout
