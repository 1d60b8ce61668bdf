// SPDX-License-Identifier: GPL-3.0-or-later
// A fit of 50 measured pairs (a lying drum D 2 m, L 6 m with 2:1 heads, readings 3 cm
// low, 2 L of noise; the fit of diameter, length and zero offset from D 2.2, L 5.5): the
// median time over the runs (goal: within 100 ms), and as a multiple of the 50 exact
// volumes of the drum measured in the same run.
//
//   build/bench/ostrelix_calibration_bench [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <variant>
#include <vector>

#include "bench/bench_support.h"
#include "calibration/fit.h"

namespace {

using bench::Median;
using bench::Seconds;

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
    const geom::Head head{geom::HeadKind::SemiEllipsoidal21};
    const auto built = geom::LyingDrum(2, 6, head, head);
    const geom::Vessel& drum = *std::get<std::unique_ptr<geom::Vessel>>(built);
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0, 0.002);
    std::vector<calibration::Pair> pairs;
    for (int i = 1; i <= 50; ++i) {
        const double level = 2.0 * i / 51;
        pairs.push_back({level - 0.03, drum.VolumeAt(level) + noise(random), i});
    }
    geom::VesselDescription guess;
    guess.diameter = 2.2;
    guess.straight = 5.5;
    guess.first = guess.second = head;

    std::vector<double> fits, floors;
    double sink = 0;
    for (int r = 0; r < runs; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        for (const calibration::Pair& p : pairs) sink += drum.VolumeAt(p.level);
        floors.push_back(Seconds(t0));
        t0 = std::chrono::steady_clock::now();
        const auto fit = calibration::FitVessel(pairs, guess);
        fits.push_back(Seconds(t0));
        if (const auto* found = std::get_if<calibration::Fit>(&fit)) sink += found->iterations;
    }
    const double fit = Median(fits), floor = Median(floors);
    std::printf(
        "fit of 50 pairs: median %.2f ms (goal within 100 ms); floor (50 volumes) "
        "%.4f ms; ratio %.0f\n",
        fit * 1000, floor * 1000, fit / floor);
    return sink < 0 ? 1 : 0;
}
