// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solid of one vessel head, resolved for a diameter: its depth, its volume, the
// volume below a level when it stands (apex down) and the liquid it holds at a level
// when it closes a lying drum.
#include <optional>
#include <string>

#include "geom/vessel.h"

namespace geom::detail {

// The meridian of a head: the radius of its cross-section as a function of the distance
// z from the rim plane (where it meets the cylinder, radius R) out to its apex (z = a).
enum class Profile {
    Flat,           // no head
    Ellipsoid,      // r = R sqrt(1 - (z/a)^2); a = R is the hemisphere
    Cone,           // r = R (1 - z/a)
    SphericalCap,   // a segment of a sphere of radius rs > R, whose centre lies rs - a inside
    Torispherical,  // a knuckle torus of radius rk from the rim, then a dish sphere of radius rd
};

struct HeadSolid {
    Profile profile = Profile::Flat;
    double R = 0;       // rim radius, D / 2
    double a = 0;       // depth
    double rs = 0;      // SphericalCap: sphere radius (R^2 + a^2) / (2a)
    double c = 0;       // SphericalCap: distance from the sphere's centre to the rim plane, rs - a
    double rd = 0;      // Torispherical: dish radius f D
    double rk = 0;      // Torispherical: knuckle radius k D
    double zj = 0;      // Torispherical: distance of the knuckle/dish junction from the rim plane
    double sin_j = 0;   // Torispherical: sine of the junction's angle from the axis
    double volume = 0;  // the head's own volume (beyond the rim plane)

    // The cross-section radius at distance z in [0, a] from the rim plane, and R minus it
    // (formed without cancellation near the rim).
    double Radius(double z) const;
    double Inset(double z) const;

    // Standing, apex down: the volume between the apex and the plane at height x above
    // the apex, x in [0, a].
    double VolumeFromApex(double x) const;

    // Lying, closing a drum of diameter 2R: the liquid held beyond the rim plane at level
    // h in [0, 2R] measured from the drum's lowest line. Closed forms where they hold their
    // precision, the integral of the cross-sections otherwise.
    double LyingVolume(double h) const;
    // The same by the closed forms alone (Flat, Ellipsoid, Cone, SphericalCap; NaN for a
    // torispherical head, which has none) and by integration of the cross-sections alone.
    double LyingVolumeClosed(double h) const;
    double LyingVolumeIntegrated(double h) const;
    // The same for a torispherical head (NaN for the other profiles) by Gauss-Legendre rules
    // in the angles along its knuckle and its dish, in which the cross-sections are smooth:
    // as precise as the integral of the cross-sections, for a fraction of its cost.
    double LyingVolumeByAngles(double h) const;
    // Its part along the dish, where the liquid reaches past the knuckle (h <= R).
    double LyingDishByAngles(double h) const;
};

// Why a head cannot close a vessel of diameter D, or nothing when it can.
std::optional<NoVessel> HeadProblem(const Head& head, double diameter);

// The solid of a head that HeadProblem accepts.
HeadSolid ResolveHead(const Head& head, double diameter);
// The same for a torispherical head.
HeadSolid ResolveTorispherical(const Head& head, double diameter);

}  // namespace geom::detail
