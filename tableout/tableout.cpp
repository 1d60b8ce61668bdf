// SPDX-License-Identifier: GPL-3.0-or-later
#include "tableout/tableout.h"

#include <charconv>
#include <cmath>

#include "base/numbers.h"
#include "calc/catalogue.h"
#include "calc/setpoints.h"
#include "calc/text.h"

namespace tableout {

namespace {

// The volume of point i: V x p / 100 in double precision, where both stored singles
// are exact; + 0.0 writes an empty vessel of negative volume as 0, not -0.
double PointVolume(float volume, float percent) {
    return static_cast<double>(volume) * static_cast<double>(percent) / 100.0 + 0.0;
}

void AppendInteger(std::string& out, int value) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// A JSON number: the shortest round-trip text; JSON has no infinity or NaN.
template <class T>
void AppendJsonValue(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    ostrelix::num::AppendShortest(out, value, ".");
}

void AppendHexEscape(std::string& out, unsigned code) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0xF];
}

// The length of the UTF-8 sequence at s[i] if it is complete and valid (shortest form,
// no surrogates, at most U+10FFFF); otherwise 0, and `consumed` says how many bytes
// make up the longest start of a valid sequence there (at least 1).
std::size_t ValidSequence(std::string_view s, std::size_t i, std::size_t& consumed) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    consumed = 1;
    if (c < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c == 0xE0) {
        length = 3, low = 0xA0;
    } else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
        length = 3;
    } else if (c == 0xED) {
        length = 3, high = 0x9F;
    } else if (c == 0xF0) {
        length = 4, low = 0x90;
    } else if (c >= 0xF1 && c <= 0xF3) {
        length = 4;
    } else if (c == 0xF4) {
        length = 4, high = 0x8F;
    } else {
        return 0;
    }
    std::size_t k = 1;
    for (; k < length && i + k < s.size(); ++k) {
        const unsigned char d = byte(i + k);
        if (k == 1 ? (d < low || d > high) : (d < 0x80 || d > 0xBF)) break;
    }
    consumed = k;
    return k == length ? length : 0;
}

}  // namespace

void Assign(Table& table, const calc::TableResult& result, std::string_view name) {
    const calc::ShapeInfo& info = calc::Shape(result.shape);
    table.shape = result.shape;
    table.name.assign(name);
    for (std::size_t k = 0; k < 4; ++k) {
        table.captions[k].assign(info.labels[k] != nullptr ? info.labels[k] : "");
        table.texts[k].assign(result.texts[k]);
    }
    table.volume = result.volume;
    table.volumeText.assign(result.volumeText);
    table.rows.resize(calc::kPoints);
    for (int i = 0; i < calc::kPoints; ++i) {
        Row& row = table.rows[static_cast<std::size_t>(i)];
        row.label.assign(calc::StepLabel(i));
        row.levelPercent = 100 * i / calc::kSteps;
        row.level = result.level[static_cast<std::size_t>(i)];
        row.volumePercent = result.percent[static_cast<std::size_t>(i)];
        row.volume = i == 0 ? 0.0 : PointVolume(result.volume, row.volumePercent);
    }
}

Table FromResult(const calc::TableResult& result, std::string name) {
    Table table;
    Assign(table, result, name);
    return table;
}

Header EnglishHeader() { return {"Point", "Level %", "Level", "Volume %", "Volume"}; }

// A CSV field: as it is, or quoted with its quotes doubled where it holds the field
// separator, a quote or a line end.
void AppendField(std::string& out, std::string_view field, std::string_view fieldSeparator) {
    const bool quote = field.find_first_of("\"\r\n") != std::string_view::npos ||
                       (!fieldSeparator.empty() && field.find(fieldSeparator) != field.npos);
    if (!quote) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendRow(std::string& out, const Row& row, std::string_view fieldSeparator,
               std::string_view decimalSeparator, ostrelix::num::Digits digits) {
    namespace num = ostrelix::num;
    AppendField(out, row.label, fieldSeparator);
    out += fieldSeparator;
    std::string percent;
    AppendInteger(percent, row.levelPercent);
    AppendField(out, percent, fieldSeparator);
    out += fieldSeparator;
    AppendField(out, num::Quantity(row.level, digits, decimalSeparator), fieldSeparator);
    out += fieldSeparator;
    AppendField(out, num::SetPointPercent(row.volumePercent, digits, decimalSeparator),
                fieldSeparator);
    out += fieldSeparator;
    AppendField(out, num::Quantity(row.volume, digits, decimalSeparator), fieldSeparator);
}

std::string_view CsvFieldSeparator(std::string_view localeDecimalSeparator) {
    return localeDecimalSeparator == "," ? ";" : ",";
}

void AppendJsonNumber(std::string& out, double value) { AppendJsonValue(out, value); }

std::string Delimited(const Table& table, const Header& header, std::string_view fieldSeparator,
                      std::string_view decimalSeparator, ostrelix::num::Digits digits) {
    std::string out;
    for (std::size_t k = 0; k < header.size(); ++k) {
        if (k > 0) out += fieldSeparator;
        AppendField(out, header[k], fieldSeparator);
    }
    out += "\r\n";
    for (const Row& row : table.rows) {
        AppendRow(out, row, fieldSeparator, decimalSeparator, digits);
        out += "\r\n";
    }
    return out;
}

void AppendDelimitedLine(std::string& out, const std::vector<std::string>& fields,
                         std::string_view fieldSeparator) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) out += fieldSeparator;
        AppendField(out, fields[k], fieldSeparator);
    }
    out += "\r\n";
}

std::string Csv(const Table& table, const Header& header, std::string_view localeDecimalSeparator,
                ostrelix::num::Digits digits) {
    return Delimited(table, header, CsvFieldSeparator(localeDecimalSeparator),
                     localeDecimalSeparator, digits);
}

void AppendJsonString(std::string& out, std::string_view bytes) {
    out += '"';
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            switch (c) {
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    AppendHexEscape(out, c);
            }
            ++i;
        } else {
            std::size_t consumed = 0;
            const std::size_t length = ValidSequence(bytes, i, consumed);
            if (length > 0) {
                out += bytes.substr(i, length);
                i += length;
            } else {
                AppendHexEscape(out, 0xFFFD);
                i += consumed;
            }
        }
    }
    out += '"';
}

namespace {

// The table's object; rowMembers(out, i) and objectMembers(out) add members of their own.
template <class RowMembers, class ObjectMembers>
void AppendJsonObject(std::string& out, const Table& table, const RowMembers& rowMembers,
                      const ObjectMembers& objectMembers) {
    out += "{\"shape\":";
    AppendInteger(out, table.shape);
    out += ",\"name\":";
    AppendJsonString(out, table.name);
    out += ",\"captions\":[";
    for (std::size_t k = 0; k < table.captions.size(); ++k) {
        if (k > 0) out += ',';
        if (table.captions[k].empty()) {
            out += "null";
        } else {
            AppendJsonString(out, table.captions[k]);
        }
    }
    out += "],\"texts\":[";
    for (std::size_t k = 0; k < table.texts.size(); ++k) {
        if (k > 0) out += ',';
        AppendJsonString(out, table.texts[k]);
    }
    out += "],\"volume\":";
    AppendJsonValue(out, table.volume);
    out += ",\"volumeText\":";
    AppendJsonString(out, table.volumeText);
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const Row& row = table.rows[i];
        if (i > 0) out += ',';
        out += "{\"label\":";
        AppendJsonString(out, row.label);
        out += ",\"levelPercent\":";
        AppendInteger(out, row.levelPercent);
        out += ",\"level\":";
        AppendJsonValue(out, row.level);
        out += ",\"volumePercent\":";
        AppendJsonValue(out, row.volumePercent);
        out += ",\"volume\":";
        AppendJsonValue(out, row.volume);
        rowMembers(out, i);
        out += '}';
    }
    out += ']';
    objectMembers(out);
    out += '}';
}

}  // namespace

void AppendJson(std::string& out, const Table& table) {
    AppendJsonObject(
        out, table, [](std::string&, std::size_t) {}, [](std::string&) {});
}

void AppendJson(std::string& out, const Table& table,
                const std::function<void(std::string&, std::size_t)>& rowMembers,
                const std::function<void(std::string&)>& objectMembers) {
    AppendJsonObject(out, table, rowMembers, objectMembers);
}

std::string Json(const Table& table) {
    std::string out;
    AppendJson(out, table);
    return out;
}

void AppendJsonError(std::string& out, std::string_view kind, std::string_view message) {
    out += "{\"error\":";
    AppendJsonString(out, kind);
    out += ",\"message\":";
    AppendJsonString(out, message);
    out += '}';
}

std::string JsonError(std::string_view kind, std::string_view message) {
    std::string out;
    AppendJsonError(out, kind, message);
    return out;
}

}  // namespace tableout
