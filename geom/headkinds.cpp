// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/headkinds.h"

#include "base/words.h"
#include "geom/heads.h"
#include "geom/vessels.h"

namespace geom {
namespace {

using ostrelix::SameWord;

// Every kind has its row, in the order of the enumeration: the table can be read by kind.
constexpr bool RowsInKindOrder() {
    for (std::size_t i = 0; i < kHeadKinds.size(); ++i) {
        if (static_cast<std::size_t>(kHeadKinds[i].kind) != i) return false;
    }
    return true;
}
static_assert(RowsInKindOrder(), "one row per head kind, in the order of HeadKind");

}  // namespace

std::optional<HeadKind> HeadKindFromWord(std::string_view word) {
    for (const HeadKindFacts& row : kHeadKinds) {
        if (SameWord(word, row.word)) return row.kind;
    }
    return std::nullopt;
}

std::vector<OutlinePoint> HeadOutline(const Head& head, double diameter, int steps) {
    if (detail::HeadProblem(head, diameter) || steps < 1) return {};
    const detail::HeadSolid solid = detail::ResolveHead(head, diameter);
    if (solid.profile == detail::Profile::Flat || !(solid.a > 0)) return {};
    std::vector<OutlinePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const double z = solid.a * i / steps;
        points.push_back({z, solid.Radius(z)});
    }
    return points;
}

}  // namespace geom
