// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's --check: the set-point table of a shape with, for every point, the
// vessel's exact filled share at the point's level and the set point's difference from
// it, then the largest difference, the verdict, the notes on what a transmitter will
// object to and the worst error of a transmitter's straight lines through the points.
//
//   text  the table's text lines with two more columns (exact %, difference), then
//         "Largest difference", "Verdict", "Note" and "Interpolation error" lines;
//   tsv, csv  the summary as lines of a label and its values ("Verdict", "Largest
//         difference", "Interpolation error", "Note"), an empty line, then the table's
//         rows with the columns "Exact %" and "Difference": the layout of the window's
//         copy and CSV of the check;
//   json  the table's object; each row gains "exactPercent" and "difference" (set point
//         less exact, in points), the object "exact" ({"totalVolume", "height"} of the
//         true vessel), "maxDifference", "maxDifferencePoint", "verdict" ("agrees",
//         "minor" or "differs"), "verdictText", "notes" (texts), "interpolationError"
//         and "interpolationErrorLevel". Where the boxes describe no vessel: "exact" null,
//         "reason", and null for every figure of the comparison.
//   Numbers in text, tsv and csv in the digits asked for (--digits); json keeps every
//   digit.
#include <string>
#include <string_view>

#include "calc/computation.h"
#include "cli/format.h"

namespace cli {

void AppendCheck(std::string& out, const calc::TableResult& result, Format format,
                 ostrelix::num::Digits digits, std::string_view decimalSeparator);

}  // namespace cli
