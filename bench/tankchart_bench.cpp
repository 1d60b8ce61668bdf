// SPDX-License-Identifier: GPL-3.0-or-later
// The tank chart's speed: a chart of 10,000 rows (every 0.2 mm of a lying drum D 2 m with
// torispherical heads, whose volume is integrated) against its floor, the 10,000 exact
// volumes it holds, measured in the same run (goal: at most 10 times); and its PDF of 50
// pages written (goal: under 2 s). Medians over the runs.
//
//   build/bench/ostrelix_chart_bench [RUNS]
#include <QApplication>
#include <QDir>
#include <QPageSize>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

#include "bench/bench_support.h"
#include "geom/tankchart.h"
#include "geom/vessel.h"
#include "ui/report/tankchartpdf.h"

namespace {

using bench::Median;
using bench::Seconds;

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    const geom::Head head{geom::HeadKind::Torispherical, 0, 1.0, 0.1};
    const auto built = geom::LyingDrum(2, 6, head, head);
    const geom::Vessel& drum = *std::get<std::unique_ptr<geom::Vessel>>(built);
    geom::ChartOptions options;
    options.unit = geom::Unit::Metre;
    options.step = {2, 10000};  // 0.2 mm: 10,001 rows
    options.volumeUnit = geom::ContentUnit::Litre;

    std::vector<double> charts, floors;
    double sink = 0;
    for (int r = 0; r < runs; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i <= 10000; ++i) sink += drum.VolumeAt(i * 0.0002);
        floors.push_back(Seconds(t0));
        t0 = std::chrono::steady_clock::now();
        const auto chart = geom::MakeTankChart(drum, options);
        charts.push_back(Seconds(t0));
        sink += std::get<geom::TankChart>(chart).rows.size();
    }
    const double chart = Median(charts), floor = Median(floors);
    std::printf(
        "chart of 10,001 rows: median %.1f ms; floor (10,001 volumes) %.1f ms; "
        "ratio %.2f (goal at most 10)\n",
        chart * 1000, floor * 1000, chart / floor);

    // 50 pages: the rows of a finer chart, as many as 50 pages hold.
    const auto rows = std::get<geom::TankChart>(geom::MakeTankChart(drum, options));
    ui::TankChartPages pages =
        ui::MakeTankChartPages(rows, "LT-1", "bench", false, ".", QDate::currentDate());
    const QPageSize a4(QPageSize::A4);
    const std::size_t wanted = 50 * static_cast<std::size_t>(ui::TankChartRowsPerPage(pages, a4));
    while (pages.rows.size() < wanted) pages.rows.push_back(pages.rows[pages.rows.size() % 10001]);
    pages.rows.resize(wanted);
    QTemporaryDir dir;
    std::vector<double> writes;
    for (int r = 0; r < std::max(3, runs / 3); ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        ui::WriteTankChartPdf(dir.filePath(QStringLiteral("chart.pdf")), pages, a4);
        writes.push_back(Seconds(t0));
    }
    std::printf("PDF of %d pages: median %.2f s (goal under 2 s)\n",
                ui::TankChartPageCount(pages, a4), Median(writes));
    return sink < 0 ? 1 : 0;
}
