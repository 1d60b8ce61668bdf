// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration/measured.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace calibration {
namespace {

// The rows as libcsv hands them over, fields as their bytes.
struct Rows {
    std::vector<std::vector<std::string>> rows{1};
};

void OnField(void* data, std::size_t size, void* into) {
    auto& rows = static_cast<Rows*>(into)->rows;
    rows.back().emplace_back(static_cast<const char*>(data), size);
}

void OnRowEnd(int, void* into) { static_cast<Rows*>(into)->rows.emplace_back(); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The field separator: a tab or a semicolon where the first line holds one, else a comma.
char FieldSeparator(std::string_view bytes) {
    const std::string_view first = bytes.substr(0, bytes.find('\n'));
    if (first.find('\t') != std::string_view::npos) return '\t';
    if (first.find(';') != std::string_view::npos) return ';';
    return ',';
}

std::optional<double> Number(std::string_view text, char decimal) {
    text = Trimmed(text);
    std::string copy(text);
    if (decimal == ',') std::replace(copy.begin(), copy.end(), ',', '.');
    if (!copy.empty() && copy.front() == '+') copy.erase(0, 1);
    double value = 0;
    const auto r = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    if (copy.empty() || r.ec != std::errc() || r.ptr != copy.data() + copy.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The unit named in a header's brackets, "Level (mm)": its text, or nothing.
std::optional<std::string> Bracketed(std::string_view header) {
    const std::size_t open = header.rfind('(');
    const std::size_t close = header.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        return std::nullopt;
    }
    return std::string(Trimmed(header.substr(open + 1, close - open - 1)));
}

// The English sentence of each problem.
constexpr const char* kSentences[kProblems] = {
    "The file cannot be read: out of memory.",
    "The file is no CSV that can be read: %text.",
    "The file holds no rows.",
    "Row %row, column %column: '%text' is no length unit.",
    "Row %row, column %column: '%text' is no volume unit.",
    "The file names its units: the vessel's length unit must be named to read them.",
    "Row %row holds %count field: a pair needs a level and a volume.",
    "Row %row, column %column: '%text' is not a number.",
    "The file holds %count pairs; at least %needed are needed.",
    "The starting vessel describes no vessel: %text",
    "%count pairs cannot fit %needed quantities: at least %needed+1 pairs are needed.",
    "No fit was found: %text.",
    "No fit was found: the dimensions found describe no vessel.",
    "Row %row: the level does not rise above the row before it.",
    "Row %row: the volume falls below the row before it.",
    "Row %row: the volume is below 0.",
    "The pairs hold no rising curve from a level of 0 or above.",
};

// Metres in one unit, and cubic metres in one volume unit of the file.
double Metres(geom::Unit unit) { return geom::Facts(unit).metres; }

}  // namespace

std::string Worded(std::string_view pattern, const Refusal& r) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        bool put = false;
        for (const auto& [name, value] :
             {std::pair<std::string_view, std::string>{"%needed+1", std::to_string(r.needed + 1)},
              {"%row", std::to_string(r.row)},
              {"%column", std::to_string(r.column)},
              {"%text", r.text},
              {"%count", std::to_string(r.count)},
              {"%needed", std::to_string(r.needed)}}) {
            if (pattern.substr(i).starts_with(name)) {
                out += value;
                i += name.size();
                put = true;
                break;
            }
        }
        if (!put) out += pattern[i++];
    }
    return out;
}

Refusal Refuse(Refusal refusal) {
    refusal.message = Worded(kSentences[static_cast<int>(refusal.problem)], refusal);
    // One pair, one field: the singular.
    if ((refusal.problem == Problem::TooFewPairs && refusal.count == 1)) {
        refusal.message =
            Worded("The file holds %count pair; at least %needed are needed.", refusal);
    }
    return refusal;
}

std::variant<Measured, Refusal> ReadMeasured(std::string_view bytes, const ReadOptions& options) {
    // A byte order mark before the first field is no part of it.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    Measured measured;
    measured.fieldSeparator = FieldSeparator(bytes);

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        return Refuse({.problem = Problem::OutOfMemory});
    }
    std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
    csv_set_delim(&parser, static_cast<unsigned char>(measured.fieldSeparator));
    Rows rows;
    if (csv_parse(&parser, bytes.data(), bytes.size(), OnField, OnRowEnd, &rows) != bytes.size() ||
        csv_fini(&parser, OnField, OnRowEnd, &rows) != 0) {
        return Refuse({.problem = Problem::NotCsv, .text = csv_strerror(csv_error(&parser))});
    }
    // Rows with no field at all (blank lines) are no rows of the table.
    std::erase_if(rows.rows, [](const std::vector<std::string>& row) {
        return row.empty() || (row.size() == 1 && Trimmed(row[0]).empty());
    });
    if (rows.rows.empty()) return Refuse({.problem = Problem::NoRows});

    // A decimal comma where the fields are not separated by commas and a number holds one.
    measured.decimalSeparator = '.';
    if (measured.fieldSeparator != ',') {
        for (const auto& row : rows.rows) {
            for (const std::string& field : row) {
                if (field.find(',') != std::string::npos) measured.decimalSeparator = ',';
            }
        }
    }
    const char decimal = measured.decimalSeparator;
    // A first row whose fields are no numbers is the header.
    const auto& first = rows.rows.front();
    measured.header =
        first.size() >= 2 && (!Number(first[0], decimal) || !Number(first[1], decimal));

    // The units: the header's brackets, else the options, else the vessel's own.
    geom::Unit levelUnit = options.levelUnit.value_or(options.unit);
    geom::ContentUnit volumeUnit = options.volumeUnit.value_or(geom::ContentUnit::Percent);
    geom::Unit volumeLength = options.unit;  // the unit cubed, for ContentUnit::Percent
    if (measured.header) {
        if (auto named = Bracketed(first[0])) {
            const auto unit = geom::ParseUnit(*named);
            if (!unit || *unit == geom::Unit::None) {
                return Refuse(
                    {.problem = Problem::NotALengthUnit, .row = 1, .column = 1, .text = *named});
            }
            levelUnit = *unit;
        }
        if (auto named = Bracketed(first[1])) {
            const auto unit = geom::ParseContentUnit(*named);
            const std::string text = *named;
            // A length unit cubed ("m3", "mm3", "m³") is the volume of that unit.
            std::optional<geom::Unit> cubed;
            for (const std::string suffix : {"3", "³"}) {
                if (text.size() > suffix.size() && text.ends_with(suffix)) {
                    cubed = geom::ParseUnit(text.substr(0, text.size() - suffix.size()));
                }
            }
            if (unit && !geom::Facts(*unit).mass && *unit != geom::ContentUnit::Percent) {
                volumeUnit = *unit;
            } else if (cubed && *cubed != geom::Unit::None) {
                volumeUnit = geom::ContentUnit::Percent;
                volumeLength = *cubed;
            } else {
                return Refuse(
                    {.problem = Problem::NotAVolumeUnit, .row = 1, .column = 2, .text = text});
            }
        }
    }
    const bool converts = levelUnit != options.unit || volumeLength != options.unit ||
                          volumeUnit != geom::ContentUnit::Percent;
    if (converts && options.unit == geom::Unit::None) {
        return Refuse({.problem = Problem::UnitsNeedVesselUnit});
    }
    const double levelScale = converts ? Metres(levelUnit) / Metres(options.unit) : 1.0;
    const double unitCubed = Metres(options.unit) * Metres(options.unit) * Metres(options.unit);
    double volumeScale = 1.0;
    if (volumeUnit != geom::ContentUnit::Percent) {
        volumeScale = geom::Facts(volumeUnit).si / unitCubed;
    } else if (converts) {
        volumeScale = std::pow(Metres(volumeLength), 3) / unitCubed;
    }

    double sum = 0;
    for (std::size_t r = measured.header ? 1 : 0; r < rows.rows.size(); ++r) {
        const auto& row = rows.rows[r];
        const int line = static_cast<int>(r) + 1;
        if (row.size() < 2) {
            return Refuse({.problem = Problem::TooFewFields,
                           .row = line,
                           .count = static_cast<int>(row.size())});
        }
        Pair pair;
        pair.row = line;
        for (int c = 0; c < 2; ++c) {
            const auto value = Number(row[c], decimal);
            if (!value) {
                return Refuse({.problem = Problem::NotANumber,
                               .row = line,
                               .column = c + 1,
                               .text = std::string(Trimmed(row[c]))});
            }
            (c == 0 ? pair.level : pair.volume) = *value;
        }
        pair.level *= levelScale;
        pair.volume *= volumeScale;
        if (options.increments) {
            sum += pair.volume;
            pair.volume = sum;
        }
        measured.pairs.push_back(pair);
    }
    if (static_cast<int>(measured.pairs.size()) < kMinPairs) {
        return Refuse({.problem = Problem::TooFewPairs,
                       .count = static_cast<int>(measured.pairs.size()),
                       .needed = kMinPairs});
    }
    return measured;
}

}  // namespace calibration
