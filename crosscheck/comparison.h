// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a table as rows a technician takes out of the program: tab-separated text
// for the clipboard and CSV for a spreadsheet, one layout for the window and the
// companion. Above the rows, what the check found, a line each: the verdict, the largest
// difference, the transmitter's straight-line error and the notes (or why there is no
// exact table); an empty line; then the set-point table's columns with the exact share
// and the difference beside them.
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "crosscheck/crosscheck.h"
#include "tableout/tableout.h"

namespace crosscheck {

// The words of the export in the interface's language: the labels of the lines above
// the rows and the column names, then what the check found, worded.
struct ComparisonWords {
    std::string verdict = "Verdict";
    std::string largest = "Largest difference";
    std::string transmitter = "Interpolation error";
    std::string note = "Note";
    std::string noVessel = "No exact table";
    tableout::Header columns = tableout::EnglishHeader();
    std::string exact = "Exact %";
    std::string difference = "Difference";

    std::string verdictSentence;     // the verdict in a sentence
    std::string noVesselReason;      // why the inputs describe no vessel
    std::vector<std::string> notes;  // every note, a sentence each
};

// The words in English, what the check found worded by the engine.
ComparisonWords EnglishComparisonWords(const TableCheck& check);

// "agrees", "minor", "differs": the verdict as a word that tools read, in every language.
const char* VerdictWord(geom::Verdict verdict);

// The lines above the rows, the empty line, the header row and the 21 rows; fields joined
// by fieldSeparator, numbers with decimalSeparator in the digits chosen, each line ended
// by CR LF.
std::string ComparisonDelimited(const tableout::Table& table, const TableCheck& check,
                                const ComparisonWords& words, std::string_view fieldSeparator,
                                std::string_view decimalSeparator, ostrelix::num::Digits digits);

// CSV as a spreadsheet of the user's locale reads it, like the table's CSV export.
std::string ComparisonCsv(const tableout::Table& table, const TableCheck& check,
                          const ComparisonWords& words, std::string_view localeDecimalSeparator,
                          ostrelix::num::Digits digits);

}  // namespace crosscheck
