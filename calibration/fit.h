// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What measured pairs say of a vessel: each pair's residual against the vessel's exact
// curve and what a technician must look at (a level or volume that falls back, a residual
// beyond three standard deviations of the others); the vessel's dimensions fitted to the
// pairs by nonlinear least squares (GSL), each with its standard error, and the level
// reading's zero offset; and the pairs themselves as a vessel, joined by a monotone
// interpolation (GSL's Steffen), for a transmitter's table.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "calibration/measured.h"
#include "geom/vessel.h"

namespace calibration {

enum class Flag {
    LevelFalls,   // the level is not above the pair before it
    VolumeFalls,  // the volume is below the pair before it
    Outlier,      // the residual lies beyond three standard deviations of the residuals
                  // (estimated robustly, from their median absolute deviation)
};
// "levelFalls", "volumeFalls", "outlier".
const char* FlagWord(Flag flag);

struct CheckedPairs {
    std::vector<double> residuals;  // measured minus the vessel's volume; empty without a vessel
    std::vector<std::vector<Flag>> flags;
    double residualStandardDeviation = 0;
};

// The pairs beside `vessel` (none: only their order is checked), each level read as
// level + zeroOffset.
CheckedPairs CheckPairs(const std::vector<Pair>& pairs, const geom::Vessel* vessel,
                        double zeroOffset = 0);

// The quantities a fit finds.
enum class FitQuantity { Diameter, Length, Depth, ZeroOffset };
// "diameter", "length", "depth", "zeroOffset".
const char* QuantityWord(FitQuantity quantity);

struct Estimate {
    FitQuantity quantity;
    double value = 0;
    double standardError = 0;
};

struct Fit {
    geom::VesselDescription vessel;  // the guess with the fitted dimensions
    double zeroOffset = 0;           // true level = reading + zeroOffset
    std::vector<Estimate> estimates;
    double residualStandardDeviation = 0;
    int iterations = 0;
};

// The dimensions of `guess` fitted to the pairs: a lying drum's diameter and straight
// length (and the depth of the heads whose kind takes one), a standing vessel's diameter
// (and its bottom's depth where its kind takes one), and for either the zero offset of the
// level reading. Refused in words where the pairs are fewer than the quantities, the guess
// describes no vessel, or the solver finds no fit.
std::variant<Fit, Refusal> FitVessel(const std::vector<Pair>& pairs,
                                     const geom::VesselDescription& guess);

// The pairs as a vessel whose volume between them follows a monotone interpolation (rising
// wherever the pairs rise), from (0, 0) to the first pair in a straight line, full at the
// last pair. Refused, naming the row, where a level does not rise or a volume falls or is
// below 0.
std::variant<std::unique_ptr<geom::Vessel>, Refusal> MeasuredVessel(const std::vector<Pair>& pairs);

}  // namespace calibration
