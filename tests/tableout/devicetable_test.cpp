// SPDX-License-Identifier: GPL-3.0-or-later
// The transmitter table's exports: CSV and tab-separated text that a spreadsheet or a
// configuration tool reads back to the very numbers of the table, the columns each
// length unit brings, and JSON read by Qt's own parser.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "geom/devicetable.h"
#include "tableout/devicetable.h"
#include "test_vessels.h"
#include "transmitter.h"

namespace {

using geom::DeviceTable;
using geom::Spacing;
using geom::TableOptions;
using geom::Unit;
using ostrelix::num::Digits;
using std::numbers::pi;

DeviceTable Make(const geom::Vessel& vessel, const TableOptions& options) {
    const auto result = geom::MakeDeviceTable(vessel, options);
    if (const auto* refusal = std::get_if<geom::TableRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << refusal->message;
        return {};
    }
    return std::get<DeviceTable>(result);
}

TableOptions Options(int points, Spacing spacing, Unit unit = Unit::None) {
    TableOptions options;
    options.points = points;
    options.spacing = spacing;
    options.unit = unit;
    return options;
}

double Read(std::string field, char decimal) {
    for (char& c : field) {
        if (c == decimal) c = '.';
    }
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    EXPECT_EQ(end, field.c_str() + field.size()) << "'" << field << "' is no number";
    return value;
}

const testvessels::LyingCylinder kLying(2, 3);
const auto kHopper = testvessels::BoxOverHopper(2, 3, 2, 0.37);

// Header and rows only, each line ended by CR LF; every number reads back to the
// table's own double to fifteen significant digits, with either decimal separator.
TEST(DeviceTableExport, CsvAndTsvReadBackToTheTablesNumbers) {
    const DeviceTable table = Make(kLying, Options(32, Spacing::Bends, Unit::Millimetre));
    struct Form {
        const char* name;
        std::string text;
        char field;
        char decimal;
    };
    const tableout::DeviceColumnWords words = tableout::EnglishDeviceColumnWords();
    const Form forms[] = {
        {"csv, decimal point", tableout::DeviceCsv(table, words, ".", Digits::Every), ',', '.'},
        {"csv, decimal comma", tableout::DeviceCsv(table, words, ",", Digits::Every), ';', ','},
        {"tsv, decimal point", tableout::DeviceTsv(table, words, ".", Digits::Every), '\t', '.'},
        {"tsv, decimal comma", tableout::DeviceTsv(table, words, ",", Digits::Every), '\t', ','},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        ASSERT_GE(form.text.size(), 2u);
        EXPECT_EQ(form.text.substr(form.text.size() - 2), "\r\n");
        std::size_t lineEnds = 0;
        for (std::size_t i = 0; i < form.text.size(); ++i) {
            if (form.text[i] == '\n') {
                ++lineEnds;
                EXPECT_EQ(form.text[i - 1], '\r');
            }
        }
        EXPECT_EQ(lineEnds, table.rows.size() + 1);
        const auto lines = testsupport::SplitCsv(form.text, form.field);
        ASSERT_EQ(lines.size(), table.rows.size() + 1);
        EXPECT_EQ(lines[0],
                  (std::vector<std::string>{"Point", "Level %", "Level (mm)", "Volume %",
                                            "Volume (mm³)", "Volume (L)", "Volume (m³)"}));
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            const auto& row = table.rows[i];
            const auto& fields = lines[i + 1];
            ASSERT_EQ(fields.size(), 7u);
            EXPECT_EQ(fields[0], std::to_string(row.point));
            // Every digit: fifteen significant digits, within half a unit of the last.
            const double values[] = {row.levelPercent, row.level,      row.volumePercent,
                                     row.volume,       *row.converted, *row.cubicMetres};
            for (std::size_t k = 0; k < std::size(values); ++k) {
                EXPECT_NEAR(Read(fields[k + 1], form.decimal), values[k],
                            5e-15 * std::fabs(values[k]))
                    << fields[k + 1];
            }
            if (form.decimal == ',') {
                EXPECT_EQ(fields[4].find('.'), std::string::npos) << fields[4];
            }
        }
    }
}

// The volume columns of each length unit, with the volume of a full sphere of the same
// size: 1 ft = 0.3048 m; a litre is a cubic decimetre, a US gallon 231 cubic inches.
TEST(DeviceTableExport, EachUnitBringsItsVolumeColumns) {
    const double m3 = pi * 0.3048 * 0.3048 * 0.3048 / 6;  // the sphere's volume, m³
    const double gallons = pi * 12 * 12 * 12 / 6 / 231;
    struct Case {
        Unit unit;
        double diameter;
        std::vector<std::string> header;
        std::vector<double> full;  // the last row's volume columns after the volume
    };
    const Case cases[] = {
        {Unit::None, 1, {"Point", "Level %", "Level", "Volume %", "Volume"}, {}},
        {Unit::Millimetre,
         304.8,
         {"Point", "Level %", "Level (mm)", "Volume %", "Volume (mm³)", "Volume (L)",
          "Volume (m³)"},
         {m3 * 1000, m3}},
        {Unit::Centimetre,
         30.48,
         {"Point", "Level %", "Level (cm)", "Volume %", "Volume (cm³)", "Volume (L)",
          "Volume (m³)"},
         {m3 * 1000, m3}},
        {Unit::Metre,
         0.3048,
         {"Point", "Level %", "Level (m)", "Volume %", "Volume (m³)", "Volume (L)"},
         {m3 * 1000}},
        {Unit::Inch,
         12,
         {"Point", "Level %", "Level (in)", "Volume %", "Volume (in³)", "Volume (US gal)"},
         {gallons}},
        {Unit::Foot,
         1,
         {"Point", "Level %", "Level (ft)", "Volume %", "Volume (ft³)", "Volume (US gal)"},
         {gallons}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(geom::UnitSymbol(c.unit));
        const testvessels::Sphere sphere(c.diameter);
        const DeviceTable table = Make(sphere, Options(3, Spacing::Equal, c.unit));
        EXPECT_EQ(tableout::DeviceHeader(table, tableout::EnglishDeviceColumnWords()), c.header);
        const auto cells = tableout::DeviceCells(table, ".", Digits::Every);
        ASSERT_EQ(cells.size(), 3u);
        ASSERT_EQ(cells.back().size(), c.header.size());
        for (std::size_t k = 0; k < c.full.size(); ++k) {
            EXPECT_NEAR(Read(cells.back()[5 + k], '.'), c.full[k], 1e-12 * c.full[k]);
        }
    }
    // US gallons against litres: 3.785411784 litres to the gallon.
    EXPECT_NEAR(gallons * 3.785411784, m3 * 1000, 1e-9);
}

// Column words of the other language or of the user's own pass through; one that holds
// the field separator or a quote is quoted, its quotes doubled, and reads back whole.
TEST(DeviceTableExport, WordsThatHoldTheSeparatorAreQuoted) {
    const DeviceTable table = Make(kLying, Options(2, Spacing::Equal, Unit::Metre));
    const tableout::DeviceColumnWords words{"點", "Level, %", "say \"level\"", "容積 %", "Vol;ume"};
    const std::string comma = tableout::DeviceCsv(table, words, ".", Digits::Every);
    EXPECT_EQ(comma.substr(0, comma.find("\r\n")),
              "點,\"Level, %\",\"say \"\"level\"\" (m)\",容積 %,Vol;ume (m³),Vol;ume (L)");
    EXPECT_EQ(testsupport::SplitCsv(comma, ',')[0],
              (std::vector<std::string>{"點", "Level, %", "say \"level\" (m)", "容積 %",
                                        "Vol;ume (m³)", "Vol;ume (L)"}));
    const std::string semicolon = tableout::DeviceCsv(table, words, ",", Digits::Every);
    EXPECT_EQ(testsupport::SplitCsv(semicolon, ';')[0],
              (std::vector<std::string>{"點", "Level, %", "say \"level\" (m)", "容積 %",
                                        "Vol;ume (m³)", "Vol;ume (L)"}));
}

QJsonObject ParseJson(const std::string& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// JSON that a parser reads back to the table: its rows with their numbers, the errors,
// the vessel's shape changes and total volume, and the converted volumes of a unit.
TEST(DeviceTableExport, JsonHoldsTheRowsErrorsAndVessel) {
    TableOptions options = Options(12, Spacing::Bends, Unit::Centimetre);
    options.spanLow = 0.2;
    options.basis = geom::VolumeBasis::Vessel;
    const DeviceTable table = Make(kHopper, options);
    const QJsonObject json = ParseJson(tableout::DeviceJson(table, kHopper));
    const QJsonArray rows = json.value("rows").toArray();
    ASSERT_EQ(rows.size(), 12);
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        const auto& expected = table.rows[i];
        EXPECT_EQ(row.value("point").toInt(), expected.point);
        EXPECT_EQ(row.value("levelPercent").toDouble(), expected.levelPercent);
        EXPECT_EQ(row.value("level").toDouble(), expected.level);
        EXPECT_EQ(row.value("volumePercent").toDouble(), expected.volumePercent);
        EXPECT_EQ(row.value("volume").toDouble(), expected.volume);
        EXPECT_EQ(row.value("volumeLitres").toDouble(), *expected.converted);
        EXPECT_EQ(row.value("volumeCubicMetres").toDouble(), *expected.cubicMetres);
        EXPECT_FALSE(row.contains("volumeUsGallons"));
        EXPECT_EQ(row.value("shapeChange").toBool(), expected.level == 0.37);
    }
    EXPECT_EQ(json.value("interpolationError").toDouble(), table.worst.points);
    EXPECT_EQ(json.value("interpolationError21").toDouble(), table.equal21.points);
    EXPECT_EQ(json.value("transitions").toArray(), QJsonArray({0.37}));
    // The box 2 x 3 over a hopper 0.37 deep, 2 high above it.
    EXPECT_NEAR(json.value("totalVolume").toDouble(), 6 * (0.37 / 3 + 2), 1e-12);
    EXPECT_EQ(json.value("height").toDouble(), 2.37);
    EXPECT_EQ(json.value("spanLow").toDouble(), 0.2);
    EXPECT_EQ(json.value("spanHigh").toDouble(), 2.37);
    EXPECT_EQ(json.value("volumeBasis").toString(), "vessel");
    EXPECT_EQ(json.value("spacing").toString(), "bends");
    EXPECT_EQ(json.value("unit").toString(), "cm");

    const DeviceTable plain = Make(kLying, Options(2, Spacing::Equal));
    const QJsonObject bare = ParseJson(tableout::DeviceJson(plain, kLying));
    EXPECT_TRUE(bare.value("unit").isNull());
    EXPECT_EQ(bare.value("transitions").toArray(), QJsonArray());
    const QJsonObject first = bare.value("rows").toArray()[0].toObject();
    EXPECT_EQ(first.keys(), QStringList({"level", "levelPercent", "point", "shapeChange", "volume",
                                         "volumePercent"}));
    const DeviceTable feet = Make(kLying, Options(2, Spacing::Equal, Unit::Foot));
    const QJsonObject gallons =
        ParseJson(tableout::DeviceJson(feet, kLying)).value("rows").toArray()[1].toObject();
    EXPECT_NEAR(gallons.value("volumeUsGallons").toDouble(), 3 * pi * 1728 / 231, 1e-9);
}

}  // namespace
