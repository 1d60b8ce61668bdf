// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/heads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "geom/headkinds.h"
#include "geom/numeric.h"
#include "geom/vessels.h"

namespace geom::detail {
namespace {

// The relative accuracy asked of the integrated volume of a lying head.
constexpr double kQuadratureTolerance = 1e-13;
// The nodes of each Gauss-Legendre rule along a lying torispherical head. Its integrands
// are smooth in the variables used there; 16 nodes already agree with the integral of
// the cross-sections to 1e-14 over heads from f 0.5 to 3 and k 0.01 to 0.49.
constexpr int kAngleNodes = 20;

bool Finite(double x) { return std::isfinite(x); }

// The dish radius factor f and knuckle radius factor k of a torispherical kind: typed,
// or the kind's own.
void TorisphericalFactors(const Head& head, double& f, double& k) {
    const HeadKindFacts& facts = Facts(head.kind);
    f = facts.input == HeadInput::Radii ? head.f : facts.f;
    k = facts.input == HeadInput::Radii ? head.k : facts.k;
}

// The knuckle's share of a torispherical head's volume: the band between the planes at
// distances s and zj from the rim plane, over which r = (R - rk) + sqrt(rk^2 - z^2).
double KnuckleBand(const HeadSolid& hd, double s) {
    const double rk = hd.rk, w = hd.R - hd.rk;
    // The integral of sqrt(rk^2 - z^2).
    auto circle = [rk](double z) {
        const double ratio = std::clamp(z / rk, -1.0, 1.0);
        return 0.5 *
               (z * std::sqrt(std::max(0.0, (rk - z) * (rk + z))) + rk * rk * std::asin(ratio));
    };
    const double zj = hd.zj;
    return kPi * ((w * w + rk * rk) * (zj - s) - (zj * zj * zj - s * s * s) / 3.0 +
                  2.0 * w * (circle(zj) - circle(s)));
}

}  // namespace

double HeadSolid::Radius(double z) const {
    z = std::clamp(z, 0.0, a);
    switch (profile) {
        case Profile::Flat:
            return R;
        case Profile::Ellipsoid:
            return R * std::sqrt((1.0 - z / a) * (1.0 + z / a));
        case Profile::Cone:
            return R * (a - z) / a;
        case Profile::SphericalCap:
            return std::sqrt((a - z) * (2.0 * rs - a + z));
        case Profile::Torispherical:
            if (z <= zj) return (R - rk) + std::sqrt((rk - z) * (rk + z));
            return std::sqrt((a - z) * (2.0 * rd - a + z));
    }
    return 0.0;
}

double HeadSolid::Inset(double z) const {
    z = std::clamp(z, 0.0, a);
    switch (profile) {
        case Profile::Flat:
            return 0.0;
        case Profile::Ellipsoid: {
            const double q = (z / a) * (z / a);
            return R * q / (1.0 + std::sqrt(1.0 - q));
        }
        case Profile::Cone:
            return R * z / a;
        case Profile::SphericalCap:
            return z * (z + 2.0 * c) / (R + Radius(z));
        case Profile::Torispherical:
            if (z <= zj) return z * z / (rk + std::sqrt((rk - z) * (rk + z)));
            return R - Radius(z);
    }
    return 0.0;
}

double HeadSolid::VolumeFromApex(double x) const {
    x = std::clamp(x, 0.0, a);
    switch (profile) {
        case Profile::Flat:
            return 0.0;
        case Profile::Ellipsoid:
            // Section r^2 = R^2 (2 a x - x^2) / a^2.
            return kPi * R * R * x * x * (3.0 * a - x) / (3.0 * a * a);
        case Profile::Cone:
            // Section r = R x / a.
            return kPi * R * R * x * x * x / (3.0 * a * a);
        case Profile::SphericalCap:
            // A cap of height x of the sphere of radius rs.
            return kPi * x * x * (3.0 * rs - x) / 3.0;
        case Profile::Torispherical: {
            // The dish is a cap of the sphere of radius rd up to the junction, the knuckle
            // a band of the torus between the junction and the level.
            const double dish_height = a - zj;
            if (x <= dish_height) return kPi * x * x * (3.0 * rd - x) / 3.0;
            const double dish = kPi * dish_height * dish_height * (3.0 * rd - dish_height) / 3.0;
            return dish + KnuckleBand(*this, a - x);
        }
    }
    return 0.0;
}

double HeadSolid::LyingVolumeClosed(double h) const {
    h = std::clamp(h, 0.0, 2.0 * R);
    switch (profile) {
        case Profile::Flat:
            return 0.0;
        case Profile::Ellipsoid:
            // The two heads of a drum together make an ellipsoid whose filled part is
            // pi a h^2 (1 - h / (3R)); one head holds half of it.
            return kPi * a * h * h * (3.0 * R - h) / (6.0 * R);
        case Profile::Cone: {
            if (h > R) return volume - LyingVolumeClosed(2.0 * R - h);
            const double t = R - h;
            if (t == 0.0) return 0.5 * volume;
            // With cos(theta) = t / R, the half angle of the wetted rim:
            // a R^2 / 3 (theta - sin 2 theta + cos^3 theta acosh(1 / cos theta)).
            const double m = t / R;
            const double theta = std::atan2(std::sqrt(h * (2.0 * R - h)), t);
            return a * R * R / 3.0 *
                   (theta - std::sin(2.0 * theta) + m * m * m * std::acosh(1.0 / m));
        }
        case Profile::SphericalCap: {
            // The ball of radius rs cut by the rim plane (distance c from its centre) and by
            // the liquid surface (distance t below the axis), integrated slice by slice
            // parallel to the surface; valid on both sides of the axis.
            const double t = R - h;
            const double s = std::sqrt(h * (2.0 * R - h));
            const double A = std::atan2(s, t);  // acos(t / R)
            const double B = std::atan2(s, c);  // acos(c / sqrt(rs^2 - t^2))
            const double C = 0.5 * kPi - std::atan2(c * t, rs * s);
            return -(rs * rs - t * t / 3.0) * t * B - c / 3.0 * (R * R + 2.0 * rs * rs) * A +
                   2.0 / 3.0 * c * t * s + 2.0 / 3.0 * rs * rs * rs * C;
        }
        case Profile::Torispherical:
            return std::numeric_limits<double>::quiet_NaN();
    }
    return 0.0;
}

double HeadSolid::LyingVolumeIntegrated(double h) const {
    h = std::clamp(h, 0.0, 2.0 * R);
    if (profile == Profile::Flat || h == 0.0) return 0.0;
    // Above the axis the liquid is the head less the empty part, which mirrors a level
    // below the axis.
    if (h > R) return volume - LyingVolumeIntegrated(2.0 * R - h);
    const double t = R - h;
    // The cross-section at distance z is a circle of radius r(z) on the axis; the liquid
    // wets it up to h - (R - r(z)) above its lowest point. Beyond z_star, where r = t,
    // the circle lies wholly above the surface.
    double z_star = a;
    switch (profile) {
        case Profile::Flat:
            return 0.0;
        case Profile::Ellipsoid:
            z_star = a * std::sqrt(h * (2.0 * R - h)) / R;
            break;
        case Profile::Cone:
            z_star = a * h / R;
            break;
        case Profile::SphericalCap: {
            const double q = h * (2.0 * R - h);
            z_star = q / (c + std::hypot(c, std::sqrt(q)));
            break;
        }
        case Profile::Torispherical: {
            if (h <= Inset(zj)) {
                z_star = std::sqrt(h * (2.0 * rk - h));
            } else {
                z_star = a - t * t / (rd + std::sqrt((rd - t) * (rd + t)));
            }
            break;
        }
    }
    z_star = std::clamp(z_star, 0.0, a);
    auto wetted = [this, h](double z) { return SegmentArea(Radius(z), h - Inset(z)); };
    // The junction of knuckle and dish is a kink of the profile's curvature: integrate
    // each side on its own.
    if (profile == Profile::Torispherical && zj > 0.0 && zj < z_star) {
        return TanhSinh(wetted, 0.0, zj, kQuadratureTolerance) +
               TanhSinh(wetted, zj, z_star, kQuadratureTolerance);
    }
    return TanhSinh(wetted, 0.0, z_star, kQuadratureTolerance);
}

namespace {

// The Gauss-Legendre rule of the angle integrals over [lo, hi].
template <class F>
double AngleIntegral(double lo, double hi, const F& f) {
    static const GaussRule rule = GaussLegendre(kAngleNodes);
    double sum = 0.0;
    for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
        sum += rule.weights[i] * f(lo + (hi - lo) * rule.nodes[i]);
    }
    return sum * (hi - lo);
}

}  // namespace

double HeadSolid::LyingVolumeByAngles(double h) const {
    if (profile != Profile::Torispherical) return std::numeric_limits<double>::quiet_NaN();
    h = std::clamp(h, 0.0, 2.0 * R);
    if (h == 0.0) return 0.0;
    if (h > R) return volume - LyingVolumeByAngles(2.0 * R - h);
    const double w = R - rk;  // the knuckle centre's distance from the axis
    // Along the knuckle, at the angle phi from the rim plane: z = rk sin(phi) and
    // r = w + rk cos(phi), up to the junction at phi_j (sin(phi_j) = zj / rk, cos(phi_j) =
    // sin_j). With the surface R - h below the axis, the section there is wetted to the
    // depth r - (R - h) = h - 2 rk sin^2(phi / 2),
    // which falls to 0 at phi* = 2 asin(sqrt(h / (2 rk))) when h < 2 rk. A segment grows as
    // its depth to the power 3/2, so the integrand has a root of that order at phi*: with
    // phi = phi* (1 - s^2) it is smooth in s, and the depth, 2 rk sin((phi* + phi) / 2)
    // sin((phi* - phi) / 2), keeps its digits near phi*. When phi* lies beyond the
    // junction, the same variable keeps that root's influence off the rule.
    const double phiJ = std::atan2(zj, rk * sin_j);
    double sum = 0.0;
    bool dish = true;  // the liquid reaches past the junction into the dish
    if (h < 2.0 * rk) {
        const double phiS = 2.0 * std::asin(std::sqrt(h / (2.0 * rk)));
        dish = phiS > phiJ;
        const double low = dish ? std::sqrt(1.0 - phiJ / phiS) : 0.0;
        if (phiJ > 0.0) {
            sum += AngleIntegral(low, 1.0, [&](double s) {
                const double half = 0.5 * phiS * s * s;  // (phi* - phi) / 2
                const double c = std::cos(phiS - 2.0 * half);
                const double depth = 2.0 * rk * std::sin(phiS - half) * std::sin(half);
                return SegmentArea(w + rk * c, depth) * rk * c * 2.0 * phiS * s;
            });
        }
    } else if (phiJ > 0.0) {
        sum += AngleIntegral(0.0, phiJ, [&](double phi) {
            const double sh = std::sin(0.5 * phi);
            const double c = std::cos(phi);
            return SegmentArea(w + rk * c, h - 2.0 * rk * sh * sh) * rk * c;
        });
    }
    if (dish) sum += LyingDishByAngles(h);
    return sum;
}

// Along the dish, at the angle psi from the axis: r = rd sin(psi), dz = rd sin(psi) dpsi,
// from the junction at psi = j (sin j = sin_j, cos j = zj / rk) to psi*, where r = R - h.
// The wetted depth rd (sin(psi) - sin(psi*)) has its root at psi*: psi = psi* + (j - psi*)
// s^2. The angles are kept as pi/2 - psi* and j - psi*, which keep their digits when the
// liquid barely wets a dish that meets the rim (f near 0.5).
double HeadSolid::LyingDishByAngles(double h) const {
    const double t = R - h;
    const double cosJ = zj / rk;
    const double sinS = t / rd;
    const double cosS = std::sqrt(((rd - R) + h) * (rd + t)) / rd;
    const double coS = std::atan2(cosS, sinS);  // pi/2 - psi*
    const double span =
        std::max(0.0, std::atan2(sin_j * cosS - cosJ * sinS, cosJ * cosS + sin_j * sinS));
    return AngleIntegral(0.0, 1.0, [&](double s) {
        const double u = span * s * s;  // psi - psi*
        const double sine = std::cos(coS - u);
        const double depth = 2.0 * rd * std::sin(coS - 0.5 * u) * std::sin(0.5 * u);
        return SegmentArea(rd * sine, depth) * rd * sine * 2.0 * span * s;
    });
}

double HeadSolid::LyingVolume(double h) const {
    h = std::clamp(h, 0.0, 2.0 * R);
    // The closed forms of cone and spherical cap subtract terms much larger than the
    // result near the lowest and highest lines, and for a shallow cap (whose sphere is
    // much larger than the drum) everywhere; there the integral keeps its precision.
    const bool near_end = std::min(h, 2.0 * R - h) < 0.25 * R;
    switch (profile) {
        case Profile::Flat:
            return 0.0;
        case Profile::Ellipsoid:
            return LyingVolumeClosed(h);
        case Profile::Cone:
            return near_end ? LyingVolumeIntegrated(h) : LyingVolumeClosed(h);
        case Profile::SphericalCap:
            return near_end || a < 0.5 * R ? LyingVolumeIntegrated(h) : LyingVolumeClosed(h);
        case Profile::Torispherical:
            return LyingVolumeByAngles(h);
    }
    return 0.0;
}

std::optional<NoVessel> HeadProblem(const Head& head, double diameter) {
    if (!Finite(diameter) || !(diameter > 0.0)) return Refusal(NoVesselKind::DiameterNotPositive);
    if (HeadKindIndex(head.kind) >= kHeadKindCount) return Refusal(NoVesselKind::UnknownHeadKind);
    const HeadKindFacts& facts = Facts(head.kind);
    switch (facts.input) {
        case HeadInput::None:
            return std::nullopt;
        case HeadInput::Depth:
            // Depth 0 is read as a flat end: the solid shrinks to the rim disc.
            if (!Finite(head.depth) || head.depth < 0.0) {
                return Refusal(NoVesselKind::HeadDepthNegative, facts.word);
            }
            if (facts.form == HeadForm::SphericalCap && head.depth > 0.5 * diameter) {
                return Refusal(NoVesselKind::SphericalTooDeep);
            }
            return std::nullopt;
        case HeadInput::Radii:
            if (!Finite(head.f) || !Finite(head.k)) return Refusal(NoVesselKind::RadiiNotNumbers);
            // The knuckle must fit between the rim and the axis, and the dish sphere must
            // reach the knuckle: 0 < k < 0.5 and f >= 0.5.
            if (!(head.k > 0.0) || !(head.k < 0.5)) {
                return Refusal(NoVesselKind::KnuckleOutOfRange);
            }
            if (!(head.f >= 0.5)) return Refusal(NoVesselKind::DishRadiusTooSmall);
            return std::nullopt;
    }
    return Refusal(NoVesselKind::UnknownHeadKind);
}

namespace {

// A depth too small to tell from the rim disc is a flat end, whatever the kind.
bool FlatDepth(double depth, double diameter) { return !(depth >= kFlatHeadShare * diameter); }

}  // namespace

HeadSolid ResolveHead(const Head& head, double diameter) {
    HeadSolid hd;
    hd.R = 0.5 * diameter;
    const double R = hd.R;
    auto ellipsoid = [&hd, R](double depth) {
        hd.profile = Profile::Ellipsoid;
        hd.a = depth;
        hd.volume = 2.0 / 3.0 * kPi * R * R * depth;
    };
    auto flat = [diameter](double depth) { return FlatDepth(depth, diameter); };
    const HeadKindFacts& facts = Facts(head.kind);
    const bool typed = facts.input == HeadInput::Depth;
    switch (facts.form) {
        case HeadForm::Flat:
            return hd;
        case HeadForm::Ellipsoid:
            if (!typed) {
                ellipsoid(facts.depthShare * diameter);
            } else if (!flat(head.depth)) {
                ellipsoid(head.depth);
            }
            return hd;
        case HeadForm::Cone:
            if (!flat(head.depth)) {
                hd.profile = Profile::Cone;
                hd.a = head.depth;
                hd.volume = kPi * R * R * head.depth / 3.0;
            }
            return hd;
        case HeadForm::SphericalCap:
            if (head.depth >= R) {
                ellipsoid(R);  // the segment of depth R is the hemisphere
            } else if (!flat(head.depth)) {
                hd.profile = Profile::SphericalCap;
                hd.a = head.depth;
                hd.rs = (R * R + hd.a * hd.a) / (2.0 * hd.a);
                // rs - a, formed without cancellation for a deep segment.
                hd.c = (R - hd.a) * (R + hd.a) / (2.0 * hd.a);
                hd.volume = hd.VolumeFromApex(hd.a);
            }
            return hd;
        case HeadForm::Torispherical:
            break;
    }
    return ResolveTorispherical(head, diameter);
}

// A torispherical head: its dish and knuckle, where they meet, and its depth; a flat end
// when that depth is too small to tell from the rim disc.
HeadSolid ResolveTorispherical(const Head& head, double diameter) {
    HeadSolid hd;
    hd.R = 0.5 * diameter;
    const double R = hd.R;
    double f = 0, k = 0;
    TorisphericalFactors(head, f, k);
    hd.profile = Profile::Torispherical;
    hd.rd = f * diameter;
    hd.rk = k * diameter;
    // The knuckle's centre lies R - rk from the axis, the dish's centre on the axis; the
    // two circles touch on the line through both centres, at angle j from the axis with
    // sin j = (R - rk) / (rd - rk).
    const double rd = hd.rd, rk = hd.rk;
    const double centres = rd - rk;
    const double axial = std::sqrt((rd - R) * (rd + R - 2.0 * rk));  // centres * cos j
    hd.sin_j = (R - rk) / centres;
    hd.zj = rk * axial / centres;
    // a = rd - axial, formed without cancellation when the dish is much wider than D.
    hd.a = rk + (R - rk) * (R - rk) / (centres + axial);
    if (FlatDepth(hd.a, diameter)) return HeadSolid{.R = R};
    hd.volume = hd.VolumeFromApex(hd.a);
    return hd;
}

}  // namespace geom::detail
