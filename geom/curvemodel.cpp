// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/curvemodel.h"

#include <algorithm>
#include <cmath>

#include "geom/numeric.h"

namespace geom::detail {
namespace {

constexpr int kN = CurveModel::kNodes;
constexpr int kDegree = kN - 1;
// A cell is halved at most this often; beyond, the vessel answers on it.
constexpr int kMaxDepth = 30;
// The volumes of the vessel carry rounding and integration errors of about 1e-13 of their
// size: no cell is asked to agree more closely than this share of its largest volume.
constexpr double kPrecisionFloor = 1e-12;

// The Chebyshev-Lobatto nodes cos(k pi / degree), k = 0 .. degree, and the check points
// halfway between them in angle.
struct Grid {
    std::array<double, kN> node{};
    std::array<double, kN - 1> check{};
    std::array<std::array<double, kN>, kN> cosTable{};  // cos(j k pi / degree)
    Grid() {
        for (int k = 0; k < kN; ++k) node[k] = std::cos(k * kPi / kDegree);
        node[kDegree / 2] = 0;  // exactly the middle, where a halved cell's ends fall
        for (int k = 0; k < kN - 1; ++k) check[k] = std::cos((k + 0.5) * kPi / kDegree);
        for (int j = 0; j < kN; ++j) {
            for (int k = 0; k < kN; ++k)
                cosTable[j][k] = std::cos(((j * k) % (2 * kDegree)) * kPi / kDegree);
        }
    }
};

const Grid& TheGrid() {
    static const Grid grid;
    return grid;
}

// The sum of c_j T_j(t) by Clenshaw's recurrence.
double Chebyshev(const std::array<double, kN>& c, double t) {
    double b1 = 0;
    double b2 = 0;
    for (int j = kDegree; j >= 1; --j) {
        const double b0 = c[j] + 2 * t * b1 - b2;
        b2 = b1;
        b1 = b0;
    }
    return c[0] + t * b1 - b2;
}

}  // namespace

CurveModel::CurveModel(const Vessel& vessel, double low, double high,
                       std::span<const double> corners, double tolerance)
    : vessel_(vessel), low_(low), high_(high), tolerance_(tolerance) {
    std::vector<double> ends{low};
    for (double c : corners) {
        if (c > ends.back() && c < high) ends.push_back(c);
    }
    ends.push_back(high);
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        Piece piece;
        piece.p = ends[i];
        piece.q = ends[i + 1];
        Fit(piece);
        pieces_.push_back(std::move(piece));
    }
}

int CurveModel::Cells() const {
    int n = 0;
    for (const Piece& piece : pieces_) n += static_cast<int>(piece.cells.size());
    return n;
}

double CurveModel::Level(const Piece& piece, double u) const {
    if (u <= 0.5) {
        const double s = std::sin(0.5 * kPi * u);
        return piece.p + (piece.q - piece.p) * (s * s);
    }
    const double s = std::sin(0.5 * kPi * (1 - u));
    return piece.q - (piece.q - piece.p) * (s * s);
}

double CurveModel::Exact(double h) {
    ++calls_;
    return vessel_.VolumeAt(h);
}

void CurveModel::Fit(Piece& piece) {
    const Grid& grid = TheGrid();
    struct Pending {
        double u0, u1, f0, f1;
        int depth;
    };
    // Depth first, the left half before the right, so that the cells come out ascending.
    std::vector<Pending> stack{{0, 1, Exact(piece.p), Exact(piece.q), 0}};
    while (!stack.empty()) {
        const Pending cell = stack.back();
        stack.pop_back();
        const double mid = 0.5 * (cell.u0 + cell.u1);
        const double half = 0.5 * (cell.u1 - cell.u0);
        std::array<double, kN> f{};
        f[0] = cell.f1;  // node 0 is t = 1
        f[kDegree] = cell.f0;
        for (int k = 1; k < kDegree; ++k) f[k] = Exact(Level(piece, mid + half * grid.node[k]));
        Cell out;
        out.u0 = cell.u0;
        out.u1 = cell.u1;
        for (int j = 0; j < kN; ++j) {
            double sum = 0.5 * (f[0] + f[kDegree] * grid.cosTable[j][kDegree]);
            for (int k = 1; k < kDegree; ++k) sum += f[k] * grid.cosTable[j][k];
            out.coef[j] = sum * (2.0 / kDegree) * (j == 0 || j == kDegree ? 0.5 : 1.0);
        }
        double largest = 0;
        for (double v : f) largest = std::max(largest, std::abs(v));
        const double allowed = std::max(tolerance_, kPrecisionFloor * largest);
        double miss = 0;
        for (int k = 0; k < kN - 1 && miss <= allowed; ++k) {
            const double t = grid.check[k];
            miss = std::max(miss,
                            std::abs(Chebyshev(out.coef, t) - Exact(Level(piece, mid + half * t))));
        }
        if (miss <= allowed) {
            checked_ = std::max(checked_, miss);
            piece.cells.push_back(out);
        } else if (cell.depth >= kMaxDepth) {
            out.exact = true;
            ++exactCells_;
            piece.cells.push_back(out);
        } else {
            const double fm = f[kDegree / 2];
            stack.push_back({mid, cell.u1, fm, cell.f1, cell.depth + 1});
            stack.push_back({cell.u0, mid, cell.f0, fm, cell.depth + 1});
        }
    }
}

double CurveModel::VolumeAt(double h) const {
    h = std::clamp(h, low_, high_);
    auto piece = std::lower_bound(pieces_.begin(), pieces_.end(), h,
                                  [](const Piece& p, double x) { return p.q < x; });
    if (piece == pieces_.end()) --piece;
    const double width = piece->q - piece->p;
    double u;
    if (h - piece->p <= piece->q - h) {
        u = 2 / kPi * std::asin(std::sqrt((h - piece->p) / width));
    } else {
        u = 1 - 2 / kPi * std::asin(std::sqrt((piece->q - h) / width));
    }
    auto cell = std::lower_bound(piece->cells.begin(), piece->cells.end(), u,
                                 [](const Cell& c, double x) { return c.u1 < x; });
    if (cell == piece->cells.end()) --cell;
    if (cell->exact) return vessel_.VolumeAt(h);
    const double t = std::clamp((2 * u - cell->u0 - cell->u1) / (cell->u1 - cell->u0), -1.0, 1.0);
    return Chebyshev(cell->coef, t);
}

}  // namespace geom::detail
