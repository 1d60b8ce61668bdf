// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of every file the user exports (CSV tables, PDF reports): the state
// files' writer, so an export is written whole or not at all.
#include <QString>
#include <string_view>

namespace ui {

// Writes `bytes` as the file `path`: into a temporary file beside it, every write and the
// sync checked, renamed over the file only once all of it is on disk. On any failure
// the old file stays as it was, no temporary is left, and ostrelix::Error says why
// ("Stream write error" for a write or sync that failed, "Cannot create file <path>"
// otherwise). A path that names something other than a regular file (a folder, a device,
// a FIFO, or a link to one) is refused and left untouched, for root too.
void WriteExportFile(const QString& path, std::string_view bytes);

}  // namespace ui
