// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/tankchart.h"

#include <charconv>
#include <cmath>

#include "geom/transmitter.h"

namespace geom {
namespace {

// Decimal digits only, as an integer; nothing for anything else or more digits than a
// double holds exactly.
std::optional<std::int64_t> Digits(std::string_view text) {
    if (text.empty() || text.size() > 15) return std::nullopt;
    std::int64_t value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

ChartRefusal Refuse(ChartProblem problem, long long rows = 0) {
    ChartRefusal refusal{problem, rows};
    switch (problem) {
        case ChartProblem::StepNotPositive:
            refusal.message = "The step must be a number greater than 0.";
            break;
        case ChartProblem::TooManyRows:
            refusal.message = "A step this small makes " + std::to_string(rows) +
                              " rows; a chart holds at most " + std::to_string(kMaxChartRows) + ".";
            break;
        case ChartProblem::NeedsUnit:
            refusal.message = "A volume or mass in units needs the length unit named.";
            break;
        case ChartProblem::DensityNotPositive:
            refusal.message = "The density must be a number greater than 0.";
            break;
    }
    return refusal;
}

// The i-th multiple of the step, the double nearest to it.
double Multiple(long long i, const ChartStep& step) {
    return static_cast<double>(static_cast<long double>(i) * step.numerator / step.denominator);
}

}  // namespace

std::optional<ChartStep> ParseStep(std::string_view text, std::string_view decimalSeparator) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    ChartStep step;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const auto top = Digits(text.substr(0, slash));
        const auto bottom = Digits(text.substr(slash + 1));
        if (!top || !bottom || *top <= 0 || *bottom <= 0) return std::nullopt;
        step = {*top, *bottom};
    } else {
        const std::size_t point = text.find(decimalSeparator);
        std::string digits(text.substr(0, point));
        std::int64_t denominator = 1;
        if (point != std::string_view::npos) {
            const std::string_view fraction = text.substr(point + decimalSeparator.size());
            if (fraction.size() > 15) return std::nullopt;
            digits += fraction;
            for (std::size_t k = 0; k < fraction.size(); ++k) denominator *= 10;
        }
        const auto numerator = Digits(digits);
        if (!numerator || *numerator <= 0) return std::nullopt;
        step = {*numerator, denominator};
    }
    return step;
}

double ChartVolume(double volume, const ChartOptions& options) {
    return ContentOf(volume, options.unit, options.volumeUnit, 0);
}

double VesselVolume(double chartVolume, const ChartOptions& options) {
    const ContentUnitFacts& facts = Facts(options.volumeUnit);
    if (facts.si == 0) return chartVolume;
    const double metres = Facts(options.unit).metres;
    return chartVolume * facts.si / (metres * metres * metres);
}

std::variant<TankChart, ChartRefusal> MakeTankChart(const Vessel& vessel,
                                                    const ChartOptions& options) {
    const double step = options.step.Value();
    if (!(step > 0) || !std::isfinite(step)) return Refuse(ChartProblem::StepNotPositive);
    const bool units = options.volumeUnit != ContentUnit::Percent || options.density;
    if (units && options.unit == Unit::None) return Refuse(ChartProblem::NeedsUnit);
    if (options.density && !(*options.density > 0)) {
        return Refuse(ChartProblem::DensityNotPositive);
    }
    TankChart chart;
    chart.options = options;
    chart.height = vessel.Height();
    chart.total = ChartVolume(vessel.TotalVolume(), options);
    const double end = options.inverse ? chart.total : chart.height;
    const double steps = std::floor(end / step);
    if (!(steps + 2 <= static_cast<double>(kMaxChartRows))) {
        return Refuse(ChartProblem::TooManyRows,
                      std::isfinite(steps) ? static_cast<long long>(steps) + 1 : kMaxChartRows + 1);
    }
    const long long n = static_cast<long long>(steps);
    chart.rows.reserve(static_cast<std::size_t>(n) + 2);
    auto mass = [&](double volume) -> std::optional<double> {
        if (!options.density) return std::nullopt;
        return ContentOf(volume, options.unit, options.massUnit, *options.density);
    };
    auto add = [&](double at) {
        ChartRow row;
        double volume = 0;
        if (options.inverse) {
            volume = VesselVolume(at, options);
            row.level = LevelAtVolume(vessel, volume);
            row.volume = at;
        } else {
            row.level = at;
            volume = vessel.VolumeAt(at);
            row.volume = ChartVolume(volume, options);
        }
        row.mass = mass(volume);
        chart.rows.push_back(row);
    };
    for (long long i = 0; i <= n; ++i) {
        const double at = Multiple(i, options.step);
        if (at > end) break;
        add(at);
    }
    // The full level closes the chart where the last step falls short of it.
    const bool short_ = chart.rows.empty() || (options.inverse ? chart.rows.back().volume < end
                                                               : chart.rows.back().level < end);
    if (short_) add(end);
    return chart;
}

}  // namespace geom
