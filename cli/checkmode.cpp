// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/checkmode.h"

#include <vector>

#include "base/numbers.h"
#include "calc/catalogue.h"
#include "calc/setpoints.h"
#include "calc/text.h"
#include "crosscheck/crosscheck.h"
#include "tableout/tableout.h"

namespace cli {
namespace {

const char* VerdictWord(geom::Verdict verdict) {
    switch (verdict) {
        case geom::Verdict::Agrees:
            return "agrees";
        case geom::Verdict::Minor:
            return "minor";
        case geom::Verdict::Differs:
            return "differs";
    }
    return "";
}

// What the check found, in the form every format writes.
struct Found {
    crosscheck::TableCheck report;
    std::vector<std::string> notes;
    double totalVolume = 0;
    double height = 0;
};

Found Check(const calc::TableResult& result) {
    Found found;
    found.report = crosscheck::CheckTable(result);
    if (const auto* v = std::get_if<std::unique_ptr<geom::Vessel>>(&found.report.vessel)) {
        found.totalVolume = (*v)->TotalVolume();
        found.height = (*v)->Height();
    }
    found.notes = crosscheck::NoteTexts(found.report);
    return found;
}

void AppendText(std::string& out, const calc::TableResult& result, const Found& found) {
    const auto& c = found.report.comparison;
    out += result.volumeText;
    out += '\t';
    ostrelix::num::AppendShortest(out, result.volume);
    out += '\n';
    for (int i = 0; i < calc::kPoints; ++i) {
        out += calc::StepLabel(i);
        out += '\t';
        ostrelix::num::AppendShortest(out, result.percent[i]);
        if (c) {
            out += '\t';
            ostrelix::num::AppendShortest(out, c->points[i].exact);
            out += '\t';
            ostrelix::num::AppendShortest(out, c->points[i].difference);
        }
        out += '\n';
    }
    if (c) {
        out += "Largest difference\t";
        ostrelix::num::AppendShortest(out, c->largest);
        out += '\t';
        out += calc::StepLabel(c->largestPoint);
        out += "\nVerdict\t";
        out += VerdictWord(c->verdict);
        out += '\t';
        out += geom::VerdictText(c->verdict, c->largest);
        out += '\n';
    } else {
        out += "No exact table\t";
        out += found.report.noVessel.reason;
        out += '\n';
    }
    for (const std::string& note : found.notes) {
        out += "Note\t";
        out += note;
        out += '\n';
    }
    if (c) {
        out += "Interpolation error\t";
        ostrelix::num::AppendShortest(out, c->transmitter.points);
        out += '\t';
        ostrelix::num::AppendShortest(out, c->transmitter.level);
        out += '\n';
    }
}

void AppendDelimited(std::string& out, const calc::TableResult& result, const Found& found,
                     std::string_view fieldSeparator, std::string_view decimalSeparator) {
    const auto& c = found.report.comparison;
    const tableout::Table table =
        tableout::FromResult(result, calc::Shape(result.shape).descriptiveName);
    const tableout::Header header = tableout::EnglishHeader();
    auto line = [&](std::initializer_list<std::string_view> fields) {
        bool first = true;
        for (std::string_view field : fields) {
            if (!first) out += fieldSeparator;
            first = false;
            tableout::AppendField(out, field, fieldSeparator);
        }
        out += "\r\n";
    };
    auto number = [&](double value) { return ostrelix::num::Shortest(value, decimalSeparator); };

    for (const std::string& name : header) {
        tableout::AppendField(out, name, fieldSeparator);
        out += fieldSeparator;
    }
    tableout::AppendField(out, "Exact %", fieldSeparator);
    out += fieldSeparator;
    tableout::AppendField(out, "Difference", fieldSeparator);
    out += "\r\n";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        tableout::AppendRow(out, table.rows[i], fieldSeparator, decimalSeparator);
        out += fieldSeparator;
        if (c) {
            tableout::AppendNumberField(out, c->points[i].exact, fieldSeparator, decimalSeparator);
            out += fieldSeparator;
            tableout::AppendNumberField(out, c->points[i].difference, fieldSeparator,
                                        decimalSeparator);
        } else {
            out += fieldSeparator;
        }
        out += "\r\n";
    }
    out += "\r\n";
    if (c) {
        line({"Largest difference", number(c->largest), calc::StepLabel(c->largestPoint)});
        line({"Verdict", VerdictWord(c->verdict), geom::VerdictText(c->verdict, c->largest)});
    } else {
        line({"No exact table", found.report.noVessel.reason});
    }
    for (const std::string& note : found.notes) line({"Note", note});
    if (c) {
        line({"Interpolation error", number(c->transmitter.points), number(c->transmitter.level)});
    }
}

void AppendJson(std::string& out, const calc::TableResult& result, const Found& found) {
    const auto& c = found.report.comparison;
    const tableout::Table table =
        tableout::FromResult(result, calc::Shape(result.shape).descriptiveName);
    auto numberOrNull = [](std::string& o, bool given, double value) {
        if (given) {
            tableout::AppendJsonNumber(o, value);
        } else {
            o += "null";
        }
    };
    tableout::AppendJson(
        out, table,
        [&](std::string& o, std::size_t i) {
            o += ",\"exactPercent\":";
            numberOrNull(o, c.has_value(), c ? c->points[i].exact : 0);
            o += ",\"difference\":";
            numberOrNull(o, c.has_value(), c ? c->points[i].difference : 0);
        },
        [&](std::string& o) {
            o += ",\"exact\":";
            if (c) {
                o += "{\"totalVolume\":";
                tableout::AppendJsonNumber(o, found.totalVolume);
                o += ",\"height\":";
                tableout::AppendJsonNumber(o, found.height);
                o += '}';
            } else {
                o += "null,\"reason\":";
                tableout::AppendJsonString(o, found.report.noVessel.reason);
            }
            o += ",\"maxDifference\":";
            numberOrNull(o, c.has_value(), c ? c->largest : 0);
            o += ",\"maxDifferencePoint\":";
            if (c) {
                tableout::AppendJsonString(o, calc::StepLabel(c->largestPoint));
            } else {
                o += "null";
            }
            o += ",\"verdict\":";
            if (c) {
                tableout::AppendJsonString(o, VerdictWord(c->verdict));
                o += ",\"verdictText\":";
                tableout::AppendJsonString(o, geom::VerdictText(c->verdict, c->largest));
            } else {
                o += "null,\"verdictText\":null";
            }
            o += ",\"notes\":[";
            for (std::size_t n = 0; n < found.notes.size(); ++n) {
                if (n > 0) o += ',';
                tableout::AppendJsonString(o, found.notes[n]);
            }
            o += "],\"interpolationError\":";
            numberOrNull(o, c.has_value(), c ? c->transmitter.points : 0);
            o += ",\"interpolationErrorLevel\":";
            numberOrNull(o, c.has_value(), c ? c->transmitter.level : 0);
        });
    out += '\n';
}

}  // namespace

void AppendCheck(std::string& out, const calc::TableResult& result, Format format,
                 std::string_view decimalSeparator) {
    const Found found = Check(result);
    switch (format) {
        case Format::Text:
            AppendText(out, result, found);
            break;
        case Format::Tsv:
            AppendDelimited(out, result, found, "\t", decimalSeparator);
            break;
        case Format::Csv:
            AppendDelimited(out, result, found, tableout::CsvFieldSeparator(decimalSeparator),
                            decimalSeparator);
            break;
        case Format::Json:
            AppendJson(out, result, found);
            break;
    }
}

}  // namespace cli
