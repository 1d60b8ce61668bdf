// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures compiled into the program (ui/ostrelix.qrc): the window icon, the OK
// button's glyph and the About picture, under ":/ostrelix/".

namespace ui {

// Makes the compiled-in pictures available; the windows call it themselves, the
// program entry before it sets the window icon. Calls after the first do nothing.
void LoadResources();

}  // namespace ui
