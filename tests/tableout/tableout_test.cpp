// SPDX-License-Identifier: GPL-3.0-or-later
// The table exports read back as their consumers read them: every exported level and
// percentage is the very float of the computed table, every volume is V x p / 100.
#include <gtest/gtest.h>
#include <cmath>

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "json_reader.h"
#include "table_cases.h"
#include "tableout/tableout.h"

namespace {

using tabletest::Label;
using tabletest::Split;

// A number text with the given decimal separator read back as T; the whole text must
// be the number.
template <class T>
T Read(std::string text, std::string_view decimalSeparator) {
    if (decimalSeparator != ".") {
        const std::size_t at = text.find(decimalSeparator);
        if (at != std::string::npos) text.replace(at, decimalSeparator.size(), ".");
    }
    T value{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << "'" << text << "'";
    return value;
}

template <class T>
bool SameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// V x p / 100 as a reader of the table computes it from the stored singles.
double Volume(const calc::TableResult& t, int i) {
    return static_cast<double>(t.volume) * static_cast<double>(t.percent[i]) / 100.0;
}

std::string Join(const tableout::Header& header, const std::string& separator) {
    std::string line;
    for (std::size_t k = 0; k < header.size(); ++k) line += (k ? separator : "") + header[k];
    return line;
}

// The header and exactly 21 rows, CR LF after each; every digit: the singles read back
// to the table's own, the volume to fifteen significant digits.
void ExpectDelimited(const std::string& text, const calc::TableResult& t,
                     const std::string& fieldSeparator, std::string_view decimalSeparator) {
    ASSERT_GE(text.size(), 2u);
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    const std::vector<std::string> lines = Split(text.substr(0, text.size() - 2), "\r\n");
    ASSERT_EQ(lines.size(), 1u + calc::kPoints);
    EXPECT_EQ(lines[0], Join(tableout::EnglishHeader(), fieldSeparator));
    for (int i = 0; i < calc::kPoints; ++i) {
        SCOPED_TRACE("point " + std::to_string(i) + ": " + lines[i + 1]);
        const std::vector<std::string> f = Split(lines[i + 1], fieldSeparator);
        ASSERT_EQ(f.size(), 5u);
        EXPECT_EQ(f[0], Label(i));
        EXPECT_EQ(f[1], std::to_string(5 * i));
        EXPECT_TRUE(SameBits(Read<float>(f[2], decimalSeparator), t.level[i]));
        EXPECT_TRUE(SameBits(Read<float>(f[3], decimalSeparator), t.percent[i]));
        // The volume, a double, with fifteen significant digits.
        EXPECT_NEAR(Read<double>(f[4], decimalSeparator), Volume(t, i),
                    5e-15 * std::fabs(Volume(t, i)));
        if (i == 0) {
            EXPECT_EQ(f[2] + f[3] + f[4], "000");
        }
    }
}

TEST(Delimited, EveryShapeReadsBackToTheComputedFloats) {
    for (const calc::TableResult& t : tabletest::Tables(40)) {
        SCOPED_TRACE("shape " + std::to_string(t.shape) + " " + t.texts[0] + " " + t.texts[1] +
                     " " + t.texts[2] + " " + t.texts[3]);
        ASSERT_EQ(t.level[0], 0.0f);
        ASSERT_EQ(t.percent[0], 0.0f);
        const tableout::Table table = tabletest::Export(t);
        const tableout::Header header = tableout::EnglishHeader();
        ExpectDelimited(tableout::Delimited(table, header, "\t", "."), t, "\t", ".");
        ExpectDelimited(tableout::Delimited(table, header, "\t", ","), t, "\t", ",");
        ExpectDelimited(tableout::Csv(table, header, "."), t, ",", ".");
        ExpectDelimited(tableout::Csv(table, header, ","), t, ";", ",");
        ExpectDelimited(tableout::Csv(table, header, "\xd9\xab"), t, ",", "\xd9\xab");
        if (HasFailure()) return;
    }
}

TEST(Delimited, FieldsThatHoldASeparatorAQuoteOrALineEndAreQuoted) {
    const calc::TableResult t = tabletest::Tables(0)[2];  // shape 3: levels 0.2, 0.4, ...
    const tableout::Table table = tabletest::Export(t);
    const tableout::Header header = {"a;b", "say \"hi\"", "two\r\nlines", "plain", "a,b"};
    const std::string text = tableout::Delimited(table, header, ";", ",");
    EXPECT_EQ(text.substr(0, text.find("\r\n0;")),
              "\"a;b\";\"say \"\"hi\"\"\";\"two\r\nlines\";plain;a,b");
    // Where the decimal separator is the field separator, numbers are quoted.
    const std::string clash = tableout::Delimited(table, tableout::EnglishHeader(), ",", ",");
    EXPECT_NE(clash.find("\r\nLP[01]=,5,\"0,2\",\"2,857143\","), std::string::npos) << clash;
}

TEST(Json, EveryShapeReadsBackToTheComputedTable) {
    for (const calc::TableResult& t : tabletest::Tables(40)) {
        SCOPED_TRACE("shape " + std::to_string(t.shape) + " " + t.texts[0] + " " + t.texts[1] +
                     " " + t.texts[2] + " " + t.texts[3]);
        const std::string text = tableout::Json(tabletest::Export(t));
        ASSERT_EQ(text.find('\n'), std::string::npos);
        const jsontest::Value v = jsontest::Parse(text);
        EXPECT_EQ(v.Keys(), (std::vector<std::string>{"shape", "name", "captions", "texts",
                                                      "volume", "volumeText", "rows"}));
        EXPECT_EQ(v["shape"].text, std::to_string(t.shape));
        const calc::ShapeInfo& info = calc::Shape(t.shape);
        EXPECT_EQ(v["name"].text, info.descriptiveName);
        ASSERT_EQ(v["captions"].items.size(), 4u);
        ASSERT_EQ(v["texts"].items.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const jsontest::Value& caption = v["captions"].items[k];
            if (info.labels[k] == nullptr) {
                EXPECT_EQ(caption.kind, jsontest::Value::Kind::Null);
            } else {
                EXPECT_EQ(caption.text, info.labels[k]);
            }
            EXPECT_EQ(v["texts"].items[k].text, t.texts[k]);
        }
        EXPECT_TRUE(SameBits(Read<float>(v["volume"].text, "."), t.volume));
        EXPECT_EQ(v["volumeText"].text, t.volumeText);
        const auto& rows = v["rows"].items;
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(calc::kPoints));
        for (int i = 0; i < calc::kPoints; ++i) {
            const jsontest::Value& row = rows[static_cast<std::size_t>(i)];
            EXPECT_EQ(row.Keys(), (std::vector<std::string>{"label", "levelPercent", "level",
                                                            "volumePercent", "volume"}));
            EXPECT_EQ(row["label"].text, Label(i));
            EXPECT_EQ(row["levelPercent"].text, std::to_string(5 * i));
            EXPECT_TRUE(SameBits(Read<float>(row["level"].text, "."), t.level[i])) << i;
            EXPECT_TRUE(SameBits(Read<float>(row["volumePercent"].text, "."), t.percent[i])) << i;
            EXPECT_EQ(Read<double>(row["volume"].text, "."), Volume(t, i)) << i;
        }
        if (HasFailure()) return;
    }
}

TEST(Json, StringsAreEscapedAndInvalidUtf8BecomesReplacementCharacters) {
    const struct {
        std::string bytes;
        const char* json;
    } cases[] = {
        {"2.5", R"("2.5")"},
        {"say \"hi\" \\ now", R"("say \"hi\" \\ now")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x00\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
        {"\xe6\xa7\xbd 3 m", "\"\xe6\xa7\xbd 3 m\""},  // valid UTF-8 stays
        {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},  // four bytes
        {"1\xff"
         "2",
         R"("1\ufffd2")"},                                      // no lead byte
        {"\xc3\x28", R"("\ufffd(")"},                           // no continuation
        {"\xc0\x80", R"("\ufffd\ufffd")"},                      // overlong form
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // beyond U+10FFFF
        {"\xe2\x82", R"("\ufffd")"},                            // cut short at the end
        {"\xe2\x82"
         "x\xe2\x82\xac",
         "\"\\ufffdx\xe2\x82\xac\""},  // then a valid one
        {"\xb5m", R"("\ufffdm")"},     // Latin-1 micro sign
    };
    for (const auto& c : cases) {
        std::string out;
        tableout::AppendJsonString(out, c.bytes);
        EXPECT_EQ(out, c.json);
        // What is valid UTF-8 reads back to the same bytes.
        const jsontest::Value back = jsontest::Parse(out);
        if (out.find("\\ufffd") == std::string::npos) {
            EXPECT_EQ(back.text, c.bytes) << out;
        }
    }
}

TEST(Json, ErrorsTakeTheTablesPlace) {
    const jsontest::Value conversion = jsontest::Parse(
        tableout::JsonError("conversion", "'3 m' is not a valid floating point value"));
    EXPECT_EQ(conversion.Keys(), (std::vector<std::string>{"error", "message"}));
    EXPECT_EQ(conversion["error"].text, "conversion");
    EXPECT_EQ(conversion["message"].text, "'3 m' is not a valid floating point value");
    EXPECT_EQ(tableout::JsonError("fault", "Invalid Setting"),
              R"({"error":"fault","message":"Invalid Setting"})");
}

TEST(Table, AssignReusesATableForTheNextResult) {
    const std::vector<calc::TableResult> tables = tabletest::Tables(1);
    tableout::Table reused;
    for (const calc::TableResult& t : tables) {
        tableout::Assign(reused, t, calc::Shape(t.shape).descriptiveName);
        EXPECT_EQ(tableout::Json(reused), tableout::Json(tabletest::Export(t)));
        ASSERT_EQ(reused.rows.size(), static_cast<std::size_t>(calc::kPoints));
    }
    // A negative volume: the empty vessel holds 0, not -0.
    calc::Computation c = calc::Compute(1, {"-2", "1", "2", "0"}, ".");
    const tableout::Table negative = tabletest::Export(std::get<calc::TableResult>(c));
    EXPECT_EQ(tableout::Csv(negative, tableout::EnglishHeader(), ".").find("\r\n0,0,0,0,0\r\n"),
              std::string("Point,Level %,Level,Volume %,Volume").size());
    EXPECT_EQ(negative.rows[20].volume, -4.0);
}

}  // namespace
