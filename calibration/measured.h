// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pairs of level and volume measured on a real tank (a calibration certificate, or the
// readings of a metered filling), read from a CSV file: comma, semicolon or tab between
// the fields; "." or "," in the numbers; a header row or none; the volume cumulative or as
// the increments of each metering; the units named in the header's brackets ("Level (mm)",
// "Volume (L)") or given. A cell that is no number, or fewer than three pairs, is refused
// in words naming the row; nothing is dropped silently.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geom/units.h"

namespace calibration {

struct Pair {
    double level = 0;   // in the vessel's length unit
    double volume = 0;  // in the vessel's length unit cubed
    int row = 0;        // the file's row (from 1) it was read from
};

struct ReadOptions {
    // The volume column holds each metering's increment, summed into the volume.
    bool increments = false;
    // The units of the file's columns where its header names none: a length unit, and a
    // volume unit (ContentUnit::Percent: the length unit cubed).
    std::optional<geom::Unit> levelUnit;
    std::optional<geom::ContentUnit> volumeUnit;
    // The vessel's length unit, into which the pairs are converted (None: no conversion,
    // which needs the file to name no other unit).
    geom::Unit unit = geom::Unit::None;
};

struct Measured {
    std::vector<Pair> pairs;
    char fieldSeparator = ',';
    char decimalSeparator = '.';
    bool header = false;
};

// The least pairs a file must hold.
inline constexpr int kMinPairs = 3;

// Why pairs cannot be read, fitted or joined, as a kind with what it concerns, so that
// every interface can word it in its own language; `message` is the English sentence.
enum class Problem {
    OutOfMemory,
    NotCsv,  // text: the CSV reader's words
    NoRows,
    NotALengthUnit,       // row, column, text: the header's unit
    NotAVolumeUnit,       // row, column, text
    UnitsNeedVesselUnit,  // the file names units, the vessel none
    TooFewFields,         // row, count: its fields
    NotANumber,           // row, column, text: the cell
    TooFewPairs,          // count: the pairs read; needed
    StartNoVessel,        // text: why the starting vessel is none
    TooFewPairsToFit,     // count: the pairs; needed: the quantities
    NoFit,                // text: the solver's words
    FoundNoVessel,
    LevelNotRising,   // row
    VolumeFalls,      // row
    VolumeBelowZero,  // row
    NoRisingCurve,
};
inline constexpr int kProblems = static_cast<int>(Problem::NoRisingCurve) + 1;

struct Refusal {
    Problem problem = Problem::NoRows;
    int row = 0;
    int column = 0;
    int count = 0;
    int needed = 0;
    std::string text{};
    std::string message{};  // in English
};
using ReadRefusal = Refusal;

// A sentence with the refusal's figures put in for "%row", "%column", "%text", "%count" and
// "%needed": the English sentences below and the interface's own use it alike.
std::string Worded(std::string_view pattern, const Refusal& refusal);

// The refusal with its English sentence put in `message`.
Refusal Refuse(Refusal refusal);

std::variant<Measured, Refusal> ReadMeasured(std::string_view bytes, const ReadOptions& options);

}  // namespace calibration
