// SPDX-License-Identifier: GPL-3.0-or-later
// The transmitter table at equal steps and where the curve bends, 21 and 32 points, on a
// vessel whose volume is integrated numerically (a lying drum D 108, L 156 with ASME
// flanged and dished heads) and on one with a closed form (a sphere D 108). Machines and
// their load differ, so each table's time is also given as a multiple of a floor measured
// in the same run on the same vessel: the 32 exact volumes any 32-point table needs.
//
//   build/bench/ostrelix_table_bench [--benchmark_repetitions=5]
//
// The counter `floors` is the median time of one table divided by the median floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <variant>
#include <vector>

#include "bench/bench_support.h"
#include "geom/devicetable.h"
#include "geom/transmitter.h"
#include "geom/vessel.h"

namespace {

using bench::Median;
using bench::Seconds;

enum VesselId { kAsmeDrum, kSphere };

const geom::Vessel& TheVessel(int id) {
    static const std::unique_ptr<geom::Vessel> vessels[] = {
        std::get<std::unique_ptr<geom::Vessel>>(geom::LyingDrum(
            108, 156, {geom::HeadKind::AsmeFlangedDished}, {geom::HeadKind::AsmeFlangedDished})),
        std::get<std::unique_ptr<geom::Vessel>>(geom::FromShape(8, {108, 0, 0, 0})),
    };
    return *vessels[id];
}

const char* VesselName(int id) { return id == kAsmeDrum ? "ASME lying drum" : "sphere"; }

// The 32 volumes at equal steps of level, once.
double ThirtyTwoVolumes(const geom::Vessel& vessel) {
    double sum = 0;
    for (int i = 0; i < 32; ++i) sum += vessel.VolumeAt(vessel.Height() * i / 31);
    return sum;
}

// The floor's median time over enough runs to fill about 50 ms.
double FloorSeconds(const geom::Vessel& vessel) {
    std::vector<double> times;
    const auto start = std::chrono::steady_clock::now();
    while (times.size() < 5 || (Seconds(start) < 0.05 && times.size() < 100000)) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ThirtyTwoVolumes(vessel));
        times.push_back(Seconds(t0));
    }
    return Median(times);
}

void Floor(benchmark::State& state) {
    const geom::Vessel& vessel = TheVessel(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ThirtyTwoVolumes(vessel));
    state.SetLabel(std::string(VesselName(static_cast<int>(state.range(0)))) + ", 32 volumes");
}
BENCHMARK(Floor)->Arg(kAsmeDrum)->Arg(kSphere)->Unit(benchmark::kMicrosecond);

void Table(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    const geom::Vessel& vessel = TheVessel(id);
    geom::TableOptions options;
    options.spacing = state.range(1) ? geom::Spacing::Bends : geom::Spacing::Equal;
    options.points = static_cast<int>(state.range(2));
    const double floor = FloorSeconds(vessel);
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto table = geom::MakeDeviceTable(vessel, options);
        times.push_back(Seconds(t0));
        benchmark::DoNotOptimize(table);
    }
    state.counters["floors"] = Median(times) / floor;
    state.SetLabel(std::string(VesselName(id)) + (state.range(1) ? ", bends, " : ", equal, ") +
                   std::to_string(options.points) + " points");
}
BENCHMARK(Table)
    ->ArgsProduct({{kAsmeDrum, kSphere}, {0, 1}, {21, 32}})
    ->Unit(benchmark::kMillisecond);

// The device dialog's slowest case without the dialog: a lying drum D 2, L 6 with
// torispherical heads (f 1.0, k 0.1) built from its description, its 32-point table closer
// where the curve bends in two decimals, and the table in a wet-leg pressure
// transmitter's terms with the content in kilograms.
void Transmitter(benchmark::State& state) {
    geom::VesselDescription description;
    description.kind = geom::VesselKind::Drum;
    description.diameter = 2;
    description.straight = 6;
    for (geom::Head* head : {&description.first, &description.second}) {
        head->kind = geom::HeadKind::Torispherical;
        head->f = 1.0;
        head->k = 0.1;
    }
    geom::TableOptions options;
    options.spacing = geom::Spacing::Bends;
    options.points = 32;
    options.unit = geom::Unit::Metre;
    options.decimals = 2;
    const geom::Mounting mounting{.principle = geom::Principle::Pressure,
                                  .density = 850,
                                  .lowSide = geom::LowSide::Wet,
                                  .lowTap = 2.5,
                                  .legDensity = 1100};
    const geom::Axes axes{geom::LevelAxis::Percent, geom::ContentUnit::Kilogram};
    auto built = geom::Build(description);
    const geom::Vessel& sample = *std::get<std::unique_ptr<geom::Vessel>>(built);
    const double floor = FloorSeconds(sample);
    std::vector<double> times;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto vessel = geom::Build(description);
        const geom::Vessel& v = *std::get<std::unique_ptr<geom::Vessel>>(vessel);
        auto table = geom::MakeDeviceTable(v, options);
        auto instrument =
            geom::ForInstrument(std::get<geom::DeviceTable>(table), v, mounting, axes);
        times.push_back(Seconds(t0));
        benchmark::DoNotOptimize(instrument);
    }
    state.counters["floors"] = Median(times) / floor;
    state.SetLabel("torispherical drum, bends, 32 points, pressure, kg, 2 decimals");
}
BENCHMARK(Transmitter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
