// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words typed on a command line or kept in a settings file, compared as a person means
// them: "ASME-FD" is "asme-fd".
#include <cstddef>
#include <string_view>

namespace ostrelix {

// Whether two words are the same but for the case of ASCII letters.
constexpr bool SameWord(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace ostrelix
