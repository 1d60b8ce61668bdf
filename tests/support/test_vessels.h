// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Vessels with closed-form filling curves, written out here independently of the
// geometry library, for the tests of the tables built on a vessel.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include <variant>

#include "geom/devicetable.h"
#include "geom/vessel.h"

namespace testvessels {

using std::numbers::pi;

// The filled area of a circle of radius r at depth h.
inline double Segment(double r, double h) {
    return r * r * std::acos((r - h) / r) - (r - h) * std::sqrt(2 * r * h - h * h);
}

// A cylinder lying on its side, diameter d, length l.
class LyingCylinder : public geom::Vessel {
  public:
    LyingCylinder(double d, double l) : r_(d / 2), l_(l) {}
    double Height() const override { return 2 * r_; }
    double TotalVolume() const override { return pi * r_ * r_ * l_; }
    double VolumeAt(double h) const override {
        return l_ * Segment(r_, std::clamp(h, 0.0, 2 * r_));
    }
    std::vector<double> Transitions() const override { return {}; }

  private:
    double r_, l_;
};

// A sphere of diameter d.
class Sphere : public geom::Vessel {
  public:
    explicit Sphere(double d) : r_(d / 2) {}
    double Height() const override { return 2 * r_; }
    double TotalVolume() const override { return 4 * pi * r_ * r_ * r_ / 3; }
    double VolumeAt(double h) const override {
        h = std::clamp(h, 0.0, 2 * r_);
        return pi * h * h * (3 * r_ - h) / 3;
    }
    std::vector<double> Transitions() const override { return {}; }

  private:
    double r_;
};

// A body of constant cross-section `area` standing on a point-down cone or pyramid of
// height `tip` with that section at its top: a standing cylinder on a cone, a box over
// a hopper. With no tip it is a plain box or standing cylinder.
class OverPoint : public geom::Vessel {
  public:
    OverPoint(double area, double straight, double tip) : a_(area), s_(straight), t_(tip) {}
    double Height() const override { return s_ + t_; }
    double TotalVolume() const override { return VolumeAt(Height()); }
    double VolumeAt(double h) const override {
        h = std::clamp(h, 0.0, s_ + t_);
        if (t_ > 0 && h <= t_) return a_ * h * h * h / (3 * t_ * t_);
        return a_ * (t_ / 3 + h - t_);
    }
    std::vector<double> Transitions() const override {
        return t_ > 0 ? std::vector<double>{t_} : std::vector<double>{};
    }

  private:
    double a_, s_, t_;
};

// A standing cylinder of diameter d, straight height `straight`, on a cone of height `cone`.
inline OverPoint CylinderOnCone(double d, double straight, double cone) {
    return OverPoint(pi * d * d / 4, straight, cone);
}

// A box l x w, straight height `straight`, over a pyramid hopper of height `hopper`.
inline OverPoint BoxOverHopper(double l, double w, double straight, double hopper) {
    return OverPoint(l * w, straight, hopper);
}

// The table for a vessel; a refusal fails the test and gives an empty table.
inline geom::DeviceTable MakeTable(const geom::Vessel& vessel, const geom::TableOptions& options) {
    const auto result = geom::MakeDeviceTable(vessel, options);
    if (const auto* refusal = std::get_if<geom::TableRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << refusal->message;
        return {};
    }
    return std::get<geom::DeviceTable>(result);
}

inline geom::TableOptions Options(int points, geom::Spacing spacing) {
    geom::TableOptions options;
    options.points = points;
    options.spacing = spacing;
    return options;
}

// What every table a transmitter takes must be: from (0, 0) at the vessel's bottom to
// (100, 100) at its top, rising strictly, numbered 1 to N, with each level where the
// vessel's shape changes exactly once among its points, marked as such.
inline void ExpectTransmitterTable(const geom::DeviceTable& table, const geom::Vessel& vessel,
                                   const std::vector<double>& changes) {
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(table.rows.front().level, 0);
    EXPECT_EQ(table.rows.front().levelPercent, 0);
    EXPECT_EQ(table.rows.front().volumePercent, 0);
    EXPECT_EQ(table.rows.back().level, vessel.Height());
    EXPECT_EQ(table.rows.back().levelPercent, 100);
    EXPECT_EQ(table.rows.back().volumePercent, 100);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(table.rows[i].point, static_cast<int>(i) + 1);
        if (i == 0) continue;
        EXPECT_GT(table.rows[i].level, table.rows[i - 1].level) << "row " << i + 1;
        EXPECT_GT(table.rows[i].levelPercent, table.rows[i - 1].levelPercent) << "row " << i + 1;
        EXPECT_GT(table.rows[i].volumePercent, table.rows[i - 1].volumePercent) << "row " << i + 1;
    }
    for (double change : changes) {
        int found = 0;
        for (const auto& row : table.rows) {
            if (row.level == change) {
                ++found;
                EXPECT_TRUE(row.shapeChange);
            }
        }
        EXPECT_EQ(found, 1) << "shape change at " << change;
    }
}

}  // namespace testvessels
