// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's --format option: TSV and CSV as the table library writes them in the
// locale's convention, JSON objects for single cases and batches, and usage errors.
#include <gtest/gtest.h>
#include <locale.h>

#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/computation.h"
#include "json_reader.h"
#include "run_companion.h"
#include "tableout/tableout.h"

namespace {

using clitest::Companion;

bool HasLocale(const char* name) {
    const locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0)) return false;
    freelocale(l);
    return true;
}

tableout::Table Exported(int shape, const std::array<std::string_view, 4>& texts,
                         std::string_view sep) {
    calc::Computation c = calc::Compute(shape, texts, sep);
    return tableout::FromResult(std::get<calc::TableResult>(c), calc::Shape(shape).descriptiveName);
}

TEST(CompanionFormats, TsvAndCsvAreTheTableExportInTheLocalesConvention) {
    // Errors as in text mode: the message on standard error, nothing on standard output.
    const auto error = Companion({"--format=csv", "1", "3 m", "1", "1", "0"});
    EXPECT_EQ(error.exitCode, 1);
    EXPECT_EQ(error.err, "'3 m' is not a valid floating point value\n");
    EXPECT_EQ(error.out, "");
    const auto fault = Companion({"--format=tsv", "1", "1", "1", "0", "0"});
    EXPECT_EQ(fault.exitCode, 2);
    EXPECT_EQ(fault.err, "Invalid Setting\n");
    const struct {
        const char* locale;
        const char* sep;
        const char* width;  // the texts typed with the locale's separator
    } locales[] = {{"C", ".", "1.5"}, {"de_DE.UTF-8", ",", "1,5"}};
    for (const auto& l : locales) {
        if (!HasLocale(l.locale)) {
            // C comes first and has been checked.
            GTEST_SKIP() << "locale " << l.locale
                         << " is not generated (the test command generates it)";
        }
        SCOPED_TRACE(l.locale);
        const tableout::Table table = Exported(3, {"2", l.width, "3", "1"}, l.sep);
        const auto tsv = Companion({"--format=tsv", "3", "2", l.width, "3", "1"}, "",
                                   clitest::Sink::Capture, l.locale);
        EXPECT_EQ(tsv.exitCode, 0);
        EXPECT_EQ(tsv.out, tableout::Delimited(table, tableout::EnglishHeader(), "\t", l.sep));
        const auto csv = Companion({"--format=csv", "3", "2", l.width, "3", "1"}, "",
                                   clitest::Sink::Capture, l.locale);
        EXPECT_EQ(csv.exitCode, 0);
        EXPECT_EQ(csv.out, tableout::Csv(table, tableout::EnglishHeader(), l.sep));
        // The header and 21 rows, numbers with the locale's separator.
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = csv.out.find("\r\n", at)) != std::string::npos; at += 2) {
            ++lines;
        }
        EXPECT_EQ(lines, 1u + calc::kPoints);
        EXPECT_NE(csv.out.find(std::string("LP[01]=") + (l.sep == std::string(",") ? ";" : ",") +
                               "5" + (l.sep == std::string(",") ? ";0,2;" : ",0.2,")),
                  std::string::npos)
            << csv.out;
    }
}

TEST(CompanionFormats, JsonIsOneObjectPerCase) {
    const auto r = Companion({"--format=json", "9", "10", "2", "0", "0"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.out, tableout::Json(Exported(9, {"10", "2", "0", "0"}, ".")) + "\n");
    const jsontest::Value v = jsontest::Parse(r.out);
    EXPECT_EQ(v["name"].text, "Horizontal cylinder");
    EXPECT_EQ(v["volumeText"].text, "Volume=031.42");
    EXPECT_EQ(v["rows"].items.at(20)["volumePercent"].text, "99.981125");
    EXPECT_EQ(v["captions"].items.at(2).kind, jsontest::Value::Kind::Null);

    // A conversion error and a fault: an error object on standard output, today's status.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* json;
    } errors[] = {
        {{"--format=json", "1", "3 m", "1", "1", "0"},
         1,
         R"({"error":"conversion","message":"'3 m' is not a valid floating point value"})"},
        {{"--format=json", "1", "1e39", "1", "1", "0"},
         1,
         R"({"error":"conversion","message":"Floating point overflow"})"},
        {{"--format=json", "1", "1", "1", "0", "0"},
         2,
         R"({"error":"fault","message":"Invalid Setting"})"},
    };
    for (const auto& e : errors) {
        const auto run = Companion(e.args);
        EXPECT_EQ(run.exitCode, e.exitCode) << e.json;
        EXPECT_EQ(run.out, std::string(e.json) + "\n");
        EXPECT_EQ(run.err, "");
    }

    // A batch: one object per input line, whatever the line held.
    const auto batch = Companion({"--format=json", "--batch"},
                                 "1\t2.5\t1.2\t3\t0\n"
                                 "1\t1\t1\t0\t0\n"
                                 "2\t\"\\\t4\t0\t0\n"
                                 "5\t3\t5\n" +
                                     std::to_string(calc::kShapeCount + 1) + "\t1\t1\t1\t1\r\n");
    EXPECT_EQ(batch.exitCode, 0);
    const std::string shapeRange = "1 to " + std::to_string(calc::kShapeCount);
    EXPECT_EQ(
        batch.out,
        tableout::Json(Exported(1, {"2.5", "1.2", "3", "0"}, ".")) + "\n" +
            R"({"error":"fault","message":"Invalid Setting"})" + "\n" +
            R"({"error":"conversion","message":"'\"\\' is not a valid floating point value"})" +
            "\n" + R"({"error":"input","message":"expected 5 fields separated by tabs, found 3"})" +
            "\n" + R"({"error":"input","message":"shape must be )" + shapeRange + "\"}\n");
    std::size_t start = 0;
    for (std::size_t end; (end = batch.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        EXPECT_NO_THROW(jsontest::Parse(batch.out.substr(start, end - start)));
    }
}

TEST(CompanionFormats, UnknownFormatsAndTablesOfABatchAreUsageErrors) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--format=xml", "1", "1", "1", "1", "0"},
             {"--format=", "1", "1", "1", "1", "0"},
             {"--format", "1", "1", "1", "1", "0"},
             {"--batch", "--format=csv"},
             {"--format=tsv", "--batch"},
             {"--batch", "--format=json", "1"},
             {"1", "1", "1", "1", "0", "--format=json"},
         }) {
        const auto r = Companion(args);
        EXPECT_EQ(r.exitCode, 64) << args[0];
        EXPECT_EQ(r.err.rfind("usage: ostrelix-table", 0), 0u) << args[0];
        EXPECT_EQ(r.out, "");
    }
    // Options in either order.
    EXPECT_EQ(Companion({"--batch", "--format=json"}, "1\t1\t1\t1\t0\n").exitCode, 0);
    EXPECT_EQ(Companion({"--format=text", "--batch"}, "1\t1\t1\t1\t0\n").out,
              Companion({"--batch"}, "1\t1\t1\t1\t0\n").out);
}

}  // namespace
