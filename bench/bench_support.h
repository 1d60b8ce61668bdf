// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every timing here reads its figures with: the median of the runs (a busy machine
// slows some runs, not the middle one) and the time since a moment.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

inline double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

inline double Milliseconds(std::chrono::steady_clock::time_point from) {
    return 1000 * Seconds(from);
}

}  // namespace bench
