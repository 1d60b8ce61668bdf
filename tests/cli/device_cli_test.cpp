// SPDX-License-Identifier: GPL-3.0-or-later
// The companion's transmitter table: the figures it reports, the rows in every format,
// the vessels of the options, its refusals and usage errors with their exit codes, and a
// transmitter simulated from the CSV it writes.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <variant>

#include "geom/vessel.h"
#include "process.h"
#include "transmitter.h"

namespace {

using std::numbers::pi;

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

QProcessEnvironment CLocale() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return environment;
}

Outcome Table(const QStringList& arguments) {
    const testsupport::ProgramRun run = testsupport::RunProgram(
        QStringLiteral(OSTRELIX_TABLE), QStringList{QStringLiteral("--device")} + arguments, 60000,
        CLocale());
    EXPECT_TRUE(run.started) << run.err.toStdString();
    return {run.exitCode, run.out.toStdString(), run.err.toStdString()};
}

QJsonObject Json(const Outcome& run) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out << run.err;
    return document.object();
}

std::unique_ptr<geom::Vessel> Engine(geom::Built built) {
    if (auto* none = std::get_if<geom::NoVessel>(&built)) {
        ADD_FAILURE() << none->reason;
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<geom::Vessel>>(built));
}

// The published figures of equal spacing through the companion, and the 21-point figure
// beside every table. Points placed where the curve bends bring a lying cylinder's 32
// points below 0.04.
TEST(CompanionDevice, ReportsTheKnownInterpolationFigures) {
    struct Case {
        QStringList arguments;
        double worst;
        double tolerance;
        double equal21;
    };
    const Case cases[] = {
        {{"9", "3", "2", "0", "0"}, 0.272, 0.0005, 0.272},
        {{"--points=32", "9", "3", "2", "0", "0"}, 0.143, 0.0005, 0.272},
        {{"--points=11", "9", "3", "2", "0", "0"}, 0.744, 0.0005, 0.272},
        {{"8", "2", "0", "0", "0"}, 0.178, 0.0005, 0.178},
        {{"--points=32", "--spacing=bends", "9", "3", "2", "0", "0"}, 0.02, 0.02, 0.272},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Outcome run = Table(QStringList{"--format=json"} + c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const QJsonObject json = Json(run);
        EXPECT_NEAR(json.value("interpolationError").toDouble(), c.worst, c.tolerance);
        EXPECT_NEAR(json.value("interpolationError21").toDouble(), c.equal21, 0.0005);
    }
}

// Shape 9 with length 3 and diameter 2: 21 rows at 5 % steps of level, the lying
// cylinder's volume 3 pi, the volumes of the circular segment.
TEST(CompanionDevice, JsonRowsOfAShape) {
    const Outcome run = Table({"--format=json", "9", "3", "2", "0", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.out.back(), '\n');
    const QJsonObject json = Json(run);
    EXPECT_NEAR(json.value("totalVolume").toDouble(), 3 * pi, 1e-12);
    EXPECT_EQ(json.value("transitions").toArray(), QJsonArray());
    const QJsonArray rows = json.value("rows").toArray();
    ASSERT_EQ(rows.size(), 21);
    for (int i = 0; i < 21; ++i) {
        const QJsonObject row = rows[i].toObject();
        const double h = row.value("level").toDouble();
        EXPECT_NEAR(h, 0.1 * i, 1e-15);
        EXPECT_EQ(row.value("levelPercent").toDouble(), 5.0 * i);
        const double segment = std::acos(1 - h) - (1 - h) * std::sqrt(2 * h - h * h);
        EXPECT_NEAR(row.value("volume").toDouble(), 3 * segment, 1e-12);
        EXPECT_NEAR(row.value("volumePercent").toDouble(), segment / pi * 100, 1e-11);
        EXPECT_FALSE(row.contains("volumeLitres"));
    }
    // The lying cylinder's share at tenths of its height, to two decimals.
    EXPECT_NEAR(rows[2].toObject().value("volumePercent").toDouble(), 5.20, 0.005);
    EXPECT_NEAR(rows[6].toObject().value("volumePercent").toDouble(), 25.23, 0.005);
    EXPECT_NEAR(rows[16].toObject().value("volumePercent").toDouble(), 85.76, 0.005);
}

// The vessel options: a standing vessel whose bottom is a flanged and dished head (its
// depth on a diameter of 108 is the published 18.288462280484797) keeps that level in
// its table; a span from 0.1 to 1.9 of a drum gives the engine's volumes there; a unit
// adds its volume column.
TEST(CompanionDevice, VesselsSpansAndUnits) {
    const Outcome standing = Table({"--format=json", "--points=5", "--unit=in", "--vessel=standing",
                                    "--diameter=108", "--height=100", "--bottom=asme-fd"});
    ASSERT_EQ(standing.exitCode, 0) << standing.err;
    const QJsonObject json = Json(standing);
    const QJsonArray transitions = json.value("transitions").toArray();
    ASSERT_EQ(transitions.size(), 1);
    EXPECT_NEAR(transitions[0].toDouble(), 18.288462280484797, 1e-9);
    const QJsonArray rows = json.value("rows").toArray();
    ASSERT_EQ(rows.size(), 5);
    int found = 0;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        if (row.value("level").toDouble() == transitions[0].toDouble()) {
            ++found;
            EXPECT_TRUE(row.value("shapeChange").toBool());
        }
        EXPECT_NEAR(row.value("volumeUsGallons").toDouble(), row.value("volume").toDouble() / 231,
                    1e-9 * row.value("volume").toDouble());
    }
    EXPECT_EQ(found, 1);
    // The published volume of this bottom with the straight band above it, at 132 inches
    // on a diameter of 132: 7302.146666890221 US gallons.
    const Outcome reference =
        Table({"--format=json", "--points=3", "--unit=in", "--span=0:132", "--vessel=standing",
               "--diameter=132", "--height=200", "--bottom=torispherical", "--f=1", "--k=0.06"});
    ASSERT_EQ(reference.exitCode, 0) << reference.err;
    const QJsonArray ends = Json(reference).value("rows").toArray();
    EXPECT_NEAR(ends[2].toObject().value("volumeUsGallons").toDouble(), 7302.146666890221, 1e-6);

    const Outcome span = Table({"--format=json", "--span=0.1:1.9", "--span-volume=vessel",
                                "--unit=mm", "--vessel=drum", "--diameter=2", "--length=3"});
    ASSERT_EQ(span.exitCode, 0) << span.err;
    const auto drum = Engine(geom::LyingDrum(2, 3, {}, {}));
    ASSERT_TRUE(drum);
    const QJsonObject spanJson = Json(span);
    EXPECT_EQ(spanJson.value("spanLow").toDouble(), 0.1);
    EXPECT_EQ(spanJson.value("spanHigh").toDouble(), 1.9);
    EXPECT_EQ(spanJson.value("volumeBasis").toString(), "vessel");
    for (const QJsonValue& value : spanJson.value("rows").toArray()) {
        const QJsonObject row = value.toObject();
        const double h = row.value("level").toDouble();
        EXPECT_EQ(row.value("volume").toDouble(), drum->VolumeAt(h));
        EXPECT_NEAR(row.value("volumePercent").toDouble(),
                    drum->VolumeAt(h) / drum->TotalVolume() * 100, 1e-12);
        EXPECT_NEAR(row.value("volumeLitres").toDouble(), drum->VolumeAt(h) * 1e-6, 1e-18);
        EXPECT_NEAR(row.value("volumeCubicMetres").toDouble(), drum->VolumeAt(h) * 1e-9, 1e-21);
    }
}

// A typed list, two points, and the text, tsv and csv forms of one table.
TEST(CompanionDevice, ListsTwoPointsAndFormats) {
    const Outcome list =
        Table({"--format=json", "--spacing=0.5,1,1.5", "4", "2", "3", "2", "0.37"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    QStringList levels;
    for (const QJsonValue& row : Json(list).value("rows").toArray())
        levels << QString::number(row.toObject().value("level").toDouble());
    EXPECT_EQ(levels, QStringList({"0", "0.37", "0.5", "1", "1.5", "2.37"}));

    const Outcome two = Table({"--format=csv", "--points=2", "8", "2", "0", "0", "0"});
    ASSERT_EQ(two.exitCode, 0) << two.err;
    EXPECT_EQ(two.out,
              "Point,Level %,Level,Volume %,Volume\r\n"
              "1,0,0,0,0\r\n"
              "2,100,2,100,4.18879020478639\r\n");
    const Outcome tsv = Table({"--format=tsv", "--points=2", "8", "2", "0", "0", "0"});
    EXPECT_EQ(tsv.out,
              "Point\tLevel %\tLevel\tVolume %\tVolume\r\n"
              "1\t0\t0\t0\t0\r\n"
              "2\t100\t2\t100\t4.18879020478639\r\n");
    const Outcome text = Table({"--points=2", "8", "2", "0", "0", "0"});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_NE(text.out.find("Total volume\t4.18879020478639\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Interpolation error\t9.62"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Point\tLevel %\tLevel\tVolume %\tVolume\n1\t0\t0\t0\t0\n2\t100\t2\t"
                            "100\t4.18879020478639\n"),
              std::string::npos)
        << text.out;
}

// What no transmitter can hold and what describes no vessel: a clear message and exit
// status 1 (in json an object naming the failure); what the companion cannot read: the
// problem, the usage and exit status 64.
TEST(CompanionDevice, RefusalsAndUsageErrors) {
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string message;
    };
    const QStringList shape9{"9", "3", "2", "0", "0"};
    const Case cases[] = {
        {QStringList{"--points=33"} + shape9, 1,
         "A transmitter table holds 2 to 32 points, not 33.\n"},
        {QStringList{"--points=1"} + shape9, 1,
         "A transmitter table holds 2 to 32 points, not 1.\n"},
        {QStringList{"--spacing="} + shape9, 1,
         "The list of levels is empty: type at least one level.\n"},
        {QStringList{"--spacing=0.5,1.5,1.2"} + shape9, 1,
         "The levels must rise from one to the next: level 3 (1.2) is not above level 2 "
         "(1.5).\n"},
        {QStringList{"--span=1.5:0.5"} + shape9, 1,
         "The span's 0 % level (1.5) must lie below its 100 % level (0.5).\n"},
        {QStringList{"--points=2", "4", "2", "3", "2", "0.37"}, 1,
         "2 points cannot hold the span's two ends and the level where the vessel's shape "
         "changes: use at least 3 points.\n"},
        {{"6", "2", "1", "3", "0"},
         1,
         "Height2, the wall at the shallow side, cannot be higher than Height1, the wall at the "
         "deep side.\n"},
        {{"9", "3", "two", "0", "0"}, 1, "'two' is not a valid floating point value\n"},
        // A span too narrow for distinct levels; sizes beyond the double range named for
        // what they are, never "not a number" or "greater than 0".
        {{"--span=1:1.0000000000000002", "--points=3", "--vessel=drum", "--diameter=2",
          "--length=3"},
         1,
         "The span from 1 to 1.0000000000000002 is too narrow to hold 3 distinct levels and "
         "volumes.\n"},
        {{"1", "1e400", "2", "3", "0"}, 1, "Floating point overflow\n"},
        {{"1", "1e5000", "2", "3", "0"}, 1, "Floating point overflow\n"},
        {{"1", "1e-400", "2", "3", "0"},
         1,
         "The dimensions are too large or too small to compute the volume of this vessel.\n"},
        {{"--vessel=drum", "--diameter=1e309", "--length=3"},
         1,
         "Floating point overflow: --diameter=1e309 is beyond the largest number the program "
         "computes with.\n"},
        {{"--vessel=drum", "--diameter=1e-400", "--length=3"},
         1,
         "The dimensions are too large or too small to compute the volume of this vessel.\n"},
        {{"--vessel=standing", "--diameter=1e-200", "--height=1e-200", "--bottom=conical",
          "--depth-bottom=1e-200"},
         1,
         "The dimensions are too large or too small to compute the volume of this vessel.\n"},
        {{"--vessel=drum", "--diameter=2", "--length=0", "--heads=conical", "--depth=1e-300"},
         1,
         "A lying drum with flat ends needs a straight length greater than 0.\n"},
        {{"--vessel=drum", "--diameter=2", "--length=0"},
         1,
         "A lying drum with flat ends needs a straight length greater than 0.\n"},
        {QStringList{"--points=abc"} + shape9, 64, "--points must be a whole number, not 'abc'."},
        {QStringList{"--format=xml"} + shape9, 64,
         "--format must be text, tsv, csv or json, not 'xml'."},
        {QStringList{"--unit=km"} + shape9, 64, "--unit must be mm, cm, m, in or ft, not 'km'."},
        {QStringList{"--span=1"} + shape9, 64, "--span must be LOW:HIGH"},
        {QStringList{"--spacing=1,x"} + shape9, 64, "entry 2, 'x', is not a number."},
        {QStringList{"--points=5", "--spacing=1"} + shape9, 64, "--points is for equal or bends"},
        {QStringList{"--colour=red"} + shape9, 64, "unknown option --colour=red."},
        {{"12", "3", "2", "0", "0"}, 64, "SHAPE is 1 to 11."},
        {{"9", "3", "2"}, 64, "give SHAPE and its four texts, or the vessel options."},
        {QStringList{"--vessel=drum", "--diameter=2", "--length=3"} + shape9, 64,
         "give either SHAPE and its four texts or the vessel options, not both."},
        {{"--vessel=box", "--diameter=2"}, 64, "--vessel: 'box' is neither drum nor standing"},
        {{"--vessel=drum", "--length=3"}, 64, "--diameter is missing"},
        // The vessel options' own problems are told as the other modes tell them.
        {{"--vessel=drum", "--diameter=2", "--length=3", "--heads=conical"},
         64,
         "--depth-left (or --depth) is missing"},
        {{"--vessel=drum", "--diameter=2,5", "--length=3"},
         64,
         "--diameter: '2,5' is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Outcome run = Table(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, "");
        if (c.exitCode == 1) {
            EXPECT_EQ(run.err, c.message);
            const Outcome json = Table(QStringList{"--format=json"} + c.arguments);
            EXPECT_EQ(json.exitCode, 1);
            EXPECT_EQ(json.err, "");
            const QJsonObject object = Json(json);
            EXPECT_EQ(object.value("message").toString().toStdString() + "\n", c.message);
            EXPECT_TRUE(QStringList({"table", "vessel", "conversion"})
                            .contains(object.value("error").toString()));
        } else {
            EXPECT_EQ(run.err.rfind("ostrelix-table: ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("usage: ostrelix-table --device"), std::string::npos);
        }
    }
}

// --help: the usage on standard output.
TEST(CompanionDevice, HelpPrintsTheUsage) {
    const Outcome help = Table({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: ostrelix-table --device", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--vessel=standing"), std::string::npos);
}

// A reader that cannot take the table: a message and exit status 74.
TEST(CompanionDevice, AFailedWriteEndsWithStatus74) {
    QProcess process;
    process.setProcessEnvironment(CLocale());
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(OSTRELIX_TABLE),
                  {"--device", "--format=json", "9", "3", "2", "0", "0"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 74);
    EXPECT_NE(process.readAllStandardError().indexOf("cannot write to standard output"), -1);
}

// A transmitter simulated from the companion's CSV: it joins the rows by straight lines,
// and its worst miss against the engine's curve is the figure the companion reports.
TEST(CompanionDevice, TransmitterFromTheCsvMissesByTheReportedFigure) {
    // (The last case rounds to one decimal: its second row, 0.046 % of the sphere, would read
    // 0.0 % like the first and is moved to 0.1 %.)
    struct Case {
        QStringList options;
        std::unique_ptr<geom::Vessel> vessel;
        QStringList vesselArguments;
        const char* levelColumn;
    };
    Case cases[] = {
        {{"--points=21"},
         Engine(geom::FromShape(9, {3, 2, 0, 0})),
         {"9", "3", "2", "0", "0"},
         "Level"},
        {{"--points=32", "--spacing=bends", "--unit=m"},
         Engine(geom::FromShape(8, {2, 0, 0, 0})),
         {"8", "2", "0", "0", "0"},
         "Level (m)"},
        {{"--points=9", "--spacing=bends", "--span=5:140", "--unit=ft"},
         Engine(geom::StandingVessel(108, 100, {geom::HeadKind::AsmeFlangedDished},
                                     {geom::HeadKind::SemiEllipsoidal21})),
         {"--vessel=standing", "--diameter=108", "--height=100", "--bottom=asme-fd", "--top=2:1"},
         "Level (ft)"},
        // An instrument that takes one decimal, on the bottom of a sphere where the first two
        // rows would both read 0.0 %: the rounded table, its rows moved apart.
        {{"--points=21", "--span=0:0.5", "--span-volume=vessel", "--decimals=1"},
         Engine(geom::FromShape(8, {2, 0, 0, 0})),
         {"8", "2", "0", "0", "0"},
         "Level"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        ASSERT_TRUE(c.vessel);
        const Outcome csv = Table(QStringList{"--format=csv"} + c.options + c.vesselArguments);
        const Outcome json = Table(QStringList{"--format=json"} + c.options + c.vesselArguments);
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const QJsonObject object = Json(json);
        const auto points =
            testsupport::ReadTransmitterCsv(csv.out, ',', '.', c.levelColumn, "Volume %");
        ASSERT_GE(points.size(), 2u);
        const geom::Vessel& vessel = *c.vessel;
        const bool ofVessel = object.value("volumeBasis").toString() == "vessel";
        const double low = ofVessel ? 0 : vessel.VolumeAt(object.value("spanLow").toDouble());
        const double high =
            ofVessel ? vessel.TotalVolume() : vessel.VolumeAt(object.value("spanHigh").toDouble());
        // What the instrument holds rises from row to row.
        for (std::size_t i = 1; i < points.size(); ++i) {
            EXPECT_GT(points[i].level, points[i - 1].level) << i;
            EXPECT_GT(points[i].percent, points[i - 1].percent) << i;
        }
        const auto share = [&](double h) {
            return (vessel.VolumeAt(h) - low) / (high - low) * 100;
        };
        EXPECT_NEAR(testsupport::TransmitterWorstMiss(points, share),
                    object.value("interpolationError").toDouble(), 1e-7);
    }
}

}  // namespace

// A span of 0.1 to 1.9 in 11 equal steps: every level is the decimal a technician expects
// (0.1, 0.28, 0.46, ...), with every digit as with the digits shown; as shown, the
// percentages carry three decimals.
TEST(CompanionDevice, LevelsAreTheDecimalsExpected) {
    const QStringList expected{"0.1",  "0.28", "0.46", "0.64", "0.82", "1",
                               "1.18", "1.36", "1.54", "1.72", "1.9"};
    for (const char* digits : {"--digits=all", "--digits=shown"}) {
        SCOPED_TRACE(digits);
        const Outcome r = Table(
            {"--format=csv", digits, "--points=11", "--span=0.1:1.9", "8", "2", "0", "0", "0"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        QStringList lines = QString::fromStdString(r.out).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 13) << r.out;  // header, 11 rows, ""
        QStringList levels;
        for (int i = 1; i <= 11; ++i) levels << lines[i].split(u',')[2];
        EXPECT_EQ(levels, expected);
        if (std::string(digits) == "--digits=shown") {
            EXPECT_EQ(lines[6].split(u',')[1], "50.000");
            EXPECT_EQ(lines[6].split(u',')[3], "50.000");
        }
    }
}

// The transmitter's set-up through the companion: a wet-leg pressure transmitter (the
// worked example: product 850 kg/m³, glycol 1100 kg/m³ from 5 m, span 0 to 4.5 m) and a
// radar (R 6.2, blocking 0.5, span 0.3 to 5.5), their per-row figures, and a content in
// kilograms from the density.
TEST(CompanionDevice, TransmitterSetUp) {
    const Outcome wet =
        Table({"--format=json", "--transmitter=pressure", "--unit=m", "--density=850", "--lp=wet",
               "--lp-tap=5", "--leg-density=1100", "--span=0:4.5", "--points=3",
               "--content-axis=kg", "--vessel=standing", "--diameter=2", "--height=6"});
    ASSERT_EQ(wet.exitCode, 0) << wet.err;
    const QJsonObject json = Json(wet);
    const QJsonObject setup = json.value("setup").toObject();
    EXPECT_EQ(setup.value("principle").toString(), "pressure");
    EXPECT_NEAR(setup.value("lowerRangeValue").toDouble(), -53936.575, 53936.575e-9);
    EXPECT_NEAR(setup.value("upperRangeValue").toDouble(), -16426.13875, 16426.13875e-9);
    EXPECT_EQ(setup.value("pressureUnit").toString(), "Pa");
    EXPECT_TRUE(setup.value("warnings").toArray().isEmpty());
    const QJsonArray rows = json.value("rows").toArray();
    ASSERT_EQ(rows.size(), 3);
    // Half the span: 2.25 m of product over the wet leg's 5 m of glycol.
    EXPECT_NEAR(rows[1].toObject().value("pressure").toDouble(),
                850 * 9.80665 * 2.25 - 1100 * 9.80665 * 5, 1e-6);
    // The mass at 4.5 m in a 2 m cylinder: pi x 4.5 m³ of 850 kg/m³.
    EXPECT_NEAR(rows[2].toObject().value("content").toDouble(), 3.141592653589793 * 4.5 * 850,
                1e-6);

    const Outcome radar =
        Table({"--transmitter=distance", "--reference=6.2", "--blocking=0.5", "--span=0.3:5.9",
               "--points=2", "--vessel=standing", "--diameter=2", "--height=6"});
    ASSERT_EQ(radar.exitCode, 0) << radar.err;
    EXPECT_NE(radar.out.find("Empty distance\t5.9\n"), std::string::npos) << radar.out;
    EXPECT_NE(radar.out.find("Full span\t5.6\n"), std::string::npos) << radar.out;
    EXPECT_NE(radar.out.find("Warning\tblocking distance: "), std::string::npos) << radar.out;
    EXPECT_NE(radar.out.find("\tDistance\n"), std::string::npos) << radar.out;
}

// A radar's table on its own axes, in the two decimals it accepts: the distance down from
// its reference point and the content in cubic metres. The instrument, simulated from the CSV
// (each distance read back as a level, each content as a share of the sphere), misses the
// true curve by the figure reported, and its rows still rise. With no decimal, a content
// in cubic metres makes rows equal, which the set-up warns of, naming them.
TEST(CompanionDevice, InstrumentAxesInItsDecimals) {
    const QStringList vessel{"--unit=m", "8", "2", "0", "0", "0"};
    const QStringList options{"--transmitter=distance", "--reference=2.5", "--level-axis=distance",
                              "--content-axis=m3",      "--decimals=2",    "--points=11"};
    const Outcome csv = Table(QStringList{"--format=csv"} + options + vessel);
    const Outcome json = Table(QStringList{"--format=json"} + options + vessel);
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    ASSERT_EQ(json.exitCode, 0) << json.err;
    auto points =
        testsupport::ReadTransmitterCsv(csv.out, ',', '.', "Distance (m)", "Content (m³)");
    ASSERT_EQ(points.size(), 11u);
    const double sphere = 4.0 / 3 * 3.141592653589793;  // m³
    for (auto& p : points) {
        // Two decimals, as typed into the instrument.
        EXPECT_NEAR(p.level * 100, std::round(p.level * 100), 1e-9) << p.level;
        EXPECT_NEAR(p.percent * 100, std::round(p.percent * 100), 1e-9) << p.percent;
        p.level = 2.5 - p.level;
        p.percent = p.percent / sphere * 100;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i].level, points[i - 1].level) << i;
        EXPECT_GT(points[i].percent, points[i - 1].percent) << i;
    }
    // The share of a sphere of radius 1 filled to h: h²(3 - h)/4.
    const auto share = [](double h) { return h * h * (3 - h) / 4 * 100; };
    const QJsonObject object = Json(json);
    EXPECT_NEAR(testsupport::TransmitterWorstMiss(points, share),
                object.value("interpolationError").toDouble(), 1e-7);
    EXPECT_EQ(object.value("setup").toObject().value("levelAxis").toString(), "distance");
    EXPECT_TRUE(object.value("setup").toObject().value("warnings").toArray().isEmpty());

    const Outcome coarse =
        Table(QStringList{"--content-axis=m3", "--decimals=0", "--points=11"} + vessel);
    ASSERT_EQ(coarse.exitCode, 0) << coarse.err;
    EXPECT_NE(coarse.out.find("Warning\tdecimals: rows 1 and 2 are equal"), std::string::npos)
        << coarse.out;
}

// Values that cannot make a set-up end with 64 and a message naming the option.
TEST(CompanionDevice, TransmitterOptionsThatCannotBeRead) {
    const struct {
        QStringList options;
        const char* names;
    } cases[] = {
        {{"--transmitter=pressure", "--density=850"}, "--unit"},
        {{"--transmitter=pressure", "--unit=m", "--density=-1"}, "--density"},
        {{"--transmitter=pressure", "--unit=m", "--density=850", "--lp=wet", "--lp-tap=5"},
         "--leg-density"},
        {{"--transmitter=pressure", "--unit=m", "--density=850", "--hp-line=seal"},
         "--fill-density"},
        {{"--transmitter=distance"}, "--reference"},
        {{"--content-axis=kg", "--unit=m"}, "--density"},
        {{"--content-axis=L"}, "--unit"},
        {{"--level-axis=distance"}, "--reference"},
        {{"--level-axis=ullage", "--reference=3"}, "--level-axis"},
        {{"--pressure-unit=atm"}, "--pressure-unit"},
        {{"--transmitter=sonar"}, "--transmitter"},
        {{"--decimals=7"}, "--decimals"},
    };
    for (const auto& c : cases) {
        const Outcome r = Table(c.options + QStringList{"8", "2", "0", "0", "0"});
        EXPECT_EQ(r.exitCode, 64) << c.options.join(u' ').toStdString();
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
    }
    // Typed levels that the decimals make equal are refused, naming the rows.
    const Outcome meet = Table({"--decimals=0", "--spacing=0.1,0.105", "8", "2", "0", "0", "0"});
    EXPECT_EQ(meet.exitCode, 1);
    EXPECT_EQ(meet.err,
              "With 0 decimals rows 2 and 3 of the typed levels become equal: type levels further "
              "apart.\n");
}
