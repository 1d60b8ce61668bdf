// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/checkmode.h"

#include <vector>

#include "base/numbers.h"
#include "calc/catalogue.h"
#include "calc/setpoints.h"
#include "calc/text.h"
#include "crosscheck/comparison.h"
#include "crosscheck/crosscheck.h"
#include "tableout/tableout.h"

namespace cli {
namespace {

namespace num = ostrelix::num;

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

void AppendText(std::string& out, const calc::TableResult& result, const Found& found,
                num::Digits digits) {
    const auto& c = found.report.comparison;
    out += result.volumeText;
    out += '\t';
    out += num::Quantity(result.volume, digits);
    out += '\n';
    for (int i = 0; i < calc::kPoints; ++i) {
        out += calc::StepLabel(i);
        out += '\t';
        out += num::SetPointPercent(result.percent[i], digits);
        if (c) {
            out += '\t';
            out += num::ExactPercent(c->points[i].exact, digits);
            out += '\t';
            out += num::PercentDifference(c->points[i].difference, digits);
        }
        out += '\n';
    }
    if (c) {
        out += "Largest difference\t";
        out += num::PercentDifference(c->largest, digits);
        out += '\t';
        out += calc::StepLabel(c->largestPoint);
        out += "\nVerdict\t";
        out += crosscheck::VerdictWord(c->verdict);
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
        out += num::PercentDifference(c->transmitter.points, digits);
        out += '\t';
        out += num::Quantity(c->transmitter.level, digits);
        out += '\n';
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
                tableout::AppendJsonString(o, crosscheck::VerdictWord(c->verdict));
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
                 num::Digits digits, std::string_view decimalSeparator) {
    const Found found = Check(result);
    const tableout::Table table =
        tableout::FromResult(result, calc::Shape(result.shape).descriptiveName);
    switch (format) {
        case Format::Text:
            AppendText(out, result, found, digits);
            break;
        case Format::Tsv:
            out += crosscheck::ComparisonDelimited(table, found.report,
                                                   crosscheck::EnglishComparisonWords(found.report),
                                                   "\t", decimalSeparator, digits);
            break;
        case Format::Csv:
            out += crosscheck::ComparisonCsv(table, found.report,
                                             crosscheck::EnglishComparisonWords(found.report),
                                             decimalSeparator, digits);
            break;
        case Format::Json:
            AppendJson(out, result, found);
            break;
    }
}

}  // namespace cli
