// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's output formats (--format=text|tsv|csv|json).
#include <optional>
#include <string_view>

namespace cli {

enum class Format { Text, Tsv, Csv, Json };

inline std::optional<Format> ParseFormat(std::string_view name) {
    if (name == "text") return Format::Text;
    if (name == "tsv") return Format::Tsv;
    if (name == "csv") return Format::Csv;
    if (name == "json") return Format::Json;
    return std::nullopt;
}

}  // namespace cli
