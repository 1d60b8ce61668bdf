// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the exact-geometry tests: taking the vessel out of a build result, and an
// integrator of their own (Simpson's rule) for checks by a second method.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <variant>

#include "geom/vessel.h"

namespace geomtest {

constexpr double kPi = std::numbers::pi;
constexpr double kGallon = 231.0;  // cubic inches in a US gallon

// The vessel of a build that must succeed; a failed build is reported with its reason
// and gives nullptr.
inline std::unique_ptr<geom::Vessel> Take(geom::Built built) {
    if (auto* none = std::get_if<geom::NoVessel>(&built)) {
        ADD_FAILURE() << "no vessel: " << none->reason;
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<geom::Vessel>>(built));
}

// The filled share of a vessel at level h, in percent.
inline double Share(const geom::Vessel& v, double h) {
    return 100.0 * v.VolumeAt(h) / v.TotalVolume();
}

// The area of a circle of radius r below a chord d above its lowest point, written out
// plainly (no care for shallow segments).
inline double Segment(double r, double d) {
    if (d <= 0) return 0;
    if (d >= 2 * r) return kPi * r * r;
    return r * r * std::acos((r - d) / r) - (r - d) * std::sqrt(d * (2 * r - d));
}

// The integral of f over [a, b] by the composite Simpson rule on 4096 panels, after the
// change of variable y = a + (b - a) (1 - cos(pi u)) / 2, which smooths a power-law start
// or end (a section growing as a power of the distance from a corner) into an integrand
// on which the rule converges as panels^-4.
template <typename F>
double Integrate(const F& f, double a, double b) {
    if (!(b > a)) return 0;
    const double half = 0.5 * (b - a);
    auto g = [&](double u) {
        return f(a + half * (1 - std::cos(kPi * u))) * half * kPi * std::sin(kPi * u);
    };
    const int panels = 4096;
    const double step = 1.0 / panels;
    double sum = g(0) + g(1);
    for (int i = 1; i < panels; ++i) sum += (i % 2 ? 4 : 2) * g(i * step);
    return sum * step / 3;
}

}  // namespace geomtest
