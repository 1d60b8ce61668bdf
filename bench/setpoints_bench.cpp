// SPDX-License-Identifier: GPL-3.0-or-later
// One whole set-point table per iteration: the four box texts converted, the volume
// and the twenty percentages computed, the volume text formatted.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "calc/catalogue.h"
#include "calc/computation.h"

namespace {

constexpr std::array<std::array<std::string_view, 4>, calc::kShapeCount> kInputs = {{
    {"2.5", "1.2", "3", "0"},
    {"3", "4", "0", "0"},
    {"2", "1.5", "3", "1"},
    {"2", "1.5", "3", "1.5"},
    {"3", "5", "1.5", "0"},
    {"3", "4", "1", "0"},
    {"3", "5", "1", "0"},
    {"4", "0", "0", "0"},
    {"10", "2", "0", "0"},
    {"10", "2", "3", "0"},
    {"10", "2", "0", "0"},
}};

void WholeTable(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto result = calc::Compute(shape, kInputs[shape - 1], ".");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(WholeTable)->DenseRange(1, calc::kShapeCount)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
