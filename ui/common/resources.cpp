// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/resources.h"

#include <QtGlobal>

// The resources live in a static library: registering them by name here keeps the
// linker from leaving them out.
static void RegisterProgramResources() { Q_INIT_RESOURCE(ostrelix); }

namespace ui {

void LoadResources() {
    static const bool loaded = [] {
        RegisterProgramResources();
        return true;
    }();
    static_cast<void>(loaded);
}

}  // namespace ui
