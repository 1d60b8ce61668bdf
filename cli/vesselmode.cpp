// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/vesselmode.h"

#include <array>

#include "base/numbers.h"
#include "calc/text.h"
#include "tableout/tableout.h"

namespace cli {

namespace num = ostrelix::num;

std::optional<std::string> LevelProblem(const geom::Vessel& vessel,
                                        const std::vector<double>& levels) {
    const double height = vessel.Height();
    for (double level : levels) {
        if (level < 0 || level > height) {
            return "--levels: " + ostrelix::num::Shortest(level) +
                   " lies outside the vessel, whose levels run from 0 to " +
                   ostrelix::num::Shortest(height);
        }
    }
    return std::nullopt;
}

std::optional<std::string> VolumeProblem(const geom::Vessel& vessel,
                                         const std::vector<double>& volumes) {
    const double total = vessel.TotalVolume();
    for (double volume : volumes) {
        if (!(volume >= 0 && volume <= total)) {
            return "--volumes: " + ostrelix::num::Shortest(volume) +
                   " is more than the vessel holds or below 0: it holds 0 to " +
                   ostrelix::num::Shortest(total);
        }
    }
    return std::nullopt;
}

namespace {

struct Row {
    double level, volume, percent;
};

void AppendJsonRows(std::string& out, double total, double height, const std::vector<Row>& rows) {
    out += "{\"totalVolume\":";
    tableout::AppendJsonNumber(out, total);
    out += ",\"height\":";
    tableout::AppendJsonNumber(out, height);
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"level\":";
        tableout::AppendJsonNumber(out, rows[i].level);
        out += ",\"volume\":";
        tableout::AppendJsonNumber(out, rows[i].volume);
        out += ",\"volumePercent\":";
        tableout::AppendJsonNumber(out, rows[i].percent);
        out += '}';
    }
    out += "]}\n";
}

// The numbers of a row in the digits asked for: lengths and volumes, then the share.
std::array<std::string, 3> RowTexts(const Row& row, num::Digits digits, std::string_view sep) {
    return {num::Quantity(row.level, digits, sep), num::Quantity(row.volume, digits, sep),
            num::ExactPercent(row.percent, digits, sep)};
}

void AppendTextRows(std::string& out, double total, double height, const std::vector<Row>& rows,
                    num::Digits digits) {
    out += "Total volume\t" + num::Quantity(total, digits);
    out += "\nHeight\t" + num::Quantity(height, digits);
    out += "\nLevel\tVolume\tVolume %\n";
    for (const Row& row : rows) {
        const auto texts = RowTexts(row, digits, ".");
        out += texts[0] + '\t' + texts[1] + '\t' + texts[2] + '\n';
    }
}

void AppendDelimitedRows(std::string& out, double total, double height,
                         const std::vector<Row>& rows, Format format, num::Digits digits,
                         std::string_view decimalSeparator) {
    const std::string_view field =
        format == Format::Tsv ? "\t" : tableout::CsvFieldSeparator(decimalSeparator);
    tableout::AppendDelimitedLine(out, {"Level", "Volume", "Volume %"}, field);
    for (const Row& row : rows) {
        const auto texts = RowTexts(row, digits, decimalSeparator);
        tableout::AppendDelimitedLine(out, {texts.begin(), texts.end()}, field);
    }
    out += "\r\n";
    tableout::AppendDelimitedLine(
        out, {"Total volume", num::Quantity(total, digits, decimalSeparator)}, field);
    tableout::AppendDelimitedLine(out, {"Height", num::Quantity(height, digits, decimalSeparator)},
                                  field);
}

}  // namespace

void AppendVessel(std::string& out, const geom::Vessel& vessel, const std::vector<double>& levels,
                  const std::vector<double>& volumes, Format format, num::Digits digits,
                  std::string_view decimalSeparator) {
    const double total = vessel.TotalVolume();
    const double height = vessel.Height();
    std::vector<Row> rows;
    for (double level : levels) {
        const double volume = vessel.VolumeAt(level);
        rows.push_back({level, volume, volume / total * 100});
    }
    for (double volume : volumes) {
        rows.push_back({geom::LevelAtVolume(vessel, volume), volume, volume / total * 100});
    }

    if (format == Format::Json) {
        AppendJsonRows(out, total, height, rows);
    } else if (format == Format::Text) {
        AppendTextRows(out, total, height, rows, digits);
    } else {
        AppendDelimitedRows(out, total, height, rows, format, digits, decimalSeparator);
    }
}

}  // namespace cli
