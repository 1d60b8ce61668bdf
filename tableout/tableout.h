// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set-point table as rows a technician takes out of the program: tab-separated
// text for the clipboard, CSV for a spreadsheet, JSON for scripts. No Qt: the window
// and the companion write the same bytes.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "calc/computation.h"

namespace tableout {

// One row: point 0 to 20.
struct Row {
    std::string label;    // "0", "LP[01]=", ... "LP[20]="
    int levelPercent;     // 0, 5, ... 100: the level in % of the full level
    float level;          // the stored step level, in the user's length unit
    float volumePercent;  // the stored percentage
    double volume;        // V x p / 100, in the unit cubed
};

// The table with what a report names beside it.
struct Table {
    int shape = 0;
    std::string name;                     // the shape's name
    std::array<std::string, 4> captions;  // label word of each box; empty where hidden
    std::array<std::string, 4> texts;     // the box texts as typed
    float volume = 0.0f;
    std::string volumeText;
    std::vector<Row> rows;  // 21
};

Table FromResult(const calc::TableResult& result, std::string name);

// The same into an existing table, reusing its strings and rows: a program that
// exports table after table allocates nothing once the first has been made.
void Assign(Table& table, const calc::TableResult& result, std::string_view name);

// The column names, in the interface's language.
using Header = std::array<std::string, 5>;
Header EnglishHeader();

// The header row and the 21 rows, fields joined by fieldSeparator, numbers with
// decimalSeparator in the digits chosen, each line ended by CR LF; nothing else. A field
// that holds the field separator, a quote or a line end is quoted (CSV rules).
std::string Delimited(const Table& table, const Header& header, std::string_view fieldSeparator,
                      std::string_view decimalSeparator,
                      ostrelix::num::Digits digits = ostrelix::num::Digits::Every);

// One line of delimited text: the fields joined by fieldSeparator, each quoted where it
// holds the field separator, a quote or a line end (CSV rules), then CR LF. The other
// tables the program exports (the transmitter's table, comparisons) write their lines
// with it.
void AppendDelimitedLine(std::string& out, const std::vector<std::string>& fields,
                         std::string_view fieldSeparator);

// CSV as a spreadsheet of the user's locale reads it: numbers with the locale's
// decimal separator, fields separated by "," or, where the decimal separator is ",",
// by ";".
std::string Csv(const Table& table, const Header& header, std::string_view localeDecimalSeparator,
                ostrelix::num::Digits digits = ostrelix::num::Digits::Every);

// The pieces of the delimited forms, for exports that put more beside the table (the
// check against the exact geometry):
// the field separator of CSV for the locale's decimal separator, "," or ";";
std::string_view CsvFieldSeparator(std::string_view localeDecimalSeparator);
// one field, quoted with its quotes doubled where it holds the field separator, a quote
// or a line end;
void AppendField(std::string& out, std::string_view field, std::string_view fieldSeparator);
// the five fields of a row, without a line end, in the digits chosen.
void AppendRow(std::string& out, const Row& row, std::string_view fieldSeparator,
               std::string_view decimalSeparator,
               ostrelix::num::Digits digits = ostrelix::num::Digits::Every);

// One JSON object on one line, without a line end: {"shape", "name", "captions",
// "texts", "volume", "volumeText", "rows": [{"label", "levelPercent", "level",
// "volumePercent", "volume"}, ...]}. Numbers are JSON numbers in their shortest
// round-trip form ("." always); the caption of a hidden box is null. Strings are the
// program's bytes as UTF-8: quotes, backslashes and control characters are escaped,
// and every byte sequence that is not UTF-8 (at most the longest start of a valid
// sequence at a time) becomes U+FFFD, written \ufffd.
std::string Json(const Table& table);
void AppendJson(std::string& out, const Table& table);

// The same object with more members: rowMembers(out, i) appends members to the object of
// row i, objectMembers(out) to the table's object after "rows"; each member written
// with its leading comma.
void AppendJson(std::string& out, const Table& table,
                const std::function<void(std::string&, std::size_t)>& rowMembers,
                const std::function<void(std::string&)>& objectMembers);

// A JSON number: the shortest round-trip text ("." always); null for an infinity or NaN,
// which JSON does not have.
void AppendJsonNumber(std::string& out, double value);

// {"error": kind, "message": message}: what takes a table's place when there is none
// (kind "conversion" for a box text that is no number or overflows, "fault" for an
// arithmetic fault of the shape).
std::string JsonError(std::string_view kind, std::string_view message);
void AppendJsonError(std::string& out, std::string_view kind, std::string_view message);

// A JSON string literal of the bytes, quotes included, escaped as Json() does.
void AppendJsonString(std::string& out, std::string_view bytes);

}  // namespace tableout
