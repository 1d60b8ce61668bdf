// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reading and replacing for the state files, the shape lists and the shape
// pictures. Paths are byte strings in the system's form, relative to the working
// directory or absolute; error texts name them exactly as passed.
#include <string>
#include <string_view>

namespace store {

// The bytes of a regular file, or of the regular file a symbolic link leads to. Anything
// else (nothing there, a folder, a FIFO, a device, a socket) is refused at once with
// ostrelix::Error(CannotOpen, "Cannot open file <path>"): opening never waits for a
// writer and reading ends at the end of the file. With untilNul, reading stops at the
// first NUL byte, which is left out. Memory running out throws std::bad_alloc.
std::string ReadRegularFile(const std::string& path, bool untilNul = false);

// Replaces the file with `bytes` in one step: the bytes go to a temporary file beside it,
// which is synced and renamed over the file, and then the folder is synced, so that
// after a crash or a power cut the file is either the old one or the new one in full.
// A file that is replaced keeps its group and permission bits, and its owner where this
// process may set it. A link is followed and its target replaced, or made where the link
// leads to no file yet.
//
// The temporary is named "<file>.save-<pid>-<6 letters or digits>" and locked (flock)
// while the save runs. Temporaries of that naming whose lock can be taken are left over
// from saves that were killed, and are removed by the next save of the same file; a
// save in progress elsewhere holds its lock and is never touched.
//
// Refused, leaving everything as it was: a target that exists but is no regular file or
// cannot be opened for writing, a folder that is missing or takes no new file
// (Error(CannotCreate, "Cannot create file <path>")); a write or sync that fails midway
// (Error(StreamWrite, "Stream write error")).
void ReplaceRegularFile(const std::string& path, std::string_view bytes);

}  // namespace store
