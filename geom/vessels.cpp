// SPDX-License-Identifier: GPL-3.0-or-later
// Lying drums and standing vessels with heads, and the inverse of a filling curve.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "geom/headkinds.h"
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
//
// A concave bottom (dished upward, apex up inside the shell) adds no height: levels run
// from the shell's bottom edge, and below the dish's apex the liquid is the straight band
// less the part of the dish beneath the level.
class StandingVesselImpl final : public Vessel {
  public:
    StandingVesselImpl(double diameter, double height, HeadSolid bottom, HeadSolid top,
                       bool concave)
        : d_(diameter), h_(height), bottom_(bottom), top_(top), concave_(concave) {}

    double Height() const override { return Below() + h_ + top_.a; }
    double TotalVolume() const override { return Bottom() + Straight(h_) + top_.volume; }
    double VolumeAt(double h) const override {
        h = ClampLevel(h, Height());
        if (concave_) {
            if (h <= h_) return Straight(h) - DishBelow(h);
        } else {
            if (h <= bottom_.a) return bottom_.VolumeFromApex(h);
            if (h <= bottom_.a + h_) return bottom_.volume + Straight(h - bottom_.a);
        }
        // In the top head the empty space above the level is an apex-up head part.
        const double empty = top_.VolumeFromApex(Height() - h);
        return Bottom() + Straight(h_) + (top_.volume - empty);
    }
    // The two tangent lines, where a head meets the straight band (for a concave bottom,
    // its apex and the straight band's top); a flat head has none inside the level range.
    // The junction of knuckle and dish inside a torispherical head is not listed: the
    // section's outline turns without a corner there.
    std::vector<double> Transitions() const override {
        std::vector<double> levels;
        const double top = Height();
        for (double level : {bottom_.a, Below() + h_}) {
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
    // The height the bottom head adds below the straight band, and the volume it adds.
    double Below() const { return concave_ ? 0.0 : bottom_.a; }
    double Bottom() const { return concave_ ? -bottom_.volume : bottom_.volume; }
    // A concave bottom's volume beneath level h: all of it above its apex, else all but
    // the part between the level and the apex.
    double DishBelow(double h) const {
        if (h >= bottom_.a) return bottom_.volume;
        return bottom_.volume - bottom_.VolumeFromApex(bottom_.a - h);
    }

    double d_, h_;
    HeadSolid bottom_, top_;
    bool concave_;
};

bool PositiveFinite(double x) { return std::isfinite(x) && x > 0.0; }

// A vessel computed at unit scale and handed out at its true size: levels divided by the
// scale on the way in, volumes multiplied by its cube on the way out, each an exact step
// for a power of two (the cube is applied as three steps so it never underflows sooner
// than the volume itself).
class RescaledVessel final : public Vessel {
  public:
    RescaledVessel(std::unique_ptr<Vessel> inner, double scale)
        : inner_(std::move(inner)), scale_(scale) {}

    double Height() const override { return inner_->Height() * scale_; }
    double TotalVolume() const override { return Volume(inner_->TotalVolume()); }
    double VolumeAt(double h) const override { return Volume(inner_->VolumeAt(h / scale_)); }
    std::vector<double> Transitions() const override {
        std::vector<double> levels = inner_->Transitions();
        for (double& level : levels) level *= scale_;
        return levels;
    }

  private:
    double Volume(double v) const { return v * scale_ * scale_ * scale_; }

    std::unique_ptr<Vessel> inner_;
    double scale_;
};

}  // namespace

NoVessel Refusal(NoVesselKind kind, std::string field, int number) {
    std::string reason;
    switch (kind) {
        case NoVesselKind::MustBePositive:
            reason = field + " must be a number greater than 0.";
            break;
        case NoVesselKind::MustNotBeNegative:
            reason = field + " must be 0 or a number greater than 0.";
            break;
        case NoVesselKind::HeightsBothZero:
            reason = "Height1 and Height2 cannot both be 0.";
            break;
        case NoVesselKind::DishTooDeep:
            reason =
                "Height2, the depth of the dished bottom, cannot be more than half the "
                "Diameter.";
            break;
        case NoVesselKind::ShallowAboveDeep:
            reason =
                "Height2, the wall at the shallow side, cannot be higher than Height1, the "
                "wall at the deep side.";
            break;
        case NoVesselKind::NoSuchShape:
            reason = "There is no shape " + std::to_string(number) +
                     ": the shapes are numbered 1 to 11.";
            break;
        case NoVesselKind::OutOfRange:
            reason =
                "The dimensions are too large or too small to compute the volume of this "
                "vessel.";
            break;
        case NoVesselKind::DiameterNotPositive:
            reason = "The diameter must be a positive number.";
            break;
        case NoVesselKind::StraightNegative:
            reason = "The straight " + field + " must be 0 or a positive number.";
            break;
        case NoVesselKind::HeadDepthNegative:
            reason = std::string("The depth of ") + (field == "ellipsoidal" ? "an " : "a ") +
                     field + " head must be 0 (a flat end) or a positive number.";
            break;
        case NoVesselKind::SphericalTooDeep:
            reason = "A spherical head cannot be deeper than half the diameter.";
            break;
        case NoVesselKind::RadiiNotNumbers:
            reason = "The dish and knuckle factors of a torispherical head must be numbers.";
            break;
        case NoVesselKind::KnuckleOutOfRange:
            reason =
                "The knuckle radius of a torispherical head must be more than 0 and less "
                "than half the diameter (0 < k < 0.5).";
            break;
        case NoVesselKind::DishRadiusTooSmall:
            reason =
                "The dish radius of a torispherical head must be at least half the "
                "diameter (f >= 0.5).";
            break;
        case NoVesselKind::FlatEndsNeedStraight:
            reason = std::string(field == "length" ? "A lying drum" : "A standing vessel") +
                     " with flat ends needs a straight " + field + " greater than 0.";
            break;
        case NoVesselKind::UnknownHeadKind:
            reason = "This kind of head is not known.";
            break;
        case NoVesselKind::ConcaveTooDeep:
            reason = "A concave bottom cannot be deeper than the straight height.";
            break;
        case NoVesselKind::ConcaveNotBottom:
            reason = "Only a standing vessel's bottom can be concave.";
            break;
        case NoVesselKind::Other:
            reason = field;
            break;
    }
    return NoVessel{std::move(reason), kind, std::move(field), number};
}

NoVessel OutOfRange() { return Refusal(NoVesselKind::OutOfRange); }

namespace detail {

Built Checked(std::unique_ptr<Vessel> vessel) {
    // Below this a volume has fewer than the 53 bits of a double, and so has every share
    // of it.
    constexpr double kSmallestWholeVolume =
        std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon();
    const double total = vessel->TotalVolume();
    const double top = vessel->Height();
    if (!PositiveFinite(total) || !PositiveFinite(top) || total < kSmallestWholeVolume ||
        std::fpclassify(top) != FP_NORMAL) {
        return OutOfRange();
    }
    // A sample of levels, the transitions among them, must give finite volumes too.
    std::vector<double> levels = vessel->Transitions();
    for (int i = 0; i <= 16; ++i) levels.push_back(top * i / 16.0);
    for (double level : levels) {
        if (!std::isfinite(vessel->VolumeAt(level))) return OutOfRange();
    }
    return vessel;
}

double UnitScale(std::span<const double> dims) {
    double largest = 0.0;
    for (double d : dims) {
        if (std::isfinite(d)) largest = std::max(largest, std::abs(d));
    }
    if (!(largest > 0.0)) return 1.0;
    int exponent = 0;
    std::frexp(largest, &exponent);
    return std::ldexp(1.0, exponent);
}

std::unique_ptr<Vessel> Rescaled(std::unique_ptr<Vessel> inner, double scale) {
    if (scale == 1.0) return inner;
    return std::make_unique<RescaledVessel>(std::move(inner), scale);
}

}  // namespace detail

double HeadDepth(const Head& head, double diameter) {
    // A head that cannot close this diameter (a torispherical head outside 0 < k < 0.5,
    // f >= 0.5, a depth that is no length) has no depth: NaN. One too shallow to tell from
    // the rim disc is a flat end: 0.
    if (detail::HeadProblem(head, diameter)) return std::numeric_limits<double>::quiet_NaN();
    return detail::ResolveHead(head, diameter).a;
}

namespace {

// A cylinder of diameter D with a straight part of the given length (0 or more) and a
// head at each end, as the lying drum and the standing vessel share it: the inputs
// checked, the heads resolved at unit scale, then the vessel made by `make` from the
// diameter, the straight length and the heads there, rescaled and checked once more.
// straightName ("length" or "height") names the straight part in the refusals.
template <class Make>
Built HeadedCylinder(double diameter, double straight, const Head& first, const Head& second,
                     const char* straightName, Make make) {
    if (!PositiveFinite(diameter)) return Refusal(NoVesselKind::DiameterNotPositive);
    if (!std::isfinite(straight) || straight < 0.0) {
        return Refusal(NoVesselKind::StraightNegative, straightName);
    }
    for (const Head* head : {&first, &second}) {
        if (auto problem = detail::HeadProblem(*head, diameter)) return *problem;
    }
    auto typedDepth = [](const Head& head) { return TakesDepth(head.kind) ? head.depth : 0.0; };
    const double scale =
        detail::UnitScale(std::array{diameter, straight, typedDepth(first), typedDepth(second)});
    const double d = diameter / scale;
    const double l = straight / scale;
    if (detail::LosesDigits(diameter, d) || detail::LosesDigits(straight, l)) {
        return OutOfRange();
    }
    // A typed depth that loses its digits here is far below the flat-end share of the
    // diameter, and is read as a flat end like any depth that small.
    auto atUnitScale = [scale](Head head) {
        if (TakesDepth(head.kind)) head.depth /= scale;
        return head;
    };
    HeadSolid a = detail::ResolveHead(atUnitScale(first), d);
    HeadSolid b = detail::ResolveHead(atUnitScale(second), d);
    if (l == 0.0 && a.volume == 0.0 && b.volume == 0.0) {
        return Refusal(NoVesselKind::FlatEndsNeedStraight, straightName);
    }
    return detail::Checked(detail::Rescaled(make(d, l, a, b), scale));
}

}  // namespace

Built LyingDrum(double diameter, double length, const Head& left, const Head& right) {
    if (left.concave || right.concave) return Refusal(NoVesselKind::ConcaveNotBottom);
    return HeadedCylinder(diameter, length, left, right, "length",
                          [](double d, double l, const HeadSolid& left, const HeadSolid& right) {
                              return std::make_unique<LyingDrumVessel>(d, l, left, right);
                          });
}

Built StandingVessel(double diameter, double height, const Head& bottom, const Head& top) {
    if (top.concave) return Refusal(NoVesselKind::ConcaveNotBottom);
    const bool concave = bottom.concave && bottom.kind != HeadKind::Flat;
    if (concave && !detail::HeadProblem(bottom, diameter) && HeadDepth(bottom, diameter) > height) {
        return Refusal(NoVesselKind::ConcaveTooDeep);
    }
    return HeadedCylinder(diameter, height, bottom, top, "height",
                          [concave](double d, double h, const HeadSolid& b, const HeadSolid& t) {
                              return std::make_unique<StandingVesselImpl>(d, h, b, t, concave);
                          });
}

Built Build(const VesselDescription& d) {
    return d.kind == VesselKind::Drum ? LyingDrum(d.diameter, d.straight, d.first, d.second)
                                      : StandingVessel(d.diameter, d.straight, d.first, d.second);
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
