// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface texts of both languages: one row per language, indexed by the language
// flag (0 English, 1 Traditional Chinese). A new menu item or dialog adds its field here
// and one entry per language.
#include <array>

#include "store/statefiles.h"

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
            },
    },
};

// The texts of the language the flag selects.
inline const InterfaceTexts& Texts(bool chinese) { return kTexts[chinese ? 1 : 0]; }
// The texts of the interface language in use (ChineseMode).
inline const InterfaceTexts& Texts() { return Texts(store::ChineseMode); }

}  // namespace ui
