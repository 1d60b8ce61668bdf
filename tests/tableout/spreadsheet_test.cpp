// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV export opened by a real spreadsheet program: Gnumeric's converter ssconvert
// imports it under an English and a German locale and saves the sheet as Gnumeric XML,
// whose cells hold the values it read, independent of any locale. Every number must be
// a number cell equal to the table.
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "calc/catalogue.h"
#include "table_cases.h"
#include "tableout/tableout.h"

namespace {

namespace fs = std::filesystem;

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

bool HasLocale(const char* name) {
    const locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0)) return false;
    freelocale(l);
    return true;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A cell as the spreadsheet holds it: its value type (40 a number, 60 a string) and
// its value in the file's own locale-independent form.
struct Cell {
    int type = 0;
    std::string value;
};

using Sheet = std::map<std::pair<int, int>, Cell>;  // (row, column)

// The value of attribute `name` in the element text `element`, or "".
std::string Attribute(std::string_view element, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = element.find(key);
    if (at == std::string_view::npos) return "";
    const std::size_t start = at + key.size();
    return std::string(element.substr(start, element.find('"', start) - start));
}

// The cells of `<gnm:Cell Row=".." Col=".." ValueType="..">value</gnm:Cell>`.
Sheet ReadSheet(const std::string& xml) {
    static const std::string kOpen = "<gnm:Cell ", kClose = "</gnm:Cell>";
    Sheet sheet;
    for (std::size_t at = xml.find(kOpen); at != std::string::npos; at = xml.find(kOpen, at + 1)) {
        const std::size_t tagEnd = xml.find('>', at);
        const std::size_t close = xml.find(kClose, tagEnd);
        if (tagEnd == std::string::npos || close == std::string::npos) break;
        const std::string_view tag(xml.data() + at, tagEnd - at);
        sheet[{std::stoi(Attribute(tag, "Row")), std::stoi(Attribute(tag, "Col"))}] = {
            std::stoi(Attribute(tag, "ValueType")), xml.substr(tagEnd + 1, close - tagEnd - 1)};
    }
    return sheet;
}

class Spreadsheet : public ::testing::Test {
  protected:
    void SetUp() override {
        ssconvert_ = FindProgram("ssconvert");
        if (ssconvert_.empty()) {
            GTEST_SKIP() << "ssconvert is not installed (Debian package gnumeric)";
        }
        dir_ = fs::temp_directory_path() / ("ostrelix-sheet-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // The CSV bytes opened under the locale, as a file of the given extension.
    Sheet Import(const std::string& csv, const char* locale, const char* extension) {
        const fs::path in = dir_ / (std::string("table.") + extension);
        const fs::path out = dir_ / "table.xml";
        std::ofstream(in, std::ios::binary) << csv;
        fs::remove(out);
        const std::string command = std::string("LC_ALL=") + locale + " LANGUAGE= '" + ssconvert_ +
                                    "' -T Gnumeric_XmlIO:sax:0 '" + in.string() + "' '" +
                                    out.string() + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return ReadSheet(ReadFile(out));
    }

    std::string ssconvert_;
    fs::path dir_;
};

void ExpectSheetOf(const Sheet& sheet, const calc::TableResult& t) {
    const tableout::Header header = tableout::EnglishHeader();
    for (int c = 0; c < 5; ++c) {
        const auto cell = sheet.find({0, c});
        ASSERT_NE(cell, sheet.end()) << "header column " << c;
        EXPECT_EQ(cell->second.type, 60);
        EXPECT_EQ(cell->second.value, header[static_cast<std::size_t>(c)]);
    }
    ASSERT_EQ(sheet.size(), 5u * (1 + calc::kPoints));
    for (int i = 0; i < calc::kPoints; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        const Cell& label = sheet.at({i + 1, 0});
        if (i == 0) {
            EXPECT_EQ(label.type, 40);  // "0" is a number to a spreadsheet
            EXPECT_EQ(std::strtod(label.value.c_str(), nullptr), 0.0);
        } else {
            EXPECT_EQ(label.type, 60);
            EXPECT_EQ(label.value, tabletest::Label(i));
        }
        for (int c = 1; c < 5; ++c) EXPECT_EQ(sheet.at({i + 1, c}).type, 40) << "column " << c;
        EXPECT_EQ(std::strtod(sheet.at({i + 1, 1}).value.c_str(), nullptr), 5.0 * i);
        EXPECT_EQ(std::strtof(sheet.at({i + 1, 2}).value.c_str(), nullptr), t.level[i]);
        EXPECT_EQ(std::strtof(sheet.at({i + 1, 3}).value.c_str(), nullptr), t.percent[i]);
        // The volume, a double, with fifteen significant digits.
        const double volume =
            static_cast<double>(t.volume) * static_cast<double>(t.percent[i]) / 100.0;
        EXPECT_NEAR(std::strtod(sheet.at({i + 1, 4}).value.c_str(), nullptr), volume,
                    5e-15 * std::fabs(volume));
    }
}

// Gnumeric opens a file named .csv as comma-separated whatever the locale, and any other
// delimited text file with the locale's own list separator, ";" in German; so the
// German CSV is opened as a .txt file, the English one both ways.
TEST_F(Spreadsheet, CsvOpensAsNumbersEqualToTheTable) {
    const struct {
        const char* locale;
        const char* decimalSeparator;
        std::vector<const char*> extensions;
    } locales[] = {
        {"en_US.UTF-8", ".", {"csv", "txt"}},
        {"de_DE.UTF-8", ",", {"txt"}},
    };
    for (const auto& l : locales) {
        if (!HasLocale(l.locale)) {
            GTEST_SKIP() << "locale " << l.locale
                         << " is not generated (the test command generates it)";
        }
    }
    // The worked example of every shape (a run of ssconvert takes a quarter second).
    for (const calc::TableResult& t : tabletest::Tables(0)) {
        SCOPED_TRACE("shape " + std::to_string(t.shape) + " " + t.texts[0] + " " + t.texts[1] +
                     " " + t.texts[2] + " " + t.texts[3]);
        const tableout::Table table = tabletest::Export(t);
        for (const auto& l : locales) {
            const std::string csv =
                tableout::Csv(table, tableout::EnglishHeader(), l.decimalSeparator);
            for (const char* extension : l.extensions) {
                SCOPED_TRACE(std::string(l.locale) + " ." + extension);
                ExpectSheetOf(Import(csv, l.locale, extension), t);
                if (HasFailure()) return;
            }
        }
    }
}

}  // namespace
