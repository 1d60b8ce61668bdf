// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosscheck/comparison.h"

#include "base/numbers.h"
#include "calc/setpoints.h"
#include "tableout/tableout.h"

namespace crosscheck {

ComparisonHeader EnglishComparisonHeader() {
    return {"Point", "Level", "Set point %", "Exact %", "Difference"};
}

std::string ComparisonDelimited(const calc::TableResult& table, const geom::CheckReport& report,
                                const ComparisonHeader& header, std::string_view fieldSeparator,
                                std::string_view decimalSeparator) {
    std::string out;
    for (std::size_t k = 0; k < header.size(); ++k) {
        if (k > 0) out += fieldSeparator;
        tableout::AppendField(out, header[k], fieldSeparator);
    }
    out += "\r\n";
    for (int i = 0; i < calc::kPoints; ++i) {
        tableout::AppendField(out, calc::StepLabel(i), fieldSeparator);
        out += fieldSeparator;
        // The stored singles, whose shortest texts read back to them.
        tableout::AppendField(out, ostrelix::num::Shortest(table.level[i], decimalSeparator),
                              fieldSeparator);
        out += fieldSeparator;
        tableout::AppendField(out, ostrelix::num::Shortest(table.percent[i], decimalSeparator),
                              fieldSeparator);
        out += fieldSeparator;
        if (report.comparison) {
            const geom::PointCheck& p = report.comparison->points[i];
            tableout::AppendNumberField(out, p.exact, fieldSeparator, decimalSeparator);
            out += fieldSeparator;
            tableout::AppendNumberField(out, p.difference, fieldSeparator, decimalSeparator);
        } else {
            out += fieldSeparator;
        }
        out += "\r\n";
    }
    return out;
}

std::string ComparisonCsv(const calc::TableResult& table, const geom::CheckReport& report,
                          const ComparisonHeader& header, std::string_view localeDecimalSeparator) {
    return ComparisonDelimited(table, report, header,
                               tableout::CsvFieldSeparator(localeDecimalSeparator),
                               localeDecimalSeparator);
}

}  // namespace crosscheck
