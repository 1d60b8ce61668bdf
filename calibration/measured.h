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

// Why a file gives no pairs, in English, naming the row and column where one is concerned.
struct ReadRefusal {
    std::string message;
    int row = 0;
};

std::variant<Measured, ReadRefusal> ReadMeasured(std::string_view bytes,
                                                 const ReadOptions& options);

}  // namespace calibration
