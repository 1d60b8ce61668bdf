// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting an export's text: into lines at CR LF, and a line into its fields.
#include <string>
#include <vector>

namespace testsupport {

// The text split at every occurrence of the separator (an empty text gives one empty part).
inline std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

}  // namespace testsupport
