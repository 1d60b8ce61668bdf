// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the builders: every vessel is computed at unit scale and checked once more
// before it is handed out.
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <tuple>

#include "geom/vessel.h"

namespace geom::detail {

// A head depth below this share of the diameter is a flat end: no head of that depth
// can be told from the rim disc, and its solid would be computed from differences far
// below the diameter's digits.
inline constexpr double kFlatHeadShare = 1e-9;

// The vessel itself, or NoVessel when its dimensions are so large or so small that its
// volumes cannot be represented to full precision (an infinite, NaN or zero total or
// level volume, or a total so small that it has lost digits).
Built Checked(std::unique_ptr<Vessel> vessel);

// The power of two 2^e that brings the largest of the finite dimensions into [0.5, 1);
// 1 when there is none greater than 0.
double UnitScale(std::span<const double> dims);

// A positive dimension that has lost digits at unit scale (divided by the scale it is no
// longer a normal number).
inline bool LosesDigits(double dimension, double atUnitScale) {
    return dimension > 0.0 && std::fpclassify(atUnitScale) != FP_NORMAL;
}

// The vessel whose lengths are those of `inner` times `scale`, a power of two: its levels
// and volumes are the inner ones scaled without a rounding, so a vessel of any size is
// computed where the products of its lengths keep every digit.
std::unique_ptr<Vessel> Rescaled(std::unique_ptr<Vessel> inner, double scale);

// A vessel made by `make` from the dimensions divided by their unit scale, rescaled and
// checked. A dimension that would lose its digits there is refused as out of range.
template <std::size_t N, class Make>
Built AtUnitScale(const std::array<double, N>& dims, Make make) {
    const double scale = UnitScale(dims);
    std::array<double, N> unit{};
    for (std::size_t i = 0; i < N; ++i) {
        unit[i] = dims[i] / scale;
        if (LosesDigits(dims[i], unit[i])) return OutOfRange();
    }
    return Checked(Rescaled(std::apply(make, unit), scale));
}

}  // namespace geom::detail
