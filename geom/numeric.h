// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numerical building blocks of the exact geometry: circle segments computed without
// cancellation, a tanh-sinh and a Gauss-Legendre quadrature and a bracketing root finder.
#include <functional>
#include <numbers>
#include <vector>

namespace geom::detail {

// The exact engine's pi (the set-point formulas keep their own constants).
inline constexpr double kPi = std::numbers::pi;

// x - sin(x) to full relative precision, also for small x where the difference
// cancels (a series below 1).
double XMinusSin(double x);

// The area of a circle of radius r below a chord at height d above its lowest point;
// d is clamped to [0, 2r]. Full relative precision for shallow segments.
double SegmentArea(double r, double d);

// The integral of f over [lo, hi] by the tanh-sinh (double exponential) rule, which
// copes with integrable singularities and kinks at the ends. Refined until two levels
// agree to rel_tol of the result. f is never called outside [lo, hi].
double TanhSinh(const std::function<double(double)>& f, double lo, double hi, double rel_tol);

// The n-point Gauss-Legendre rule on [0, 1]: the integral of f over [0, 1] is about the
// sum of weights[i] f(nodes[i]), exactly so for a polynomial of degree below 2n.
struct GaussRule {
    std::vector<double> nodes;
    std::vector<double> weights;
};
GaussRule GaussLegendre(int n);

// A root of f in [lo, hi] where f(lo) and f(hi) differ in sign (or one is 0), by Brent's
// method: the returned x lies within tol of a sign change of f.
double BrentRoot(const std::function<double(double)>& f, double lo, double hi, double f_lo,
                 double f_hi, double tol);

}  // namespace geom::detail
