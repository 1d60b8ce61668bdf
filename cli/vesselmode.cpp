// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/vesselmode.h"

#include "base/numbers.h"
#include "calc/text.h"
#include "tableout/tableout.h"

namespace cli {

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

void AppendTextRows(std::string& out, double total, double height, const std::vector<Row>& rows) {
    out += "Total volume\t";
    ostrelix::num::AppendShortest(out, total);
    out += "\nHeight\t";
    ostrelix::num::AppendShortest(out, height);
    out += "\nLevel\tVolume\tVolume %\n";
    for (const Row& row : rows) {
        ostrelix::num::AppendShortest(out, row.level);
        out += '\t';
        ostrelix::num::AppendShortest(out, row.volume);
        out += '\t';
        ostrelix::num::AppendShortest(out, row.percent);
        out += '\n';
    }
}

void AppendDelimitedRows(std::string& out, double total, double height,
                         const std::vector<Row>& rows, Format format,
                         std::string_view decimalSeparator) {
    const std::string_view field =
        format == Format::Tsv ? "\t" : tableout::CsvFieldSeparator(decimalSeparator);
    auto numbers = [&](std::initializer_list<double> values) {
        bool first = true;
        for (double value : values) {
            if (!first) out += field;
            first = false;
            tableout::AppendNumberField(out, value, field, decimalSeparator);
        }
    };
    const char* const names[] = {"Level", "Volume", "Volume %"};
    for (const char* name : names) {
        if (name != names[0]) out += field;
        tableout::AppendField(out, name, field);
    }
    out += "\r\n";
    for (const Row& row : rows) {
        numbers({row.level, row.volume, row.percent});
        out += "\r\n";
    }
    out += "\r\n";
    tableout::AppendField(out, "Total volume", field);
    out += field;
    numbers({total});
    out += "\r\n";
    tableout::AppendField(out, "Height", field);
    out += field;
    numbers({height});
    out += "\r\n";
}

}  // namespace

void AppendVessel(std::string& out, const geom::Vessel& vessel, const std::vector<double>& levels,
                  Format format, std::string_view decimalSeparator) {
    const double total = vessel.TotalVolume();
    const double height = vessel.Height();
    std::vector<Row> rows;
    for (double level : levels) {
        const double volume = vessel.VolumeAt(level);
        rows.push_back({level, volume, volume / total * 100});
    }

    if (format == Format::Json) {
        AppendJsonRows(out, total, height, rows);
    } else if (format == Format::Text) {
        AppendTextRows(out, total, height, rows);
    } else {
        AppendDelimitedRows(out, total, height, rows, format, decimalSeparator);
    }
}

}  // namespace cli
