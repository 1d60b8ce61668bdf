// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the Table menu, its dialogs and the commissioning report, one row per
// interface language.
#include <array>

namespace ui {

struct TableTexts {
    const char* table;
    const char* copyTable;
    const char* exportCsv;
    const char* exportPdf;
    const char* printReport;
    const char* exportCsvCaption;  // captions of the save dialogs
    const char* exportPdfCaption;
    const char* csvFilter;
    const char* pdfFilter;
    const char* reportForm;  // caption of the form and title of the page
    const char* tagNumber;
    const char* vessel;
    const char* location;
    const char* instrument;
    const char* preparedBy;
    const char* date;
    const char* shape;
    const char* dimensions;
    const char* volume;
    const char* produced;  // the foot: program, version, date
};

inline constexpr TableTexts kEnglishTableTexts{"&Table",
                                               "&Copy table",
                                               "&Export table (CSV)…",
                                               "Export &report (PDF)…",
                                               "&Print report…",
                                               "Export table (CSV)",
                                               "Export report (PDF)",
                                               "CSV files (*.csv)",
                                               "PDF files (*.pdf)",
                                               "Level transmitter commissioning report",
                                               "Tag number",
                                               "Vessel / service",
                                               "Location",
                                               "Instrument",
                                               "Prepared by",
                                               "Date",
                                               "Shape",
                                               "Dimensions",
                                               "Volume V",
                                               "%1 version %2, produced %3"};

inline constexpr TableTexts kChineseTableTexts{"表格 &T",
                                               "複製表格 &C",
                                               "匯出表格 (CSV)… &E",
                                               "匯出報告 (PDF)… &R",
                                               "列印報告… &P",
                                               "匯出表格 (CSV)",
                                               "匯出報告 (PDF)",
                                               "CSV 檔案 (*.csv)",
                                               "PDF 檔案 (*.pdf)",
                                               "液位傳送器調校報告",
                                               "位號",
                                               "槽體 / 用途",
                                               "位置",
                                               "儀表",
                                               "製表人",
                                               "日期",
                                               "桶槽形狀",
                                               "尺寸",
                                               "容積 V",
                                               "%1 版本 %2,製表日期 %3"};

// The table's column names in the Chinese interface; the English ones are those of
// the companion's exports.
inline constexpr std::array<const char*, 5> kChineseColumns{"點", "液位 %", "液位", "容積 %",
                                                            "容積"};

inline const TableTexts& TableTextsFor(bool chinese) {
    return chinese ? kChineseTableTexts : kEnglishTableTexts;
}

}  // namespace ui
