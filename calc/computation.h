// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One whole computation from the four box texts: the conversion of the boxes, the
// shape's table or its arithmetic fault, and the volume text. Everything that needs a
// set-point table (the companion, exports, checks, tests, fuzzers, benchmarks) asks
// for it here; the window's own handler runs the same steps one by one, with the
// chart and the boxes between them.
#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"
#include "calc/setpoints.h"

namespace calc {

inline constexpr int kPoints = kSteps + 1;  // point 0 and the twenty steps

// A computed table. Point 0 is the zero point (level 0, 0 %); point i (1 to 20) is
// step i at its stored level with its stored percentage.
struct TableResult {
    int shape = 0;
    std::array<std::string, 4> texts;  // the box texts as typed
    Dimensions dimensions;             // the four boxes converted to single
    float volume = 0.0f;               // V
    float fullHeight = 0.0f;           // Hfull
    std::array<float, kPoints> level{};
    std::array<float, kPoints> percent{};
    std::string volumeText;  // "Volume=" + V with the shape's pattern
};

// An arithmetic fault in the shape's formulas (the window's invalid-setting box).
struct Fault {};

// A box text that is no number, or a dimension beyond the single range: the error the
// window's error box shows, with its kind (NotANumber or Overflow).
struct ConversionError {
    ostrelix::ErrorKind kind;
    std::string text;
};

using Computation = std::variant<TableResult, Fault, ConversionError>;

// shape must be 1 to kShapeCount.
Computation Compute(int shape, const std::array<std::string_view, 4>& texts,
                    std::string_view decimalSeparator);

}  // namespace calc
