// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the device dialog's parts share: its head lists and its unit list, read by index.
#include <algorithm>
#include <cstddef>

#include "geom/headkinds.h"
#include "geom/units.h"

namespace ui::devicelists {

inline constexpr int kUnits = static_cast<int>(geom::kLengthUnits.size());
inline constexpr int kHeadKindCount = static_cast<int>(geom::kHeadKindCount);

// The head kind listed at `index` of a head list, which lists the table of kinds in order.
inline geom::HeadKind KindAt(int index) {
    return geom::kHeadKinds[static_cast<std::size_t>(std::clamp(index, 0, kHeadKindCount - 1))]
        .kind;
}

}  // namespace ui::devicelists
