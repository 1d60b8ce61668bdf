// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fast stand-in for a vessel's filling curve over a level range, for the searches that
// need the volume at thousands of levels (the worst gap of a transmitter table, the
// placement of its points). Where the vessel integrates its volume numerically, one exact
// volume costs microseconds, some tens of them; the stand-in answers in tens of nanoseconds.
//
// The curve is cut at the levels where it may have a corner and each piece is read in the
// angle u of h = p + (q - p) (1 - cos(pi u)) / 2: a lying drum's volume, which grows as
// h^(3/2) from its lowest line, is a smooth function of that angle. Each piece is covered
// by cells, each a Chebyshev polynomial through exact volumes; a cell whose polynomial
// misses the exact volume at the check points between its nodes by more than the
// tolerance is halved, and a cell still too coarse at the finest width asks the vessel.
#include <array>
#include <span>
#include <vector>

#include "geom/vessel.h"

namespace geom::detail {

class CurveModel {
  public:
    // Nodes of each cell's polynomial (its degree is one less).
    static constexpr int kNodes = 17;

    // The model of vessel.VolumeAt on [low, high] (0 <= low < high <= Height()), its pieces
    // split at the levels of `corners` that lie inside. The vessel must outlive the model.
    CurveModel(const Vessel& vessel, double low, double high, std::span<const double> corners,
               double tolerance);

    // The modelled volume at level h, clamped to [low, high].
    double VolumeAt(double h) const;

    // Whether this is the model of `vessel`.
    bool Models(const Vessel& vessel) const { return &vessel == &vessel_; }
    double Low() const { return low_; }
    double High() const { return high_; }
    // The largest miss of an accepted polynomial at its check points.
    double CheckedError() const { return checked_; }
    // The exact volumes the fit took.
    int ExactCalls() const { return calls_; }
    // The cells that ask the vessel (none on any curve smooth between its corners).
    int ExactCells() const { return exactCells_; }
    int Cells() const;

  private:
    struct Cell {
        double u0 = 0;
        double u1 = 0;
        bool exact = false;  // too rough to fit: the vessel answers here
        std::array<double, kNodes> coef{};
    };
    struct Piece {
        double p = 0;
        double q = 0;
        std::vector<Cell> cells;  // ascending, covering u in [0, 1]
    };

    double Level(const Piece& piece, double u) const;
    double Exact(double h);
    void Fit(Piece& piece);

    const Vessel& vessel_;
    double low_;
    double high_;
    double tolerance_;
    std::vector<Piece> pieces_;
    double checked_ = 0;
    int calls_ = 0;
    int exactCells_ = 0;
};

}  // namespace geom::detail
