// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface texts of both languages: one row per language, indexed by the language
// flag (0 English, 1 Traditional Chinese). A new menu item or dialog adds its field here
// and one entry per language.
#include <array>

#include "store/statefiles.h"

namespace ui {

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
    },
};

// The texts of the language the flag selects.
inline const InterfaceTexts& Texts(bool chinese) { return kTexts[chinese ? 1 : 0]; }
// The texts of the interface language in use (ChineseMode).
inline const InterfaceTexts& Texts() { return Texts(store::ChineseMode); }

}  // namespace ui
