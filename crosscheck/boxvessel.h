// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The true vessel behind the texts of the window's boxes: what the window, the check,
// the device dialog and the companion read when they set a shape beside its exact
// geometry.
#include <array>
#include <string_view>

#include "geom/vessel.h"

namespace crosscheck {

// A typed dimension, read in extended precision, as the exact geometry computes with it:
// a value beyond the range of a double throws ostrelix::Error "Floating point overflow";
// one too small for a double keeps its sign as the smallest double, which the geometry
// refuses as too small (or, as a head's depth, reads as a flat end), never a 0 taken for
// a text that is no positive number.
double ExactDimension(long double value);

// The true vessel of one of the eleven shapes from the texts of its four boxes, read as
// the window reads them (decimalSeparator, the program's number syntax) but kept in
// double precision: an exact table keeps what was typed, where the set-point table
// rounds it to single. The boxes the shape hides are not read. Throws ostrelix::Error
// for a text that is no number, or a number beyond the range of a double.
geom::Built ShapeVessel(int shape, const std::array<std::string_view, 4>& texts,
                        std::string_view decimalSeparator);

}  // namespace crosscheck
