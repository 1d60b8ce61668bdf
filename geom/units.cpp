// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/units.h"

#include <cctype>

#include "base/words.h"

namespace geom {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The unit of the table whose `name` (its word, or the length units' symbol) is `text`
// (any case, blanks around ignored).
template <class Table, class Row = typename Table::value_type>
auto FromWord(const Table& table, std::string_view text, const char* Row::*name = &Row::word)
    -> std::optional<decltype(table[0].unit)> {
    text = Trimmed(text);
    for (const auto& row : table) {
        if (ostrelix::SameWord(text, row.*name)) return row.unit;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Unit> ParseUnit(std::string_view text) {
    return FromWord(kLengthUnits, text, &LengthUnitFacts::symbol);
}

std::optional<PressureUnit> ParsePressureUnit(std::string_view text) {
    return FromWord(kPressureUnits, text);
}

std::optional<ContentUnit> ParseContentUnit(std::string_view text) {
    return FromWord(kContentUnits, text);
}

}  // namespace geom
