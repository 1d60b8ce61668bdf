// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface texts of both languages: one row per language, indexed by the language
// flag (0 English, 1 Traditional Chinese). A new menu item or dialog adds its field here
// and one entry per language.
#include <array>

#include "calibration/measured.h"
#include "geom/headkinds.h"
#include "store/statefiles.h"
#include "tableout/tableout.h"

namespace ui {

// Table > Check against exact geometry and its dialog. "%1", "%2", ... stand for numbers
// and names put in when the text is shown.
struct CheckTexts {
    const char* menuItem;
    const char* caption;  // of the dialog
    std::array<const char*, 5> columns;
    const char* largest;  // %1 the difference in points, %2 the point's label
    // The verdicts and the notes. In English they are the check's own sentences
    // (geom::VerdictText, geom::NoteText, crosscheck::ReadingNoteText), null here.
    const char* agrees = nullptr;  // %1 the largest difference
    const char* minor = nullptr;
    const char* differs = nullptr;
    const char* transmitter;  // %1 points, %2 the level
    const char* notes;
    const char* noNotes;
    const char* noVessel;                    // %1 the reason
    const char* notRising = nullptr;         // %1 point, %2 its value, %3 the value before
    const char* lastNot100 = nullptr;        // %1 the last point's value
    const char* bottomNeverMet = nullptr;    // %1 why, %2 the bottom, %3 point 1's value
    const char* straightNeverMet = nullptr;  // %1 why, %2 the bottom, %3 point 20's value
    const char* levelsFall = nullptr;
    const char* height1Negative = nullptr;
    const char* height2Negative = nullptr;
    const char* height2AboveHeight1 = nullptr;
    std::array<const char*, 4> bottoms{};  // sloped bottom, hopper, cone, dish
    const char* copy;
    const char* exportCsv;
    const char* close;
    const char* exportCsvCaption;
    const char* csvFilter;
    const char* setPoints;  // the chart's legend
    const char* exact;
    const char* difference;
    const char* levelAxis;
    const char* makeExactTable;
    const char* fileSubject;  // after the shape's name in the name a CSV is offered under
};

// Table > Device table…: the transmitter table's dialog, its chart and its report
// section. "%1", "%2", ... stand for numbers and names put in when the text is shown.
struct DeviceTexts {
    const char* caption;
    // The vessel.
    const char* vessel;
    const char* fromBoxes;  // %1: the selected shape's name
    const char* lyingDrum;
    const char* standingVessel;
    const char* diameter;
    const char* straightLength;
    const char* straightHeight;
    const char* leftHead;
    const char* rightHead;
    const char* bottomHead;
    const char* topHead;
    const char* depth;
    const char* dishRadius;
    const char* knuckleRadius;
    const char* ofHead;   // "%1, %2": a radius's caption and its head where both take radii
    const char* concave;  // a standing vessel's bottom dished upward
    // The head kinds, one per row of the table of kinds, in its order.
    std::array<const char*, geom::kHeadKindCount> headKinds;
    // The table's choices.
    const char* table;
    const char* points;
    const char* spacing;
    const char* spacingEqual;
    const char* spacingBends;
    const char* spacingList;
    const char* levels;
    const char* levelsHint;
    const char* spanLow;
    const char* spanHigh;
    const char* vesselBottom;
    const char* vesselTop;
    const char* volumeBasis;
    const char* basisSpan;
    const char* basisVessel;
    const char* unit;
    const char* noUnit;
    // What the dialog reports.
    const char* totalVolume;
    const char* worstError;    // %1: points, %2: level
    const char* equal21Error;  // %1: points
    const char* levelAtPercent;
    const char* volumeAtLevel;
    const char* levelOutside;    // %1: the vessel's height
    const char* percentOutside;  // %1, %2: the shares at the vessel's bottom and top
    const char* shapeChanges;
    const char* notANumber;  // %1: the field's name, %2: the conversion's message
    const char* copy;
    const char* exportCsv;
    const char* exportReport;
    const char* close;
    // The chart.
    const char* chartLevel;
    const char* chartVolume;
    const char* chartCurve;
    const char* chartPoints;
    const char* chartDifference;
    // The report section.
    const char* span;
    const char* spanRange;  // %1 to %2
    // Why no table can be made, with the numbers of geom::TableRefusal. In English they
    // are the table's own sentences (geom::RefusalText), null here.
    const char* refusePointCount = nullptr;  // %1 count
    const char* refuseTooFew = nullptr;      // %1 count, %2 shape changes, %3 needed
    const char* refuseEmptyList = nullptr;
    // %1 index, %2 value, %3 index before, %4 value before
    const char* refuseListNotRising = nullptr;
    const char* refuseListOutside = nullptr;  // %1 index, %2 value, %3 low, %4 high
    const char* refuseSpanOrder = nullptr;    // %1 low, %2 high
    const char* refuseSpanOutside = nullptr;  // %1 low, %2 high, %3 height
    const char* refuseNoVolume = nullptr;
    const char* refuseSpanTooNarrow = nullptr;    // %1 low, %2 high, %3 rows
    const char* refuseRoundedRowsMeet = nullptr;  // %1 decimals, %2 and %3 the rows
    const char* stillNeeded = nullptr;            // %1 the fields still empty
    const char* listJoin = ", ";                  // between the fields still empty
};

// The device dialog's Transmitter part, the set-up it shows and the report's set-up
// section.
struct TransmitterTexts {
    const char* vesselTab;
    const char* tab;
    const char* principle;
    std::array<const char*, 3> principles;  // level, distance, pressure
    const char* reference;
    const char* blocking;
    const char* density;
    const char* densityUnit;
    const char* gravity;
    const char* gravityHint;
    const char* transmitterHeight;
    const char* highTap;
    const char* highLine;
    std::array<const char*, 2> highLines;  // impulse line, seal
    const char* lowSide;
    std::array<const char*, 4> lowSides;  // open, dry leg, wet leg, seal
    const char* lowTap;
    const char* legDensity;
    const char* fillDensity;
    const char* pressureUnit;
    const char* levelAxis;
    std::array<const char*, 3> levelAxes;  // % of span, length, distance
    const char* contentAxis;
    const char* contentPercent;  // the content axis's % of the span
    const char* decimals;
    const char* decimalsAll;
    const char* heightsNote;
    // The set-up, as the dialog and the report show it.
    const char* setUp;
    const char* emptyDistance;
    const char* fullSpan;
    const char* blockingMargin;
    const char* lowerRange;
    const char* upperRange;
    const char* warning;  // %1: what the warning says
    const char* belowHighTap;
    const char* insideBlocking;
    const char* referenceBelowTop;
    const char* roundedRowsMeet;  // %1, %2: the rows
    const char* needsUnit;
    const char* needsDensity;
    const char* needsReference;
    const char* needsLowTap;
    const char* needsLegDensity;
    const char* needsFillDensity;
    const char* aboveZero;  // %1: the field
    // The instrument's columns.
    const char* distanceColumn;
    const char* pressureColumn;
    const char* contentColumn;
};

// Table > Tank chart… and its pages: the vessel's volume at every step of level, or the
// level at every step of volume.
struct TankChartTexts {
    const char* menuItem;  // Table > Tank chart…
    const char* button;    // in the device dialog
    const char* caption;   // the dialog's caption and the pages' title
    const char* unit;
    const char* step;
    const char* stepHint;
    const char* inverse;
    const char* volumeStep;
    const char* volumeUnit;
    const char* cubed;  // the volume in the length unit cubed
    const char* density;
    const char* massUnit;
    const char* summary;  // %1 the full level, %2 the full volume, %3 the rows
    const char* copy;
    const char* exportCsv;
    const char* exportPdf;
    const char* close;
    const char* exportCsvCaption;
    const char* exportPdfCaption;
    const char* level;
    const char* volume;
    const char* mass;
    const char* units;     // the pages' header: %1 the columns with their units
    const char* stepFoot;  // %1 the step with its unit
    const char* noVessel;  // %1 why
    const char* needsUnit;
    const char* stepNotPositive;
    const char* tooManyRows;  // %1 the rows, %2 the most
    const char* densityNotPositive;
    const char* fileSubject;
};

// Table > Measured calibration…: pairs measured on a tank beside a vessel, the vessel
// fitted to them, and a transmitter table from the fit or from the pairs.
struct CalibrationTexts {
    const char* menuItem;
    const char* caption;
    const char* vessel;
    const char* file;
    const char* open;
    const char* openCaption;
    const char* openFilter;
    const char* noFile;
    const char* increments;
    const char* fit;
    std::array<const char*, 5> columns;     // row, level, volume, residual, flags
    std::array<const char*, 3> flags;       // level falls, volume falls, outlier
    std::array<const char*, 4> quantities;  // diameter, length, depth, zero offset
    const char* estimate;                   // %1 quantity, %2 value, %3 standard error
    const char* residualSd;                 // %1
    const char* from;
    const char* fromFit;
    const char* fromMeasured;
    const char* deviceTable;
    const char* close;
    const char* fittedName;
    const char* measuredName;
    const char* cannotRead;  // %1 the file
    // Why pairs cannot be read, fitted or joined, with "%row", "%column", "%text", "%count"
    // and "%needed" put in; in English the engine's own sentences, null here.
    std::array<const char*, calibration::kProblems> refusals{};
};

// What goes with every export: the digits choice beside Copy and CSV, and the words of
// the lines above a check's rows.
struct ExportTexts {
    const char* digitsMenu;  // Table > Digits
    const char* digits;
    const char* digitsShown;
    const char* digitsEvery;
    const char* verdict;
    const char* largest;
    const char* transmitter;
    const char* note;
    const char* noVessel;
    const char* exactColumn;
    const char* differenceColumn;
};

// The commissioning report's sign-off, its verdict on the vessel, the form's further
// questions, and what Print report says once the job is sent.
struct ReportTexts {
    const char* checkedBy;
    const char* signature;
    const char* signedOn;
    const char* unit;
    const char* exactTable;  // the form's choice
    const char* agrees;      // %1 the largest difference, %2 its point
    const char* minor;       // %1, %2 likewise
    const char* differs;     // %1, %2 likewise
    const char* exactTitle;  // the second section's title
    const char* sentTo;      // %1 the printer
    const char* pageOf;      // %1 the page, %2 the pages
};

struct InterfaceTexts {
    // Menus, the selector's caption and the window's caption.
    const char* file;
    const char* print;
    const char* exit;
    const char* set;
    const char* language;
    const char* selectLanguage;  // always names the other language
    const char* help;
    const char* about;
    const char* tankSelect;
    const char* caption;
    // The shape names' file in the folder INF.
    const char* shapeList;
    // The program's message boxes.
    const char* exitQuestion;
    const char* printQuestion;
    const char* warningCaption;
    const char* invalidSetting;
    const char* errorCaption;
    // Asked after the inputs could not be saved on closing, so the window can still go.
    const char* quitWithoutSaving;
    // Said once a run when the user's settings file is no regular file (%1 its path).
    const char* settingsNotKept;
    // Why inputs describe no vessel, by geom::NoVesselKind; nullptr: the engine's own
    // English sentence. %1: the box, the straight part's word, the head kind or the
    // shape number; FlatEndsNeedStraight %1 the vessel, %2 the straight part.
    std::array<const char*, static_cast<std::size_t>(geom::NoVesselKind::Other) + 1>
        noVesselReasons;
    // Qt's own translations for this language (the buttons of message boxes and the
    // like): the name of a file in Qt's translations folder, empty for Qt's English.
    const char* qtTranslations;
    // The Table menu, its save dialogs, the report form and the report's page.
    const char* table;
    const char* copyTable;
    const char* exportCsv;
    const char* exportPdf;
    const char* printReport;
    const char* deviceTable;  // Table > Device table…
    const char* exportCsvCaption;
    const char* exportPdfCaption;
    const char* csvFilter;
    const char* pdfFilter;
    const char* reportTitle;  // the form's caption and the page's title
    const char* tagNumber;
    const char* vessel;
    const char* location;
    const char* instrument;
    const char* preparedBy;
    const char* date;
    const char* shape;
    const char* dimensions;
    const char* volume;
    const char* produced;  // the page's foot: program (%1), version (%2), date (%3)
    // The table's column names; the English ones are those of the companion's exports.
    std::array<const char*, 5> columns;
    CheckTexts check;
    DeviceTexts device;
    TransmitterTexts transmitter;
    TankChartTexts tankChart;
    CalibrationTexts calibration;
    ExportTexts exports;
    ReportTexts report;
};

inline constexpr InterfaceTexts kTexts[2] = {
    {
        .file = "&File",
        .print = "&Print",
        .exit = "E&xit",
        .set = "&Set",
        .language = "&Language",
        .selectLanguage = "繁體中文",
        .help = "&Help",
        .about = "&About",
        .tankSelect = "Tank Select",
        .caption = "Kestrom Co.,Ltd.",
        .shapeList = "E_TANK.TXT",
        .exitQuestion = "Are You Sure To Exit?",
        .printQuestion = "Are Sure To Pring?",
        .warningCaption = "Warning Message",
        .invalidSetting = "Invalid Setting",
        .errorCaption = "Error Message",
        .quitWithoutSaving =
            "The inputs could not be saved. Quit without saving them? No keeps the window open.",
        .settingsNotKept =
            "Your settings cannot be kept: %1 is no regular file. The program goes on with its "
            "defaults.",
        .noVesselReasons = {},
        .qtTranslations = "",
        .table = "&Table",
        .copyTable = "&Copy table",
        .exportCsv = "&Export table (CSV)…",
        .exportPdf = "Export &report (PDF)…",
        .printReport = "&Print report…",
        .deviceTable = "&Device table…",
        .exportCsvCaption = "Export table (CSV)",
        .exportPdfCaption = "Export report (PDF)",
        .csvFilter = "CSV files (*.csv)",
        .pdfFilter = "PDF files (*.pdf)",
        .reportTitle = "Level transmitter commissioning report",
        .tagNumber = "Tag number",
        .vessel = "Vessel / service",
        .location = "Location",
        .instrument = "Instrument",
        .preparedBy = "Prepared by",
        .date = "Date",
        .shape = "Shape",
        .dimensions = "Dimensions",
        .volume = "Volume V",
        .produced = "%1 version %2, produced %3",
        .columns = {"Point", "Level %", "Level", "Volume %", "Volume"},
        .check =
            {
                .menuItem = "Check against exact &geometry…",
                .caption = "Check against exact geometry",
                .columns = {"Point", "Level", "Set point %", "Exact %", "Difference"},
                .largest = "Largest difference: %1 points at %2",
                .transmitter = "A transmitter that joins the 21 points by straight lines strays "
                               "up to %1 points from the true curve (at level %2).",
                .notes = "Notes:",
                .noNotes = "Notes: none.",
                .noVessel = "No exact table: %1",
                .copy = "&Copy",
                .exportCsv = "Export C&SV…",
                .close = "Close",
                .exportCsvCaption = "Export comparison (CSV)",
                .csvFilter = "CSV files (*.csv)",
                .setPoints = "Set points",
                .exact = "Exact",
                .difference = "Difference (points)",
                .levelAxis = "Level, % of the full level",
                .makeExactTable = "Make an &exact table…",
                .fileSubject = "check",
            },
        .device =
            {
                .caption = "Device table",
                .vessel = "Vessel",
                .fromBoxes = "%1, dimensions from the boxes",
                .lyingDrum = "Lying drum",
                .standingVessel = "Standing vessel",
                .diameter = "Diameter",
                .straightLength = "Straight length",
                .straightHeight = "Straight height",
                .leftHead = "Left head",
                .rightHead = "Right head",
                .bottomHead = "Bottom",
                .topHead = "Top",
                .depth = "depth",
                .dishRadius = "Dish radius f × D",
                .knuckleRadius = "Knuckle radius k × D",
                .ofHead = "%1, %2",
                .concave = "Concave bottom (dished upward; levels from the shell's edge)",
                .headKinds = {"Flat", "Hemispherical", "2:1 semi-ellipsoidal", "Ellipsoidal",
                              "Conical", "Spherical segment", "Torispherical DIN 28011",
                              "Torispherical DIN 28013", "ASME flanged and dished",
                              "Torispherical (f, k)"},
                .table = "Table",
                .points = "Number of points",
                .spacing = "Spacing",
                .spacingEqual = "Equal steps of level",
                .spacingBends = "Closer where the curve bends",
                .spacingList = "Levels typed below",
                .levels = "Levels",
                .levelsHint = "from the vessel's bottom, separated by ; or spaces",
                .spanLow = "Span: 0 % level",
                .spanHigh = "100 % level",
                .vesselBottom = "the vessel's bottom",
                .vesselTop = "the vessel's top",
                .volumeBasis = "Volume %",
                .basisSpan = "of the span",
                .basisVessel = "of the whole vessel",
                .unit = "Length unit",
                .noUnit = "(not named)",
                .totalVolume = "Total volume",
                .worstError = "Worst interpolation error: %1 points at level %2",
                .equal21Error = "21 equal points: %1 points",
                .levelAtPercent = "Level at volume %",
                .volumeAtLevel = "Volume at level",
                .levelOutside = "The level lies outside the vessel, whose levels run from 0 to %1.",
                .percentOutside =
                    "The vessel holds no such share: on this table's basis it runs from %1 % to "
                    "%2 %.",
                .shapeChanges = "Shape changes at",
                .notANumber = "%1: %2.",
                .copy = "&Copy",
                .exportCsv = "&Export table (CSV)…",
                .exportReport = "Export &report (PDF)…",
                .close = "Close",
                .chartLevel = "Level, % of the span",
                .chartVolume = "Volume %",
                .chartCurve = "Exact curve",
                .chartPoints = "Table points",
                .chartDifference = "Straight lines − exact, points",
                .span = "Span",
                .spanRange = "%1 to %2",
                .stillNeeded = "Still needed: %1.",
            },
        .transmitter =
            {
                .vesselTab = "Vessel and table",
                .tab = "Transmitter",
                .principle = "Measures",
                .principles = {"Level", "Distance (radar, guided wave, ultrasonic)",
                               "Pressure (hydrostatic, differential pressure)"},
                .reference = "Reference point height",
                .blocking = "Blocking distance",
                .density = "Product density",
                .densityUnit = "Density unit",
                .gravity = "Gravity, m/s²",
                .gravityHint = "9.80665 (standard)",
                .transmitterHeight = "Transmitter height",
                .highTap = "High-side tap height",
                .highLine = "High-side line",
                .highLines = {"Impulse line (product)", "Seal (fill fluid)"},
                .lowSide = "Low side",
                .lowSides = {"Open to the air", "Dry leg", "Wet leg", "Seal"},
                .lowTap = "Low-side tap height",
                .legDensity = "Wet leg liquid density",
                .fillDensity = "Seal fill-fluid density",
                .pressureUnit = "Pressure unit",
                .levelAxis = "Level axis",
                .levelAxes = {"% of the span", "Level in the length unit",
                              "Distance from the reference point"},
                .contentAxis = "Content axis",
                .contentPercent = "% of the span",
                .decimals = "Decimals accepted",
                .decimalsAll = "all",
                .heightsNote = "Heights from the vessel's lowest point, in the length unit.",
                .setUp = "Transmitter set-up",
                .emptyDistance = "Empty distance E",
                .fullSpan = "Full span F",
                .blockingMargin = "Margin to the blocking distance",
                .lowerRange = "Lower range value (LRV)",
                .upperRange = "Upper range value (URV)",
                .warning = "Warning: %1",
                .belowHighTap = "the span's 0 % level lies below the high-side tap, so the "
                                "transmitter cannot see the bottom of the span.",
                .insideBlocking = "the span's 100 % level lies closer to the reference point "
                                  "than the blocking distance: the instrument cannot measure it.",
                .referenceBelowTop = "the reference point lies below the span's 100 % level.",
                .roundedRowsMeet = "rows %1 and %2 are equal in the decimals the instrument "
                                   "accepts: allow more decimals or take fewer points.",
                .needsUnit = "Pressures, volumes in units and masses need the length unit "
                             "named.",
                .needsDensity = "Still needed: the product's density.",
                .needsReference = "Still needed: the reference point's height.",
                .needsLowTap = "Still needed: the low-side tap's height.",
                .needsLegDensity = "Still needed: the wet leg's liquid density.",
                .needsFillDensity = "Still needed: the seal's fill-fluid density.",
                .aboveZero = "%1 must be above 0.",
                .distanceColumn = "Distance",
                .pressureColumn = "Pressure",
                .contentColumn = "Content",
            },
        .tankChart =
            {
                .menuItem = "&Tank chart…",
                .button = "&Tank chart…",
                .caption = "Tank chart",
                .unit = "Length unit",
                .step = "Level step",
                .stepHint = "in the length unit: 0.01, 1, 1/8",
                .inverse = "Level at every step of volume (for filling to a target)",
                .volumeStep = "Volume step",
                .volumeUnit = "Volume unit",
                .cubed = "length unit cubed",
                .density = "Density, kg/m³ (adds the mass)",
                .massUnit = "Mass unit",
                .summary = "Full level %1, full volume %2; %3 rows.",
                .copy = "&Copy",
                .exportCsv = "Export C&SV…",
                .exportPdf = "Export &PDF…",
                .close = "Close",
                .exportCsvCaption = "Export tank chart (CSV)",
                .exportPdfCaption = "Export tank chart (PDF)",
                .level = "Level",
                .volume = "Volume",
                .mass = "Mass",
                .units = "Columns: %1",
                .stepFoot = "Step %1",
                .noVessel = "No tank chart: %1",
                .needsUnit = "A volume or mass in units needs the length unit named.",
                .stepNotPositive = "The step must be a number greater than 0, such as 0.01 or 1/8.",
                .tooManyRows = "A step this small makes %1 rows; a chart holds at most %2.",
                .densityNotPositive = "The density must be a number greater than 0.",
                .fileSubject = "tank chart",
            },
        .calibration =
            {
                .menuItem = "&Measured calibration…",
                .caption = "Measured calibration",
                .vessel = "Vessel (where a fit starts from)",
                .file = "Measured pairs",
                .open = "&Open…",
                .openCaption = "Open measured pairs (CSV)",
                .openFilter = "CSV files (*.csv *.txt);;All files (*)",
                .noFile = "(no file chosen)",
                .increments = "The volumes are each metering's increment",
                .fit = "Fit the vessel's dimensions and the level's zero to the pairs",
                .columns = {"Row", "Level", "Volume", "Residual", "Look at"},
                .flags = {"level falls back", "volume falls back", "beyond 3 standard deviations"},
                .quantities = {"Diameter", "Straight part", "Head depth",
                               "Zero offset (true level = reading + offset)"},
                .estimate = "%1: %2 ± %3",
                .residualSd = "Residual standard deviation: %1",
                .from = "Device table from",
                .fromFit = "the fitted vessel",
                .fromMeasured = "the measured pairs",
                .deviceTable = "&Device table…",
                .close = "Close",
                .fittedName = "Fitted vessel",
                .measuredName = "Measured pairs",
                .cannotRead = "Cannot read the file %1.",
            },
        .exports =
            {
                .digitsMenu = "D&igits",
                .digits = "Digits:",
                .digitsShown = "as shown",
                .digitsEvery = "every digit",
                .verdict = "Verdict",
                .largest = "Largest difference",
                .transmitter = "Interpolation error",
                .note = "Note",
                .noVessel = "No exact table",
                .exactColumn = "Exact %",
                .differenceColumn = "Difference",
            },
        .report =
            {
                .checkedBy = "Checked by",
                .signature = "Signature",
                .signedOn = "Date",
                .unit = "Length unit",
                .exactTable = "Add the vessel's exact table (21 equal points)",
                .agrees = "The vessel's true filling curve agrees with this table within 0.1 "
                          "point (largest difference %1 points at %2).",
                .minor = "The vessel's true filling curve differs by up to %1 points at %2, "
                         "within 1 point.",
                .differs = "The vessel's true filling curve differs by up to %1 points at %2: "
                           "use an exact table for the transmitter",
                .exactTitle = "The vessel's exact table: 21 equal steps of level",
                .sentTo = "The report was sent to the printer %1.",
                .pageOf = "page %1 of %2",
            },
    },
    {
        .file = "檔案 &F",
        .print = "列印 &P",
        .exit = "離開 &X",
        .set = "設定 &S",
        .language = "語言 &L",
        .selectLanguage = "English",
        .help = "說明 &H",
        .about = "關於",
        .tankSelect = "桶槽選擇",
        .caption = "Kestrom科技股份有限公司",
        .shapeList = "C_TANK.TXT",
        .exitQuestion = "確定要離開本系統嗎?",
        .printQuestion = "確定要列印嗎?",
        .warningCaption = "警告訊息",
        .invalidSetting = "請輸入有效數據!!",
        .errorCaption = "錯誤訊息",
        .quitWithoutSaving = "無法儲存輸入資料。是否不儲存就離開?選「否」則保留視窗。",
        .settingsNotKept = "無法保存您的設定:%1 不是一般檔案。程式將使用預設值繼續。",
        .noVesselReasons =
            {"%1 必須是大於 0 的數。", "%1 必須是 0 或大於 0 的數。",
             "Height1 與 Height2 不能同時為 0。", "Height2(碟形底的深度)不能大於 Diameter 的一半。",
             "Height2(淺側的槽壁)不能高於 Height1(深側的槽壁)。",
             "沒有第 %1 種形狀:形狀編號為 1 至 11。", "尺寸太大或太小,無法計算此容器的容積。",
             "直徑必須是正數。", "%1必須是 0 或正數。", "%1封頭的深度必須是 0(平板)或正數。",
             "球冠形封頭的深度不能大於直徑的一半。", "碟形封頭的碟半徑與轉角半徑係數必須是數字。",
             "碟形封頭的轉角半徑必須大於 0 且小於直徑的一半(0 < k < 0.5)。",
             "碟形封頭的碟半徑至少須為直徑的一半(f >= 0.5)。", "兩端平板的%1需要大於 0 的%2。",
             "不明的封頭種類。", "凹底的深度不能大於直筒高度。", "只有立式槽的底封頭可以是凹底。",
             nullptr},
        .qtTranslations = "qtbase_zh_TW",
        .table = "表格 &T",
        .copyTable = "複製表格 &C",
        .exportCsv = "匯出表格 (CSV)… &E",
        .exportPdf = "匯出報告 (PDF)… &R",
        .printReport = "列印報告… &P",
        .deviceTable = "傳送器表格… &D",
        .exportCsvCaption = "匯出表格 (CSV)",
        .exportPdfCaption = "匯出報告 (PDF)",
        .csvFilter = "CSV 檔案 (*.csv)",
        .pdfFilter = "PDF 檔案 (*.pdf)",
        .reportTitle = "液位傳送器調校報告",
        .tagNumber = "位號",
        .vessel = "槽體 / 用途",
        .location = "位置",
        .instrument = "儀表",
        .preparedBy = "製表人",
        .date = "日期",
        .shape = "桶槽形狀",
        .dimensions = "尺寸",
        .volume = "容積 V",
        .produced = "%1 版本 %2,製表日期 %3",
        .columns = {"點", "液位 %", "液位", "容積 %", "容積"},
        .check =
            {
                .menuItem = "與精確幾何比對… &G",
                .caption = "與精確幾何比對",
                .columns = {"點", "液位", "設定點 %", "精確 %", "差異"},
                .largest = "最大差異:%1 點,位於 %2",
                .agrees = "真實容積表與設定點相符,差異在 0.1 點以內。",
                .minor = "真實容積表與設定點最多相差 %1 點,在 1 點以內。",
                .differs = "真實容積表與設定點最多相差 %1 點:傳送器請改用精確容積表。",
                .transmitter = "傳送器以直線連接 21 點時,與真實曲線最多相差 %1 點 (液位 %2)。",
                .notes = "備註:",
                .noNotes = "備註:無。",
                .noVessel = "無精確容積表:%1",
                .notRising = "表格在第 %1 點沒有上升 (%3 之後為 %2):傳送器會拒收此表。",
                .lastNot100 = "最後一點為 %1,不是 100:傳送器要求該點為滿槽。",
                .bottomNeverMet =
                    "%1:沒有任何點落在%2內,公式的區段判斷永遠不成立,表格在第 1 點由 0 跳到 %3 %。",
                .straightNeverMet = "%1:每一點都按%2區段計算,沒有任何點在其上方,第 20 點為 %3 %。",
                .levelsFall = "液位逐點下降 (滿液位高度為負值):傳送器需要逐點上升的液位。",
                .height1Negative = "Height1 為負值",
                .height2Negative = "Height2 為負值",
                .height2AboveHeight1 = "Height2 大於 Height1",
                .bottoms = {"斜底", "料斗", "錐底", "碟形底"},
                .copy = "複製 &C",
                .exportCsv = "匯出 CSV… &S",
                .close = "關閉",
                .exportCsvCaption = "匯出比對 (CSV)",
                .csvFilter = "CSV 檔案 (*.csv)",
                .setPoints = "設定點",
                .exact = "精確",
                .difference = "差異 (點)",
                .levelAxis = "液位,滿液位的 %",
                .makeExactTable = "製作精確表格… &E",
                .fileSubject = "比對",
            },
        .device =
            {
                .caption = "傳送器表格",
                .vessel = "槽體",
                .fromBoxes = "%1,尺寸取自輸入框",
                .lyingDrum = "臥式圓筒槽",
                .standingVessel = "立式槽",
                .diameter = "直徑",
                .straightLength = "直筒長度",
                .straightHeight = "直筒高度",
                .leftHead = "左封頭",
                .rightHead = "右封頭",
                .bottomHead = "底封頭",
                .topHead = "頂封頭",
                .depth = "深度",
                .dishRadius = "球面半徑 f × D",
                .knuckleRadius = "轉角半徑 k × D",
                .ofHead = "%2 %1",
                .concave = "凹底 (向上凸入槽內;液位由筒壁底緣量起)",
                .headKinds = {"平板", "半球形", "2:1 半橢圓形", "橢圓形", "錐形", "球冠形",
                              "碟形 DIN 28011", "碟形 DIN 28013", "ASME 碟形", "碟形 (f, k)"},
                .table = "表格",
                .points = "點數",
                .spacing = "點距",
                .spacingEqual = "等液位間距",
                .spacingBends = "曲線彎曲處較密",
                .spacingList = "自訂液位",
                .levels = "液位",
                .levelsHint = "由槽底量起,以 ; 或空格分隔",
                .spanLow = "量程 0 % 液位",
                .spanHigh = "100 % 液位",
                .vesselBottom = "槽底",
                .vesselTop = "槽頂",
                .volumeBasis = "容積 %",
                .basisSpan = "佔量程",
                .basisVessel = "佔整槽",
                .unit = "長度單位",
                .noUnit = "(未指定)",
                .totalVolume = "總容積",
                .worstError = "最大內插誤差:%1 個百分點,位於液位 %2",
                .equal21Error = "21 等距點:%1 個百分點",
                .levelAtPercent = "容積 % 對應液位",
                .volumeAtLevel = "液位對應容積",
                .levelOutside = "此液位在槽外,槽的液位範圍為 0 至 %1。",
                .percentOutside = "槽內沒有此容積比例:依本表基準,其範圍為 %1 % 至 %2 %。",
                .shapeChanges = "形狀變化液位",
                .notANumber = "%1:%2。",
                .copy = "複製 &C",
                .exportCsv = "匯出表格 (CSV)… &E",
                .exportReport = "匯出報告 (PDF)… &R",
                .close = "關閉",
                .chartLevel = "液位,量程 %",
                .chartVolume = "容積 %",
                .chartCurve = "精確曲線",
                .chartPoints = "表格點",
                .chartDifference = "直線 − 精確,百分點",
                .span = "量程",
                .spanRange = "%1 至 %2",
                .refusePointCount = "傳送器表格可容納 2 至 32 點,而非 %1 點。",
                .refuseTooFew = "%1 點不足以容納量程兩端及 %2 個形狀變化液位:至少需要 %3 點。",
                .refuseEmptyList = "液位清單是空的:請至少輸入一個液位。",
                .refuseListNotRising =
                    "液位必須逐點上升:第 %1 個液位 (%2) 未高於第 %3 個液位 (%4)。",
                .refuseListOutside = "第 %1 個液位 (%2) 超出量程,量程為 %3 至 %4。",
                .refuseSpanOrder = "量程的 0 % 液位 (%1) 必須低於 100 % 液位 (%2)。",
                .refuseSpanOutside = "量程 %1 至 %2 必須在槽內,即 0 至 %3。",
                .refuseNoVolume = "量程內沒有容積:無法製作表格。",
                .refuseSpanTooNarrow = "量程 %1 至 %2 太窄,容不下 %3 個互不相同的液位與容積。",
                .refuseRoundedRowsMeet =
                    "取 %1 位小數時,自訂液位的第 %2 與第 %3 列變得相同:請輸入相距較遠的液位。",
                .stillNeeded = "尚需輸入:%1。",
                .listJoin = "、",
            },
        .transmitter =
            {
                .vesselTab = "槽體與表格",
                .tab = "傳送器",
                .principle = "量測方式",
                .principles = {"液位", "距離 (雷達、導波雷達、超音波)", "壓力 (靜壓、差壓)"},
                .reference = "基準點高度",
                .blocking = "盲區距離",
                .density = "液體密度",
                .densityUnit = "密度單位",
                .gravity = "重力加速度,m/s²",
                .gravityHint = "9.80665 (標準)",
                .transmitterHeight = "傳送器高度",
                .highTap = "高壓側取壓口高度",
                .highLine = "高壓側管路",
                .highLines = {"導壓管 (液體)", "隔膜密封 (填充液)"},
                .lowSide = "低壓側",
                .lowSides = {"通大氣", "乾腿", "濕腿", "隔膜密封"},
                .lowTap = "低壓側取壓口高度",
                .legDensity = "濕腿液體密度",
                .fillDensity = "密封填充液密度",
                .pressureUnit = "壓力單位",
                .levelAxis = "液位軸",
                .levelAxes = {"量程 %", "液位 (長度單位)", "至基準點的距離"},
                .contentAxis = "容量軸",
                .contentPercent = "量程 %",
                .decimals = "可接受小數位數",
                .decimalsAll = "全部",
                .heightsNote = "高度由槽的最低點量起,使用長度單位。",
                .setUp = "傳送器設定",
                .emptyDistance = "空槽距離 E",
                .fullSpan = "滿量程 F",
                .blockingMargin = "與盲區的餘裕",
                .lowerRange = "量程下限值 (LRV)",
                .upperRange = "量程上限值 (URV)",
                .warning = "警告:%1",
                .belowHighTap = "量程的 0 % 液位低於高壓側取壓口,傳送器看不到量程底部。",
                .insideBlocking = "量程的 100 % 液位比盲區距離更接近基準點:儀表無法量測。",
                .referenceBelowTop = "基準點低於量程的 100 % 液位。",
                .roundedRowsMeet =
                    "在儀表可接受的小數位數下,第 %1 與第 %2 列相同:請增加小數位數或減少點數。",
                .needsUnit = "壓力、以單位表示的容積及質量都需要指定長度單位。",
                .needsDensity = "尚需輸入:液體密度。",
                .needsReference = "尚需輸入:基準點高度。",
                .needsLowTap = "尚需輸入:低壓側取壓口高度。",
                .needsLegDensity = "尚需輸入:濕腿液體密度。",
                .needsFillDensity = "尚需輸入:密封填充液密度。",
                .aboveZero = "%1 必須大於 0。",
                .distanceColumn = "距離",
                .pressureColumn = "壓力",
                .contentColumn = "容量",
            },
        .tankChart =
            {
                .menuItem = "容積對照表… &T",
                .button = "容積對照表… &T",
                .caption = "容積對照表",
                .unit = "長度單位",
                .step = "液位間距",
                .stepHint = "以長度單位表示:0.01、1、1/8",
                .inverse = "每一容積間距的液位 (用於灌裝至目標量)",
                .volumeStep = "容積間距",
                .volumeUnit = "容積單位",
                .cubed = "長度單位的立方",
                .density = "密度,kg/m³ (加上質量)",
                .massUnit = "質量單位",
                .summary = "滿液位 %1,滿容積 %2;共 %3 列。",
                .copy = "複製 &C",
                .exportCsv = "匯出 CSV… &S",
                .exportPdf = "匯出 PDF… &P",
                .close = "關閉",
                .exportCsvCaption = "匯出容積對照表 (CSV)",
                .exportPdfCaption = "匯出容積對照表 (PDF)",
                .level = "液位",
                .volume = "容積",
                .mass = "質量",
                .units = "欄位:%1",
                .stepFoot = "間距 %1",
                .noVessel = "無法製作容積對照表:%1",
                .needsUnit = "以單位表示的容積或質量需要指定長度單位。",
                .stepNotPositive = "間距必須是大於 0 的數,例如 0.01 或 1/8。",
                .tooManyRows = "間距這麼小會產生 %1 列;對照表最多 %2 列。",
                .densityNotPositive = "密度必須是大於 0 的數。",
                .fileSubject = "容積對照表",
            },
        .calibration =
            {
                .menuItem = "實測校正… &M",
                .caption = "實測校正",
                .vessel = "槽體 (擬合的起始值)",
                .file = "實測數據",
                .open = "開啟… &O",
                .openCaption = "開啟實測數據 (CSV)",
                .openFilter = "CSV 檔案 (*.csv *.txt);;所有檔案 (*)",
                .noFile = "(尚未選擇檔案)",
                .increments = "容積為每次計量的增量",
                .fit = "以實測數據擬合槽體尺寸與液位零點",
                .columns = {"列", "液位", "容積", "殘差", "需檢查"},
                .flags = {"液位回落", "容積回落", "超出 3 個標準差"},
                .quantities = {"直徑", "直筒部分", "封頭深度", "零點偏移 (實際液位 = 讀數 + 偏移)"},
                .estimate = "%1:%2 ± %3",
                .residualSd = "殘差標準差:%1",
                .from = "傳送器表格依據",
                .fromFit = "擬合後的槽體",
                .fromMeasured = "實測數據",
                .deviceTable = "傳送器表格… &D",
                .close = "關閉",
                .fittedName = "擬合後的槽體",
                .measuredName = "實測數據",
                .cannotRead = "無法讀取檔案 %1。",
                .refusals = {"無法讀取檔案:記憶體不足。", "檔案不是可讀取的 CSV。",
                             "檔案中沒有任何列。",
                             "第 %row 列第 %column 欄:「%text」不是長度單位。",
                             "第 %row 列第 %column 欄:「%text」不是容積單位。",
                             "檔案標明了單位:必須指定槽體的長度單位才能讀取。",
                             "第 %row 列只有 %count 個欄位:每組數據需要液位與容積。",
                             "第 %row 列第 %column 欄:「%text」不是數字。",
                             "檔案只有 %count 組數據;至少需要 %needed 組。",
                             "起始槽體無法成立:%text",
                             "%count 組數據無法擬合 %needed 個量:至少需要 %needed+1 組。",
                             "找不到擬合結果。", "找不到擬合結果:擬合出的尺寸無法構成槽體。",
                             "第 %row 列:液位沒有高於前一列。", "第 %row 列:容積低於前一列。",
                             "第 %row 列:容積低於 0。", "數據沒有從液位 0 以上上升的曲線。"},
            },
        .exports =
            {
                .digitsMenu = "位數 &I",
                .digits = "位數:",
                .digitsShown = "依顯示",
                .digitsEvery = "全部位數",
                .verdict = "結論",
                .largest = "最大差異",
                .transmitter = "內插誤差",
                .note = "備註",
                .noVessel = "無精確容積表",
                .exactColumn = "精確 %",
                .differenceColumn = "差異",
            },
        .report =
            {
                .checkedBy = "審核人",
                .signature = "簽名",
                .signedOn = "日期",
                .unit = "長度單位",
                .exactTable = "附加槽體的精確容積表 (21 等距點)",
                .agrees =
                    "槽體的真實容積曲線與本表相符,差異在 0.1 點以內 (最大差異 %1 點,位於 %2)。",
                .minor = "槽體的真實容積曲線與本表最多相差 %1 點,位於 %2,在 1 點以內。",
                .differs =
                    "槽體的真實容積曲線與本表最多相差 %1 點,位於 %2:傳送器請改用精確容積表。",
                .exactTitle = "槽體的精確容積表:21 個等液位間距",
                .sentTo = "報告已送至印表機 %1。",
                .pageOf = "第 %1 頁,共 %2 頁",
            },
    },
};

// The texts of the language the flag selects.
// Every kind of head has its name in both languages: a kind added to the table of kinds
// without its texts does not compile.
constexpr bool EveryHeadKindNamed() {
    for (const InterfaceTexts& texts : kTexts) {
        for (const char* name : texts.device.headKinds) {
            if (name == nullptr) return false;
        }
    }
    return true;
}
static_assert(EveryHeadKindNamed(), "a head kind without its name");
// Every refusal of measured pairs has its Chinese sentence.
constexpr bool EveryCalibrationRefusalWorded() {
    for (const char* sentence : kTexts[1].calibration.refusals) {
        if (sentence == nullptr) return false;
    }
    return true;
}
static_assert(EveryCalibrationRefusalWorded(), "a calibration refusal without its Chinese words");

inline const InterfaceTexts& Texts(bool chinese) { return kTexts[chinese ? 1 : 0]; }
// The texts of the interface language in use (ChineseMode).
inline const InterfaceTexts& Texts() { return Texts(store::ChineseMode); }

// The set-point table's column names in the interface's language.
inline tableout::Header ColumnHeader(bool chinese) {
    tableout::Header header;
    for (std::size_t c = 0; c < header.size(); ++c) header[c] = Texts(chinese).columns[c];
    return header;
}

}  // namespace ui
