// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared checks of the fuzz targets: every failure must carry one of the program's
// own error texts, nothing else may escape.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/error.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline bool Quoted(std::string_view message, std::string_view text, std::string_view tail) {
    return message.size() == text.size() + tail.size() + 2 && message.front() == '\'' &&
           message.substr(1, text.size()) == text && message.substr(1 + text.size(), 1) == "'" &&
           message.substr(2 + text.size()) == tail;
}

// "'<text>' is not a valid floating point value" for exactly this text.
inline void ExpectNotAFloat(std::string_view message, std::string_view text) {
    if (!Quoted(message, text, " is not a valid floating point value")) {
        Fail("unexpected conversion error", message);
    }
}

inline void ExpectNotAnInteger(std::string_view message, std::string_view text) {
    if (!Quoted(message, text, " is not a valid integer value")) {
        Fail("unexpected integer error", message);
    }
}

// An error of the state files or the computation: its text must be the one its kind
// stands for.
inline void ExpectKnownError(ostrelix::ErrorKind kind, std::string_view m) {
    auto starts = [&](std::string_view p) { return m.substr(0, p.size()) == p; };
    auto ends = [&](std::string_view s) {
        return m.size() >= s.size() && m.substr(m.size() - s.size()) == s;
    };
    bool known = false;
    switch (kind) {
        case ostrelix::ErrorKind::CannotOpen:
            known = starts("Cannot open file ");
            break;
        case ostrelix::ErrorKind::CannotCreate:
            known = starts("Cannot create file ");
            break;
        case ostrelix::ErrorKind::StreamWrite:
            known = m == "Stream write error";
            break;
        case ostrelix::ErrorKind::Overflow:
            known = m == "Floating point overflow";
            break;
        case ostrelix::ErrorKind::ListIndex:
            known = starts("List index out of bounds (") && ends(")");
            break;
        case ostrelix::ErrorKind::NotAnInteger:
            known = starts("'") && ends("' is not a valid integer value");
            break;
        case ostrelix::ErrorKind::NotANumber:
            known = starts("'") && ends("' is not a valid floating point value");
            break;
        case ostrelix::ErrorKind::OutOfMemory:
            known = m == "Out of memory";
            break;
        default:
            break;
    }
    if (!known) Fail("unexpected error text for its kind", m);
}

inline void ExpectKnownError(const ostrelix::Error& e) { ExpectKnownError(e.kind(), e.text()); }

}  // namespace fuzz
