// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the transmitter table's dialog, its chart and its report section: one
// row per interface language, indexed by the language flag (0 English, 1 Traditional
// Chinese). "%1", "%2", ... are filled in with numbers and names.
#include <array>

namespace ui {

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
    // The head kinds in the order of geom::HeadKind.
    std::array<const char*, 10> headKinds;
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
};

inline constexpr DeviceTexts kDeviceTexts[2] = {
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
        .headKinds = {"Flat", "Hemispherical", "2:1 semi-ellipsoidal", "Ellipsoidal", "Conical",
                      "Spherical segment", "Torispherical DIN 28011", "Torispherical DIN 28013",
                      "ASME flanged and dished", "Torispherical (f, k)"},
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
    },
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
    },
};

inline const DeviceTexts& DeviceTextsFor(bool chinese) { return kDeviceTexts[chinese ? 1 : 0]; }

// Why no table can be made, in Chinese; the English sentences are the table's own
// (geom::RefusalText). The numbers are those of geom::TableRefusal.
struct RefusalTexts {
    const char* pointCount;  // %1 count
    const char* tooFew;      // %1 count, %2 shape changes, %3 needed
    const char* emptyList;
    const char* listNotRising;  // %1 index, %2 value, %3 index before, %4 value before
    const char* listOutside;    // %1 index, %2 value, %3 low, %4 high
    const char* spanOrder;      // %1 low, %2 high
    const char* spanOutside;    // %1 low, %2 high, %3 height
    const char* noVolume;
};

inline constexpr RefusalTexts kChineseRefusals{
    .pointCount = "傳送器表格可容納 2 至 32 點,而非 %1 點。",
    .tooFew = "%1 點不足以容納量程兩端及 %2 個形狀變化液位:至少需要 %3 點。",
    .emptyList = "液位清單是空的:請至少輸入一個液位。",
    .listNotRising = "液位必須逐點上升:第 %1 個液位 (%2) 未高於第 %3 個液位 (%4)。",
    .listOutside = "第 %1 個液位 (%2) 超出量程,量程為 %3 至 %4。",
    .spanOrder = "量程的 0 % 液位 (%1) 必須低於 100 % 液位 (%2)。",
    .spanOutside = "量程 %1 至 %2 必須在槽內,即 0 至 %3。",
    .noVolume = "量程內沒有容積:無法製作表格。",
};

}  // namespace ui
