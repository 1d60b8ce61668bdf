// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven shapes of the set-point table read as true solids.
#include <algorithm>
#include <cmath>
#include <string>

#include "geom/numeric.h"
#include "geom/vessel.h"
#include "geom/vessels.h"

namespace geom {
namespace {

using detail::kPi;

double ClampLevel(double h, double top) {
    if (std::isnan(h)) return 0.0;
    return std::clamp(h, 0.0, top);
}

// A prism of plan L x W: a straight band of height H1 over a bottom band of height H2
// whose horizontal section grows as (h / H2)^(n - 1). n = 2: a plane floor from depth H2
// at one wall to 0 at the opposite wall (a wedge, content L W H2 / 2); n = 3: an inverted
// pyramid with its point at the bottom (content L W H2 / 3). H2 = 0: a flat floor.
class PrismVessel final : public Vessel {
  public:
    PrismVessel(double length, double width, double straight, double bottom, int power)
        : plan_(length * width), straight_(straight), bottom_(bottom), power_(power) {}

    double Height() const override { return straight_ + bottom_; }
    double TotalVolume() const override { return plan_ * (bottom_ / power_ + straight_); }
    double VolumeAt(double h) const override {
        h = ClampLevel(h, Height());
        if (h < bottom_) {
            // The section at level h is plan (h / H2)^(n - 1); integrated, plan H2 (h/H2)^n / n.
            const double x = h / bottom_;
            return plan_ * bottom_ * std::pow(x, power_) / power_;
        }
        return plan_ * (bottom_ / power_ + (h - bottom_));
    }
    std::vector<double> Transitions() const override {
        if (bottom_ > 0.0 && straight_ > 0.0) return {bottom_};
        return {};
    }

  private:
    double plan_, straight_, bottom_;
    int power_;
};

// A standing cylinder of diameter D whose floor is a plane rising by delta from the wall
// at the deep side to the wall at the shallow side; H1 the deep wall (the full level),
// delta = H1 - H2. The slope holds the cylindrical wedge pi R^2 delta / 2.
class SlopedCylinder final : public Vessel {
  public:
    SlopedCylinder(double diameter, double deep, double shallow)
        : r_(0.5 * diameter), deep_(deep), delta_(deep - shallow) {}

    double Height() const override { return deep_; }
    double TotalVolume() const override { return kPi * r_ * r_ * (deep_ - 0.5 * delta_); }
    double VolumeAt(double h) const override {
        h = ClampLevel(h, deep_);
        const double circle = kPi * r_ * r_;
        if (h >= delta_) return circle * (0.5 * delta_ + (h - delta_));
        return Wedge(h);
    }
    std::vector<double> Transitions() const override {
        if (delta_ > 0.0 && delta_ < deep_) return {delta_};
        return {};
    }

  private:
    // The liquid on the slope at level h < delta: the surface meets the floor on the chord
    // at cos(theta) = 1 - 2 h / delta of the circle, seen from its deep end. Summing the
    // wetted segments level by level gives 2 s R^3 g(theta) with s = delta / D the rise per
    // unit of width and g(theta) = sin^3(theta) / 3 - cos(theta) (theta - sin theta
    // cos theta) / 2.
    double Wedge(double h) const {
        if (h <= 0.0) return 0.0;
        const double q = h / delta_;
        const double theta = std::atan2(2.0 * std::sqrt(q * (1.0 - q)), 1.0 - 2.0 * q);
        const double s = delta_ / (2.0 * r_);
        return 2.0 * s * r_ * r_ * r_ * G(theta);
    }
    static double G(double theta) {
        if (theta >= 0.5) {
            const double sn = std::sin(theta), cs = std::cos(theta);
            return sn * sn * sn / 3.0 - 0.5 * cs * (theta - sn * cs);
        }
        // The leading terms cancel to order theta^5: use its series.
        static const double kCoefficients[] = {
            1.0 / 15.0,
            -11.0 / 630.0,
            17.0 / 7560.0,
            -461.0 / 2494800.0,
            8303.0 / 778377600.0,
            -24911.0 / 54486432000.0,
            168151.0 / 11115232128000.0,
            -1513361.0 / 3801409387776000.0,
            7913.0 / 927577018368000.0,
        };
        const double t2 = theta * theta;
        double sum = 0.0;
        for (int i = 8; i >= 0; --i) sum = sum * t2 + kCoefficients[i];
        return sum * t2 * t2 * theta;
    }

    double r_, deep_, delta_;
};

// A sphere of diameter D: a cap of height h holds pi h^2 (3R - h) / 3.
class SphereVessel final : public Vessel {
  public:
    explicit SphereVessel(double diameter) : d_(diameter) {}
    double Height() const override { return d_; }
    double TotalVolume() const override { return kPi * d_ * d_ * d_ / 6.0; }
    double VolumeAt(double h) const override {
        h = ClampLevel(h, d_);
        return kPi * h * h * (1.5 * d_ - h) / 3.0;
    }
    std::vector<double> Transitions() const override { return {}; }

  private:
    double d_;
};

// A cylinder of length L lying on its side with an elliptical section W wide and H high:
// the circular drum of diameter H stretched across by W / H, so every filled share is the
// circular one.
class EllipticLyingCylinder final : public Vessel {
  public:
    EllipticLyingCylinder(double length, double width, double height)
        : l_(length), w_(width), h_(height) {}
    double Height() const override { return h_; }
    double TotalVolume() const override { return kPi * 0.25 * w_ * h_ * l_; }
    double VolumeAt(double h) const override {
        h = ClampLevel(h, h_);
        return l_ * (w_ / h_) * detail::SegmentArea(0.5 * h_, h);
    }
    std::vector<double> Transitions() const override { return {}; }

  private:
    double l_, w_, h_;
};

bool Finite(double x) { return std::isfinite(x); }

}  // namespace

Built FromShape(int shape, const std::array<double, 4>& boxes) {
    const double b1 = boxes[0], b2 = boxes[1], b3 = boxes[2], b4 = boxes[3];
    auto positive = [](double x) { return Finite(x) && x > 0.0; };
    auto non_negative = [](double x) { return Finite(x) && x >= 0.0; };
    switch (shape) {
        case 1:
            // Rectangular tank: the box L x W x H; V(h) = L W h.
            if (!positive(b1)) return Refusal(NoVesselKind::MustBePositive, "Length");
            if (!positive(b2)) return Refusal(NoVesselKind::MustBePositive, "Width");
            if (!positive(b3)) return Refusal(NoVesselKind::MustBePositive, "Height");
            return detail::AtUnitScale(std::array{b1, b2, b3}, [](double l, double w, double h) {
                return std::make_unique<PrismVessel>(l, w, h, 0.0, 1);
            });
        case 2:
            // Vertical cylinder: diameter D, height H, flat ends; V(h) = pi R^2 h.
            if (!positive(b1)) return Refusal(NoVesselKind::MustBePositive, "Diameter");
            if (!positive(b2)) return Refusal(NoVesselKind::MustBePositive, "Height");
            return StandingVessel(b1, b2, Head{}, Head{});
        case 3:
        case 4: {
            // 3, rectangular tank with sloped bottom: the box L x W x H1 over a full-plan
            // wedge of height H2 (its floor a plane from depth H2 at one wall to 0 at the
            // other); 4, with hopper bottom: the box over an inverted pyramid of height H2
            // with its point at the bottom. The full level is H1 + H2.
            if (!positive(b1)) return Refusal(NoVesselKind::MustBePositive, "Length");
            if (!positive(b2)) return Refusal(NoVesselKind::MustBePositive, "Width");
            if (!non_negative(b3)) return Refusal(NoVesselKind::MustNotBeNegative, "Height1");
            if (!non_negative(b4)) return Refusal(NoVesselKind::MustNotBeNegative, "Height2");
            if (!(b3 + b4 > 0.0)) {
                return Refusal(NoVesselKind::HeightsBothZero);
            }
            const int power = shape == 3 ? 2 : 3;
            return detail::AtUnitScale(
                std::array{b1, b2, b3, b4}, [power](double l, double w, double h1, double h2) {
                    return std::make_unique<PrismVessel>(l, w, h1, h2, power);
                });
        }
        case 5:
        case 7: {
            // 5, vertical cylinder with conical bottom: the cylinder D x H1 on a cone of
            // height H2 with its apex down. 7, with dished bottom: the cylinder on a
            // spherical cap of depth H2 spanning the diameter (sphere radius
            // (R^2 + H2^2) / (2 H2)). H2 = 0 is a flat bottom. The full level is H1 + H2.
            if (!positive(b1)) return Refusal(NoVesselKind::MustBePositive, "Diameter");
            if (!non_negative(b2)) return Refusal(NoVesselKind::MustNotBeNegative, "Height1");
            if (!non_negative(b3)) return Refusal(NoVesselKind::MustNotBeNegative, "Height2");
            if (!(b2 + b3 > 0.0)) return Refusal(NoVesselKind::HeightsBothZero);
            if (shape == 7 && b3 > 0.5 * b1) return Refusal(NoVesselKind::DishTooDeep);
            Head bottom{shape == 5 ? HeadKind::Conical : HeadKind::Spherical, b3};
            return StandingVessel(b1, b2, bottom, Head{});
        }
        case 6:
            // Vertical cylinder with sloped bottom: diameter D, the wall H1 high at the deep
            // side and H2 at the shallow side; the floor is a plane rising delta = H1 - H2
            // across the diameter. The full level is H1.
            if (!positive(b1)) return Refusal(NoVesselKind::MustBePositive, "Diameter");
            if (!positive(b2)) return Refusal(NoVesselKind::MustBePositive, "Height1");
            if (!non_negative(b3)) return Refusal(NoVesselKind::MustNotBeNegative, "Height2");
            if (b3 > b2) return Refusal(NoVesselKind::ShallowAboveDeep);
            return detail::AtUnitScale(std::array{b1, b2, b3}, [](double d, double h1, double h2) {
                return std::make_unique<SlopedCylinder>(d, h1, h2);
            });
        case 8:
            // Sphere of diameter D; V(h) = pi h^2 (3R - h) / 3.
            if (!positive(b1)) return Refusal(NoVesselKind::MustBePositive, "Diameter");
            return detail::AtUnitScale(std::array{b1},
                                       [](double d) { return std::make_unique<SphereVessel>(d); });
        case 9:
            // Horizontal cylinder: length L, diameter D, flat ends; V(h) = L times the
            // circular segment below h.
            if (!positive(b1)) return Refusal(NoVesselKind::MustBePositive, "Length");
            if (!positive(b2)) return Refusal(NoVesselKind::MustBePositive, "Diameter");
            return LyingDrum(b2, b1, Head{}, Head{});
        case 10:
            // Horizontal elliptical cylinder: length L, section W wide and H high; V(h) is
            // W / H times the horizontal cylinder of diameter H at h. The full level is H.
            if (!positive(b1)) return Refusal(NoVesselKind::MustBePositive, "Length");
            if (!positive(b2)) return Refusal(NoVesselKind::MustBePositive, "Width");
            if (!positive(b3)) return Refusal(NoVesselKind::MustBePositive, "Height");
            return detail::AtUnitScale(std::array{b1, b2, b3}, [](double l, double w, double h) {
                return std::make_unique<EllipticLyingCylinder>(l, w, h);
            });
        case 11:
            // Horizontal cylinder with hemispherical ends: straight length L (0 is a
            // sphere), diameter D; V(h) = L times the segment plus the sphere's cap at h.
            if (!non_negative(b1)) return Refusal(NoVesselKind::MustNotBeNegative, "Length");
            if (!positive(b2)) return Refusal(NoVesselKind::MustBePositive, "Diameter");
            return LyingDrum(b2, b1, Head{HeadKind::Hemispherical}, Head{HeadKind::Hemispherical});
        default:
            return Refusal(NoVesselKind::NoSuchShape, {}, shape);
    }
}

}  // namespace geom
