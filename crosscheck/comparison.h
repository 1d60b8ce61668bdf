// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a table as rows a technician takes out of the program: tab-separated text
// for the clipboard and CSV for a spreadsheet, written like the set-point table's own
// exports (the same field quoting, the same number texts).
#include <array>
#include <string>
#include <string_view>

#include "calc/computation.h"
#include "geom/check.h"

namespace crosscheck {

// The column names, in the interface's language: point, level, set point %, exact %,
// difference (in percentage points).
using ComparisonHeader = std::array<std::string, 5>;
ComparisonHeader EnglishComparisonHeader();

// The header row and the 21 rows: the point's label, the stored level, the stored set
// point, the exact share and the set point less the exact share; the last two empty where
// the inputs describe no vessel. Fields joined by fieldSeparator, numbers in their
// shortest round-trip text with decimalSeparator, each line ended by CR LF.
std::string ComparisonDelimited(const calc::TableResult& table, const geom::CheckReport& report,
                                const ComparisonHeader& header, std::string_view fieldSeparator,
                                std::string_view decimalSeparator);

// CSV as a spreadsheet of the user's locale reads it, like the table's CSV export.
std::string ComparisonCsv(const calc::TableResult& table, const geom::CheckReport& report,
                          const ComparisonHeader& header, std::string_view localeDecimalSeparator);

}  // namespace crosscheck
