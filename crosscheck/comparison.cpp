// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosscheck/comparison.h"

#include "calc/setpoints.h"

namespace crosscheck {

namespace num = ostrelix::num;

ComparisonWords EnglishComparisonWords(const TableCheck& check) {
    ComparisonWords words;
    if (const auto& c = check.comparison) {
        words.verdictSentence = geom::VerdictText(c->verdict, c->largest);
    } else {
        words.noVesselReason = check.noVessel.reason;
    }
    words.notes = NoteTexts(check);
    return words;
}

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

std::string ComparisonDelimited(const tableout::Table& table, const TableCheck& check,
                                const ComparisonWords& words, std::string_view fieldSeparator,
                                std::string_view decimalSeparator, num::Digits digits) {
    std::string out;
    auto line = [&](const std::vector<std::string>& fields) {
        tableout::AppendDelimitedLine(out, fields, fieldSeparator);
    };
    const auto& c = check.comparison;
    if (c) {
        line({words.verdict, VerdictWord(c->verdict), words.verdictSentence});
        line({words.largest, num::PercentDifference(c->largest, digits, decimalSeparator),
              calc::StepLabel(c->largestPoint)});
        line({words.transmitter,
              num::PercentDifference(c->transmitter.points, digits, decimalSeparator),
              num::Quantity(c->transmitter.level, digits, decimalSeparator)});
    } else {
        line({words.noVessel, words.noVesselReason});
    }
    for (const std::string& note : words.notes) line({words.note, note});
    out += "\r\n";

    std::vector<std::string> header(words.columns.begin(), words.columns.end());
    header.push_back(words.exact);
    header.push_back(words.difference);
    line(header);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        tableout::AppendRow(out, table.rows[i], fieldSeparator, decimalSeparator, digits);
        out += fieldSeparator;
        if (c && i < c->points.size()) {
            tableout::AppendField(out,
                                  num::ExactPercent(c->points[i].exact, digits, decimalSeparator),
                                  fieldSeparator);
            out += fieldSeparator;
            tableout::AppendField(
                out, num::PercentDifference(c->points[i].difference, digits, decimalSeparator),
                fieldSeparator);
        } else {
            out += fieldSeparator;
        }
        out += "\r\n";
    }
    return out;
}

std::string ComparisonCsv(const tableout::Table& table, const TableCheck& check,
                          const ComparisonWords& words, std::string_view localeDecimalSeparator,
                          num::Digits digits) {
    return ComparisonDelimited(table, check, words,
                               tableout::CsvFieldSeparator(localeDecimalSeparator),
                               localeDecimalSeparator, digits);
}

}  // namespace crosscheck
