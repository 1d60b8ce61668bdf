// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The true geometry of a vessel: the filled volume at any level, in double precision.
// This library shares nothing with the set-point formulas of calc/, so that each can
// check the other. Lengths are in the user's unit, volumes in that unit cubed; a level
// is measured from the vessel's lowest point.
#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace geom {

class Vessel {
  public:
    virtual ~Vessel() = default;
    // The level range from the lowest point to the highest (the full level).
    virtual double Height() const = 0;
    virtual double TotalVolume() const = 0;
    // The filled volume at level h; h is clamped to [0, Height()].
    virtual double VolumeAt(double h) const = 0;
    // The levels strictly between 0 and Height() where the shape changes (the top of a
    // cone, hopper, wedge or dish; the tangent lines of heads), ascending.
    virtual std::vector<double> Transitions() const = 0;
};

// Why inputs describe no vessel, as a kind with what it concerns, so that every
// interface can word it in its own language; `reason` is the English sentence.
enum class NoVesselKind {
    MustBePositive,        // field: the box that must be greater than 0
    MustNotBeNegative,     // field: the box that must be 0 or more
    HeightsBothZero,       // Height1 and Height2 of a shape with a bottom band
    DishTooDeep,           // shape 7: Height2 above half the Diameter
    ShallowAboveDeep,      // shape 6: Height2 above Height1
    NoSuchShape,           // number: the shape asked for
    OutOfRange,            // sizes whose volume cannot be computed to every digit
    DiameterNotPositive,   // a drum's or standing vessel's diameter
    StraightNegative,      // field: "length" or "height"
    HeadDepthNegative,     // field: the head kind's word
    SphericalTooDeep,      // a spherical head deeper than half the diameter
    RadiiNotNumbers,       // a torispherical head's f or k
    KnuckleOutOfRange,     // k outside 0 < k < 0.5
    DishRadiusTooSmall,    // f below 0.5
    FlatEndsNeedStraight,  // field: "length" (a drum) or "height" (a standing vessel)
    UnknownHeadKind,
    ConcaveTooDeep,    // a concave bottom deeper than the straight height
    ConcaveNotBottom,  // a concave head anywhere but at a standing vessel's bottom
    Other,             // only the sentence (a number beyond range named by the caller)
};

struct NoVessel {
    std::string reason;
    NoVesselKind kind = NoVesselKind::Other;
    std::string field{};
    int number = 0;
};

// The refusal of a kind, with its English sentence.
NoVessel Refusal(NoVesselKind kind, std::string field = {}, int number = 0);

// The reason for dimensions whose volumes cannot be computed to full precision: so large
// that they overflow, or so small that their digits are lost.
NoVessel OutOfRange();

// Either a vessel or the reason there is none. Never a vessel whose volumes are NaN.
using Built = std::variant<std::unique_ptr<Vessel>, NoVessel>;

// The eleven shapes of the set-point table, read as true solids, from the four box
// values in box order (the hidden boxes' values are ignored).
Built FromShape(int shape, const std::array<double, 4>& boxes);

enum class HeadKind {
    Flat,
    Hemispherical,
    SemiEllipsoidal21,  // 2:1, depth D/4
    Ellipsoidal,        // depth a typed
    Conical,            // depth a typed, apex on the axis
    Spherical,          // spherical segment, depth a typed, a <= D/2
    Din28011,           // torispherical, f = 1, k = 0.1 (Kloepper)
    Din28013,           // torispherical, f = 0.8, k = 0.154 (Korbbogen)
    AsmeFlangedDished,  // torispherical, f = 1, k = 0.06
    Torispherical,      // torispherical, f and k typed
};

struct Head {
    HeadKind kind = HeadKind::Flat;
    double depth = 0;  // Ellipsoidal, Conical, Spherical
    double f = 0;      // Torispherical: dish radius f x D
    double k = 0;      // Torispherical: knuckle radius k x D
    // A standing vessel's bottom dished upward into the vessel: the levels are then measured
    // from the bottom edge of the shell, and the dish takes its volume from the straight
    // part (it must fit within the straight height).
    bool concave = false;
};

// The depth of a head on a vessel of diameter D (for the typed kinds, the typed depth;
// 0 for a flat end, NaN for a head that cannot close D).
double HeadDepth(const Head& head, double diameter);

// A lying drum: diameter D, straight (cylindrical) length L, a head at each end.
Built LyingDrum(double diameter, double length, const Head& left, const Head& right);

// A standing vessel: diameter D, straight (cylindrical) height H, a bottom and a top head.
// Levels run from the lowest point of the bottom head, or for a concave bottom from the
// bottom edge of the shell.
Built StandingVessel(double diameter, double height, const Head& bottom, const Head& top);

// A lying drum or a standing vessel with heads as the user describes it: the one
// description the companion's options and the dialogs fill in and the picture draws.
enum class VesselKind { Drum, Standing };
struct VesselDescription {
    VesselKind kind = VesselKind::Drum;
    double diameter = 0;
    double straight = 0;  // a drum's straight length, a standing vessel's straight height
    Head first;           // a drum's left head, a standing vessel's bottom
    Head second;          // a drum's right head, a standing vessel's top
};

// The vessel a description describes, or why there is none.
Built Build(const VesselDescription& description);

// The level at which the vessel holds `volume` (clamped to [0, total]); the inverse of
// VolumeAt, to 1e-12 of the height.
double LevelAtVolume(const Vessel& vessel, double volume);

}  // namespace geom
