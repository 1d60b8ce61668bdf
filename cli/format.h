// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's output formats (--format=text|tsv|csv|json) and digits
// (--digits=all|shown).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"

namespace cli {

enum class Format { Text, Tsv, Csv, Json };

inline std::optional<Format> ParseFormat(std::string_view name) {
    if (name == "text") return Format::Text;
    if (name == "tsv") return Format::Tsv;
    if (name == "csv") return Format::Csv;
    if (name == "json") return Format::Json;
    return std::nullopt;
}

// all: every digit (a double with 15 significant digits, a single in its shortest exact
// text); shown: the digits the window shows.
inline std::optional<ostrelix::num::Digits> ParseDigits(std::string_view name) {
    if (name == "all") return ostrelix::num::Digits::Every;
    if (name == "shown") return ostrelix::num::Digits::Shown;
    return std::nullopt;
}

inline constexpr const char* kDigitsProblem = "--digits must be all or shown";

// A line of the text format: the fields joined by tabs, ended by a line feed.
inline void AppendTextLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '\t';
        out += fields[i];
    }
    out += '\n';
}

}  // namespace cli
