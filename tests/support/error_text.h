// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the program's error that an action throws, for tests that compare it.
#include <string>

#include "base/error.h"

namespace testutil {

// Runs `action` and returns the whole text of the ostrelix::Error it throws, or
// "(no error)" when it throws none.
template <typename Action>
std::string ErrorText(Action&& action) {
    try {
        action();
    } catch (const ostrelix::Error& e) {
        return e.text();
    }
    return "(no error)";
}

}  // namespace testutil
