// SPDX-License-Identifier: GPL-3.0-or-later
// Lying drums and standing vessels with heads, and the inverse of a filling curve.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "geom/heads.h"
#include "geom/numeric.h"
#include "geom/vessel.h"
#include "geom/vessels.h"

namespace geom {
namespace {

using detail::HeadSolid;
using detail::kPi;

// A level clamped to [0, top]; NaN reads as the empty vessel.
double ClampLevel(double h, double top) {
    if (std::isnan(h)) return 0.0;
    return std::clamp(h, 0.0, top);
}

// A cylinder of diameter D lying on its side, straight length L, closed at each end by
// a head whose apex points outward. Every cross-section of the liquid is a circular
// segment; the heads hold their own share (see HeadSolid::LyingVolume). The level profile
// has no abrupt change: heads add volume smoothly at every level, so there are no
// transitions.
class LyingDrumVessel final : public Vessel {
  public:
    LyingDrumVessel(double diameter, double length, HeadSolid left, HeadSolid right)
        : d_(diameter), l_(length), left_(left), right_(right) {}

    double Height() const override { return d_; }
    double TotalVolume() const override {
        const double r = 0.5 * d_;
        return kPi * r * r * l_ + left_.volume + right_.volume;
    }
    double VolumeAt(double h) const override {
        h = ClampLevel(h, d_);
        return l_ * detail::SegmentArea(0.5 * d_, h) + left_.LyingVolume(h) + right_.LyingVolume(h);
    }
    std::vector<double> Transitions() const override { return {}; }

  private:
    double d_, l_;
    HeadSolid left_, right_;
};

// A cylinder of diameter D standing upright, straight height H, on a bottom head with
// its apex down and under a top head with its apex up. Levels from the bottom apex: the
// bottom head's band [0, a_b], the straight band [a_b, a_b + H], the top head's band.
class StandingVesselImpl final : public Vessel {
  public:
    StandingVesselImpl(double diameter, double height, HeadSolid bottom, HeadSolid top)
        : d_(diameter), h_(height), bottom_(bottom), top_(top) {}

    double Height() const override { return bottom_.a + h_ + top_.a; }
    double TotalVolume() const override { return bottom_.volume + Straight(h_) + top_.volume; }
    double VolumeAt(double h) const override {
        h = ClampLevel(h, Height());
        if (h <= bottom_.a) return bottom_.VolumeFromApex(h);
        if (h <= bottom_.a + h_) return bottom_.volume + Straight(h - bottom_.a);
        // In the top head the empty space above the level is an apex-up head part.
        const double empty = top_.VolumeFromApex(Height() - h);
        return bottom_.volume + Straight(h_) + (top_.volume - empty);
    }
    // The two tangent lines, where a head meets the straight band; a flat head has none
    // inside the level range. The junction of knuckle and dish inside a torispherical head
    // is not listed: the section's outline turns without a corner there.
    std::vector<double> Transitions() const override {
        std::vector<double> levels;
        const double top = Height();
        for (double level : {bottom_.a, bottom_.a + h_}) {
            if (level > 0.0 && level < top && (levels.empty() || levels.back() < level)) {
                levels.push_back(level);
            }
        }
        return levels;
    }

  private:
    double Straight(double height) const {
        const double r = 0.5 * d_;
        return kPi * r * r * height;
    }

    double d_, h_;
    HeadSolid bottom_, top_;
};

bool PositiveFinite(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace

namespace detail {

Built Checked(std::unique_ptr<Vessel> vessel) {
    const NoVessel out_of_range{
        "The dimensions are too large or too small to compute the volume of this vessel."};
    const double total = vessel->TotalVolume();
    const double top = vessel->Height();
    if (!PositiveFinite(total) || !PositiveFinite(top)) return out_of_range;
    // A sample of levels, the transitions among them, must give finite volumes too.
    std::vector<double> levels = vessel->Transitions();
    for (int i = 0; i <= 16; ++i) levels.push_back(top * i / 16.0);
    for (double level : levels) {
        if (!std::isfinite(vessel->VolumeAt(level))) return out_of_range;
    }
    return vessel;
}

}  // namespace detail

double HeadDepth(const Head& head, double diameter) {
    switch (head.kind) {
        case HeadKind::Ellipsoidal:
        case HeadKind::Conical:
        case HeadKind::Spherical:
            return head.depth;
        default:
            break;
    }
    // A head that cannot close this diameter (a torispherical head outside
    // 0 < k < 0.5, f >= 0.5) has no depth: NaN.
    if (detail::HeadProblem(head, diameter)) return std::numeric_limits<double>::quiet_NaN();
    return detail::ResolveHead(head, diameter).a;
}

namespace {

// A cylinder of diameter D with a straight part of the given length (0 or more) and a
// head at each end, as the lying drum and the standing vessel share it: the inputs
// checked, the heads resolved, then the vessel made by `make` and checked once more.
// straightName and flatEnds word the refusals for the vessel at hand.
template <class Make>
Built HeadedCylinder(double diameter, double straight, const Head& first, const Head& second,
                     const char* straightName, const char* flatEnds, Make make) {
    if (!PositiveFinite(diameter)) return NoVessel{"The diameter must be a positive number."};
    if (!std::isfinite(straight) || straight < 0.0) {
        return NoVessel{std::string("The straight ") + straightName +
                        " must be 0 or a positive number."};
    }
    for (const Head* head : {&first, &second}) {
        if (auto problem = detail::HeadProblem(*head, diameter)) return NoVessel{*problem};
    }
    HeadSolid a = detail::ResolveHead(first, diameter);
    HeadSolid b = detail::ResolveHead(second, diameter);
    if (straight == 0.0 && a.volume == 0.0 && b.volume == 0.0) {
        return NoVessel{std::string(flatEnds) + " needs a straight " + straightName +
                        " greater than 0."};
    }
    return detail::Checked(make(a, b));
}

}  // namespace

Built LyingDrum(double diameter, double length, const Head& left, const Head& right) {
    return HeadedCylinder(diameter, length, left, right, "length", "A lying drum with flat ends",
                          [&](const HeadSolid& l, const HeadSolid& r) {
                              return std::make_unique<LyingDrumVessel>(diameter, length, l, r);
                          });
}

Built StandingVessel(double diameter, double height, const Head& bottom, const Head& top) {
    return HeadedCylinder(diameter, height, bottom, top, "height",
                          "A standing vessel with flat ends",
                          [&](const HeadSolid& b, const HeadSolid& t) {
                              return std::make_unique<StandingVesselImpl>(diameter, height, b, t);
                          });
}

double LevelAtVolume(const Vessel& vessel, double volume) {
    const double top = vessel.Height();
    const double total = vessel.TotalVolume();
    if (std::isnan(volume) || volume <= 0.0) return 0.0;
    if (volume >= total) return top;
    // Narrow the bracket to the band between two transitions that holds the volume, so
    // that the root finder works on one smooth piece of the curve.
    double lo = 0.0, hi = top, v_lo = 0.0, v_hi = total;
    for (double level : vessel.Transitions()) {
        const double v = vessel.VolumeAt(level);
        if (v <= volume) {
            lo = level;
            v_lo = v;
        } else {
            hi = level;
            v_hi = v;
            break;
        }
    }
    auto excess = [&vessel, volume](double h) { return vessel.VolumeAt(h) - volume; };
    return detail::BrentRoot(excess, lo, hi, v_lo - volume, v_hi - volume, 1e-12 * top);
}

}  // namespace geom
