// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts are bytes (as typed, loaded and saved); the window's texts are
// the toolkit's strings.
#include <QString>
#include <string_view>

namespace ui {

// The bytes as the window shows them. A leading byte-order mark (EF BB BF) stays in
// the text as the character U+FEFF, which converts back to the same bytes; the
// toolkit's own conversion drops it, and with it three bytes of a saved line.
QString TextFromBytes(std::string_view bytes);

}  // namespace ui
