// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geom::detail {

double XMinusSin(double x) {
    if (std::fabs(x) >= 1.0) return x - std::sin(x);
    // x^3/3! - x^5/5! + ...: below 1 the terms fall by x^2/((2n+2)(2n+3)) each, so
    // they vanish against the sum after a handful of them.
    const double x2 = x * x;
    double term = x * x2 / 6.0;
    double sum = 0.0;
    for (int n = 1; n < 12 && term != 0.0; ++n) {
        sum += term;
        term *= -x2 / ((2.0 * n + 2.0) * (2.0 * n + 3.0));
    }
    return sum;
}

double SegmentArea(double r, double d) {
    if (!(d > 0.0) || !(r > 0.0)) return 0.0;
    if (d >= 2.0 * r) return kPi * r * r;
    // Half the angle at the centre, from the half chord and the centre's height over
    // the chord; the area r^2 (theta - sin theta cos theta) = r^2 (2 theta - sin 2 theta) / 2.
    const double theta = std::atan2(std::sqrt(d * (2.0 * r - d)), r - d);
    return 0.5 * r * r * XMinusSin(2.0 * theta);
}

double TanhSinh(const std::function<double(double)>& f, double lo, double hi, double rel_tol) {
    if (!(hi > lo)) return 0.0;
    const double half = 0.5 * (hi - lo);
    const double half_pi = 0.5 * kPi;
    // Beyond |t| = 4 the abscissae lie within 1e-37 of the ends and the weights vanish.
    const double t_max = 4.0;
    // The node at t and its mirror at -t. The distance to the nearer end is formed
    // directly, so that the nodes crowd the ends without rounding onto the wrong side.
    auto pair = [&](double t) {
        const double u = half_pi * std::sinh(t);
        const double e = std::exp(-2.0 * u);             // u >= 0 here
        const double dist = 2.0 * half * e / (1.0 + e);  // half * (1 - tanh u)
        const double ch = std::cosh(u);
        const double w = half * half_pi * std::cosh(t) / (ch * ch);
        if (w == 0.0) return 0.0;
        const double left = std::min(lo + dist, hi);
        const double right = std::max(hi - dist, lo);
        return w * (f(left) + f(right));
    };
    double step = 1.0;
    double sum = half * half_pi * f(lo + half);
    for (double t = step; t <= t_max; t += step) sum += pair(t);
    double estimate = step * sum;
    for (int level = 1; level <= 12; ++level) {
        step *= 0.5;
        for (double t = step; t <= t_max; t += 2.0 * step) sum += pair(t);
        const double next = step * sum;
        const double change = std::fabs(next - estimate);
        estimate = next;
        if (level >= 3 && change <= rel_tol * std::fabs(estimate)) break;
    }
    return estimate;
}

double BrentRoot(const std::function<double(double)>& f, double lo, double hi, double f_lo,
                 double f_hi, double tol) {
    if (f_lo == 0.0) return lo;
    if (f_hi == 0.0) return hi;
    const double eps = std::numeric_limits<double>::epsilon();
    // b is the best guess, a the previous one, c the end of the bracket opposite b.
    double a = lo, fa = f_lo, b = hi, fb = f_hi;
    double c = a, fc = fa;
    double d = b - a, e = d;
    for (int iter = 0; iter < 200; ++iter) {
        if ((fb > 0.0) == (fc > 0.0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol1 = 2.0 * eps * std::fabs(b) + 0.5 * tol;
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol1 || fb == 0.0) return b;
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            // Secant (a == c) or inverse quadratic interpolation through a, b and c.
            const double s = fb / fa;
            double p, q;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                const double qa = fa / fc, r = fb / fc;
                p = s * (2.0 * m * qa * (qa - r) - (b - a) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) {
                q = -q;
            } else {
                p = -p;
            }
            // Take the interpolated step only when it stays well inside the bracket and
            // shrinks fast enough; bisect otherwise.
            if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = m;
                e = d;
            }
        } else {
            d = m;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : std::copysign(tol1, m);
        fb = f(b);
    }
    return b;
}

}  // namespace geom::detail
