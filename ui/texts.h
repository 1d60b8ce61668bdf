// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface texts of both languages: one row per language, indexed by the language
// flag (0 English, 1 Traditional Chinese). A new menu item or dialog adds its field here
// and one entry per language.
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
    },
};

// The texts of the language the flag selects.
inline const InterfaceTexts& Texts(bool chinese) { return kTexts[chinese ? 1 : 0]; }
// The texts of the interface language in use (ChineseMode).
inline const InterfaceTexts& Texts() { return Texts(store::ChineseMode); }

}  // namespace ui
