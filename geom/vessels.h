// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the builders: the last check every vessel passes before it is handed out.
#include <memory>

#include "geom/vessel.h"

namespace geom::detail {

// The vessel itself, or NoVessel when its dimensions are so large or so small that its
// volumes cannot be represented (an infinite, zero or NaN total or level volume).
Built Checked(std::unique_ptr<Vessel> vessel);

}  // namespace geom::detail
