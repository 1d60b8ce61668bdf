// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of vessel head, one row each: what the companion, the dialogs, their texts,
// the user's settings and the vessel's picture know of a kind is read from this table.
// A new kind is one row here, its solid (geom/heads.cpp) and its two texts.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "geom/vessel.h"

namespace geom {

// What the user types for a head beside its kind.
enum class HeadInput {
    None,   // the kind fixes the head's shape for a diameter
    Depth,  // the head's depth
    Radii,  // a torispherical head's dish and knuckle radii, as factors f and k of D
};

// The solid a kind resolves to.
enum class HeadForm {
    Flat,           // no head: the rim disc
    Ellipsoid,      // a half ellipsoid; `depthShare` of D deep, or the typed depth
    Cone,           // a cone of the typed depth, apex on the axis
    SphericalCap,   // a segment of a sphere of the typed depth
    Torispherical,  // dish radius f D and knuckle radius k D (the row's, or typed)
};

struct HeadKindFacts {
    HeadKind kind;
    // The companion's --heads word, and the word kept for the kind in the user's settings.
    const char* word;
    HeadInput input;
    HeadForm form;
    double depthShare;  // Ellipsoid without a typed depth: the depth as a share of D
    double f, k;        // Torispherical without typed radii
};

inline constexpr std::array<HeadKindFacts, 10> kHeadKinds{{
    {HeadKind::Flat, "flat", HeadInput::None, HeadForm::Flat, 0, 0, 0},
    {HeadKind::Hemispherical, "hemispherical", HeadInput::None, HeadForm::Ellipsoid, 0.5, 0, 0},
    {HeadKind::SemiEllipsoidal21, "2:1", HeadInput::None, HeadForm::Ellipsoid, 0.25, 0, 0},
    {HeadKind::Ellipsoidal, "ellipsoidal", HeadInput::Depth, HeadForm::Ellipsoid, 0, 0, 0},
    {HeadKind::Conical, "conical", HeadInput::Depth, HeadForm::Cone, 0, 0, 0},
    {HeadKind::Spherical, "spherical", HeadInput::Depth, HeadForm::SphericalCap, 0, 0, 0},
    // Torispherical heads of the standards: Kloepper, Korbbogen, ASME flanged and dished.
    {HeadKind::Din28011, "din28011", HeadInput::None, HeadForm::Torispherical, 0, 1.0, 0.1},
    {HeadKind::Din28013, "din28013", HeadInput::None, HeadForm::Torispherical, 0, 0.8, 0.154},
    {HeadKind::AsmeFlangedDished, "asme-fd", HeadInput::None, HeadForm::Torispherical, 0, 1.0,
     0.06},
    {HeadKind::Torispherical, "torispherical", HeadInput::Radii, HeadForm::Torispherical, 0, 0, 0},
}};

inline constexpr std::size_t kHeadKindCount = kHeadKinds.size();

// The place of a kind in the table: the order the dialogs list the kinds in.
constexpr std::size_t HeadKindIndex(HeadKind kind) { return static_cast<std::size_t>(kind); }

// The row of a kind.
constexpr const HeadKindFacts& Facts(HeadKind kind) { return kHeadKinds[HeadKindIndex(kind)]; }

// Whether the user types the head's depth, or a torispherical head's radii.
constexpr bool TakesDepth(HeadKind kind) { return Facts(kind).input == HeadInput::Depth; }
constexpr bool TakesRadii(HeadKind kind) { return Facts(kind).input == HeadInput::Radii; }

// The kind a word names (any case), or nothing.
std::optional<HeadKind> HeadKindFromWord(std::string_view word);

// The outline of a head on a vessel of diameter D, from where it meets the cylinder out
// to its apex: `steps` + 1 points (distance from the rim plane, radius of the section),
// the solid's own profile. Empty for a flat end or a head that cannot close D.
struct OutlinePoint {
    double z, r;
};
std::vector<OutlinePoint> HeadOutline(const Head& head, double diameter, int steps = 40);

}  // namespace geom
