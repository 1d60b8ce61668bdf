// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/devicetable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "base/numbers.h"
#include "base/words.h"
#include "geom/curvemodel.h"

namespace geom {
namespace {

// A volume as a share in percent: 0 at `low`, 100 at `high`.
struct Scale {
    double low;
    double high;
    double Percent(double volume) const { return (volume - low) / (high - low) * 100; }
};

// How closely the model of the filling curve must follow the vessel, as a share of the
// volume between the table's 0 % and 100 %: 1e-7 percentage points, far below what the
// reported errors show, and cheap enough to fit on a curve that is integrated numerically.
constexpr double kModelTolerance = 1e-9;

// The volume share on the table's basis as the searches read it. The searches for the
// largest gaps need the curve at thousands of levels; where the vessel integrates its
// volume numerically that takes seconds, so they read a model of the curve fitted once
// per table (Fast). Whatever is reported is then measured again on the vessel's own
// volumes (Exact). Without a model, Fast reads the vessel too.
class ShareCurve {
  public:
    ShareCurve(const Vessel& vessel, const Scale& scale, const detail::CurveModel* model)
        : vessel_(vessel), scale_(scale), model_(model) {}
    double Exact(double h) const { return scale_.Percent(vessel_.VolumeAt(h)); }
    double Fast(double h) const { return model_ ? scale_.Percent(model_->VolumeAt(h)) : Exact(h); }
    bool Modelled() const { return model_ != nullptr; }

  private:
    const Vessel& vessel_;
    Scale scale_;
    const detail::CurveModel* model_;
};

// The model of the vessel's volume over [low, high] for a table whose percentages run
// between the volumes basisLow and basisHigh; none when the basis holds no volume.
std::optional<detail::CurveModel> FitCurve(const Vessel& vessel, double low, double high,
                                           double basisLow, double basisHigh) {
    const double tolerance = kModelTolerance * std::abs(basisHigh - basisLow);
    low = std::max(low, 0.0);
    high = std::min(high, vessel.Height());
    if (!(tolerance > 0) || !std::isfinite(tolerance) || !(low < high)) return std::nullopt;
    const std::vector<double> corners = vessel.Transitions();
    return std::optional<detail::CurveModel>(std::in_place, vessel, low, high, corners, tolerance);
}

// The straight line a transmitter draws from (a, ya) to (b, yb).
struct Chord {
    double a, ya, b, yb;
    double At(double x) const { return ya + (yb - ya) * ((x - a) / (b - a)); }
};

// How hard an interval is searched for its largest gap. The report of a table searches
// closely; the placement of the Bends points, which evaluates many trial intervals on
// smooth pieces of the curve, needs fewer probes and a looser end to the search.
struct Probe {
    int samples;           // evenly spaced probes inside the interval
    double relativeWidth;  // the search stops when its bracket is this share of the interval
};
constexpr Probe kClose{24, 1e-13};
constexpr Probe kQuick{6, 1e-7};

// Golden-section search for the largest value of `gap` on [lo, hi], on which the gap
// rises to one peak and falls again: the best value seen and where.
template <typename Gap>
LineError GoldenPeak(const Gap& gap, double lo, double hi, double minWidth) {
    const double r = 0.6180339887498949;  // (sqrt(5) - 1) / 2
    LineError best{-1, lo};
    auto offer = [&best](double x, double g) {
        if (g > best.points) best = {g, x};
    };
    double x1 = hi - r * (hi - lo);
    double x2 = lo + r * (hi - lo);
    double g1 = gap(x1);
    double g2 = gap(x2);
    offer(x1, g1);
    offer(x2, g2);
    for (int i = 0; i < 200 && hi - lo > minWidth; ++i) {
        if (g1 < g2) {
            lo = x1;
            x1 = x2;
            g1 = g2;
            x2 = lo + r * (hi - lo);
            g2 = gap(x2);
            offer(x2, g2);
        } else {
            hi = x2;
            x2 = x1;
            g2 = g1;
            x1 = hi - r * (hi - lo);
            g1 = gap(x1);
            offer(x1, g1);
        }
    }
    return best;
}

// A hump of the gap climbed by the search: the top it found and the bracket it searched.
struct Hump {
    double x;
    double lo;
    double hi;
};

// The largest |share(x) - line(x)| on [a, b] on the fast curve. The gap between a smooth
// curve and a chord has one or, across a point of inflection, two humps; the probes find
// each hump (and the interval's ends, where a table whose points are off the curve strays
// most) and a golden-section search climbs it. The levels where the shape changes are
// probes too, as the curve has a corner there. The humps climbed are added to `humps`.
LineError SearchInterval(const ShareCurve& curve, const Chord& chord, std::span<const double> kinks,
                         const Probe& probe, std::vector<Hump>* humps) {
    const double a = chord.a;
    const double b = chord.b;
    auto gap = [&](double x) { return std::abs(curve.Fast(x) - chord.At(x)); };
    std::vector<double> xs;
    xs.reserve(probe.samples + 2 + kinks.size());
    xs.push_back(a);
    for (int i = 1; i <= probe.samples; ++i) xs.push_back(a + (b - a) * i / (probe.samples + 1));
    for (double k : kinks) {
        if (k > a && k < b) xs.push_back(k);
    }
    xs.push_back(b);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    std::vector<double> gs(xs.size());
    LineError best{-1, a};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        gs[i] = gap(xs[i]);
        if (gs[i] > best.points) best = {gs[i], xs[i]};
    }
    const double minWidth =
        std::max(probe.relativeWidth * (b - a),
                 8 * std::numeric_limits<double>::epsilon() * std::max(std::abs(a), std::abs(b)));
    const std::size_t last = xs.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const bool aboveLeft = i == 0 || gs[i] >= gs[i - 1];
        const bool aboveRight = i == last || gs[i] >= gs[i + 1];
        // A gap of rounding size is a straight stretch of the curve: nothing to climb.
        if (!aboveLeft || !aboveRight || gs[i] <= 1e-12) continue;
        const double lo = xs[i == 0 ? 0 : i - 1];
        const double hi = xs[i == last ? last : i + 1];
        const LineError top = GoldenPeak(gap, lo, hi, minWidth);
        if (top.points > best.points) best = top;
        if (humps) humps->push_back({top.level, lo, hi});
    }
    return best;
}

// The largest gap of one interval between table points, on the vessel's exact volumes;
// missA and missB are the points' own misses at a and b. The humps found on the model are
// measured exactly at their tops and moved to the vertex of the parabola through three
// exact gaps around each top: a model within 1e-7 points of the curve places a top to
// within a small share of the interval, and the parabola removes what is left to below
// 1e-12 points. A top on a corner (a kink or an end) is taken as it stands.
LineError ExactInterval(const ShareCurve& curve, const Chord& chord, double missA, double missB,
                        std::span<const double> kinks) {
    if (!curve.Modelled()) return SearchInterval(curve, chord, kinks, kClose, nullptr);
    LineError best{missA, chord.a};
    auto offer = [&best](double x, double g) {
        if (g > best.points) best = {g, x};
    };
    offer(chord.b, missB);
    auto gap = [&](double x) { return std::abs(curve.Exact(x) - chord.At(x)); };
    auto nearKink = [&](double lo, double hi) {
        return std::any_of(kinks.begin(), kinks.end(),
                           [&](double k) { return k >= lo && k <= hi; });
    };
    for (double k : kinks) {
        if (k > chord.a && k < chord.b) offer(k, gap(k));
    }
    std::vector<Hump> humps;
    SearchInterval(curve, chord, kinks, kClose, &humps);
    for (const Hump& hump : humps) {
        const double x = hump.x;
        const double s = 1e-3 * (hump.hi - hump.lo);
        const double g0 = gap(x);
        offer(x, g0);
        if (!(x - s > chord.a && x + s < chord.b) || nearKink(x - s, x + s)) continue;
        const double below = gap(x - s);
        const double above = gap(x + s);
        offer(x - s, below);
        offer(x + s, above);
        const double curvature = below - 2 * g0 + above;
        if (!(curvature < 0)) continue;
        const double vertex = x + 0.5 * s * (below - above) / curvature;
        if (std::abs(vertex - x) <= 4 * s && vertex > chord.a && vertex < chord.b &&
            !nearKink(std::min(x, vertex), std::max(x, vertex))) {
            offer(vertex, gap(vertex));
        }
    }
    return best;
}

// The worst gap of straight lines through (levels[i], percents[i]) against the curve,
// `shares` holding the curve's exact shares at the levels.
LineError WorstOnCurve(const ShareCurve& curve, std::span<const double> levels,
                       std::span<const double> percents, std::span<const double> shares,
                       std::span<const double> kinks) {
    LineError worst{0, levels.empty() ? 0 : levels.front()};
    const std::size_t n = std::min(levels.size(), percents.size());
    auto miss = [&](std::size_t i) { return std::abs(shares[i] - percents[i]); };
    auto offerPoint = [&](std::size_t i) {
        const double g = miss(i);
        if (g > worst.points) worst = {g, levels[i]};
    };
    if (n == 1) offerPoint(0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (!(levels[i + 1] > levels[i])) {
            offerPoint(i);
            offerPoint(i + 1);
            continue;
        }
        const Chord chord{levels[i], percents[i], levels[i + 1], percents[i + 1]};
        const LineError e = ExactInterval(curve, chord, miss(i), miss(i + 1), kinks);
        if (e.points > worst.points) worst = e;
    }
    return worst;
}

// The levels where the shape changes that lie inside (low, high), further than `tolerance`
// from either end.
std::vector<double> InnerChanges(const Vessel& vessel, double low, double high, double tolerance) {
    std::vector<double> inner;
    for (double t : vessel.Transitions()) {
        if (t > low + tolerance && t < high - tolerance &&
            (inner.empty() || t > inner.back() + tolerance)) {
            inner.push_back(t);
        }
    }
    return inner;
}

// Equal steps within each piece between the span's ends and its shape changes: each
// spare point goes to the piece whose steps are longest, so the steps end up as even as
// the fixed points allow. Without shape changes the steps are exactly equal.
std::vector<double> EqualLevels(double low, double high, const std::vector<double>& changes,
                                int points) {
    std::vector<double> ends{low};
    ends.insert(ends.end(), changes.begin(), changes.end());
    ends.push_back(high);
    const std::size_t pieces = ends.size() - 1;
    std::vector<int> steps(pieces, 1);
    for (int spare = points - static_cast<int>(ends.size()); spare > 0; --spare) {
        std::size_t widest = 0;
        for (std::size_t p = 1; p < pieces; ++p) {
            if ((ends[p + 1] - ends[p]) / steps[p] >
                (ends[widest + 1] - ends[widest]) / steps[widest]) {
                widest = p;
            }
        }
        ++steps[widest];
    }
    std::vector<double> levels{low};
    for (std::size_t p = 0; p < pieces; ++p) {
        for (int j = 1; j < steps[p]; ++j) {
            levels.push_back(ends[p] + (ends[p + 1] - ends[p]) * j / steps[p]);
        }
        levels.push_back(ends[p + 1]);
    }
    return levels;
}

// One smooth piece of the curve between two fixed points, with the Bends points placed
// inside it.
class BendPiece {
  public:
    BendPiece(const ShareCurve& curve, double a, double b) : curve_(curve), x_{a, b} { Settle(); }

    // The worst gap of the piece's intervals once they are balanced.
    double Worst() const { return worst_; }
    double Width() const { return x_.back() - x_.front(); }
    int Intervals() const { return static_cast<int>(x_.size()) - 1; }
    const std::vector<double>& Levels() const { return x_; }

    // Splits the piece into `intervals` equal steps and balances them.
    void Spread(int intervals) {
        const double a = x_.front();
        const double b = x_.back();
        x_.assign(1, a);
        for (int i = 1; i < intervals; ++i) x_.push_back(a + (b - a) * i / intervals);
        x_.push_back(b);
        Settle();
    }

    // One more point, first in the middle of the worst interval, then balanced.
    void AddPoint() {
        const auto worst = std::max_element(gaps_.begin(), gaps_.end()) - gaps_.begin();
        x_.insert(x_.begin() + worst + 1, 0.5 * (x_[worst] + x_[worst + 1]));
        Settle();
    }

  private:
    double Gap(double a, double b) const {
        const Chord chord{a, curve_.Fast(a), b, curve_.Fast(b)};
        return SearchInterval(curve_, chord, std::span<const double>(), kQuick, nullptr).points;
    }

    void Measure() {
        gaps_.resize(x_.size() - 1);
        for (std::size_t i = 0; i + 1 < x_.size(); ++i) gaps_[i] = Gap(x_[i], x_[i + 1]);
    }

    // Moves the inner points until every interval strays equally far from the curve: the
    // least worst gap for this many points. An interval's gap grows about as its width
    // squared (to the power 1.5 at the rim of a lying cylinder, 3 across an inflection),
    // so each width is scaled by the square root of its gap's shortfall and the widths
    // renormalised. The step is damped whenever it fails to lower the worst gap; the best
    // placement seen is kept.
    void Settle() {
        Measure();
        worst_ = *std::max_element(gaps_.begin(), gaps_.end());
        if (x_.size() <= 2) return;
        std::vector<double> bestX = x_;
        std::vector<double> bestGaps = gaps_;
        double best = worst_;
        double exponent = 0.5;
        const double a = x_.front();
        const double b = x_.back();
        for (int iteration = 0; iteration < 300; ++iteration) {
            const double most = *std::max_element(gaps_.begin(), gaps_.end());
            const double least = *std::min_element(gaps_.begin(), gaps_.end());
            if (most <= 1e-12 || most - least <= 1e-7 * most) break;
            std::vector<double> widths(gaps_.size());
            double total = 0;
            for (std::size_t i = 0; i < gaps_.size(); ++i) {
                const double shortfall = most / std::max(gaps_[i], most * 1e-9);
                widths[i] = (x_[i + 1] - x_[i]) * std::min(std::pow(shortfall, exponent), 4.0);
                total += widths[i];
            }
            double x = a;
            for (std::size_t i = 1; i + 1 < x_.size(); ++i) {
                x += widths[i - 1] * ((b - a) / total);
                x_[i] = x;
            }
            Measure();
            const double now = *std::max_element(gaps_.begin(), gaps_.end());
            if (now < best) {
                best = now;
                bestX = x_;
                bestGaps = gaps_;
            } else {
                exponent *= 0.7;
                if (exponent < 0.01) break;
            }
        }
        x_ = bestX;
        gaps_ = bestGaps;
        worst_ = best;
    }

    const ShareCurve& curve_;
    std::vector<double> x_;
    std::vector<double> gaps_;
    double worst_ = 0;
};

// The Bends levels: the span's ends and shape changes fixed, the other points shared out
// among the pieces between them so that the worst gap of the whole table is least. Each
// piece's best worst gap falls as it gets more points, so giving every spare point to
// the piece that is worst at the time reaches the least worst gap overall. Pieces whose
// curve is a straight line (no gap) get points only when every piece is straight, and
// then the longest steps are split, as with equal spacing.
std::vector<double> BendLevels(const ShareCurve& curve, double low, double high,
                               const std::vector<double>& changes, int points) {
    std::vector<double> ends{low};
    ends.insert(ends.end(), changes.begin(), changes.end());
    ends.push_back(high);
    std::vector<BendPiece> pieces;
    for (std::size_t p = 0; p + 1 < ends.size(); ++p) {
        pieces.emplace_back(curve, ends[p], ends[p + 1]);
    }
    const int spare = points - static_cast<int>(ends.size());
    if (pieces.size() == 1) {
        if (spare > 0) pieces[0].Spread(spare + 1);
    } else {
        const double straight = 1e-9;  // percentage points: no bend worth a point
        for (int s = 0; s < spare; ++s) {
            std::size_t pick = 0;
            for (std::size_t p = 1; p < pieces.size(); ++p) {
                const double gp = pieces[p].Worst();
                const double gk = pieces[pick].Worst();
                const bool bothStraight = gp <= straight && gk <= straight;
                if (bothStraight ? pieces[p].Width() / pieces[p].Intervals() >
                                       pieces[pick].Width() / pieces[pick].Intervals()
                                 : gp > gk) {
                    pick = p;
                }
            }
            pieces[pick].AddPoint();
        }
    }
    std::vector<double> levels{low};
    for (const BendPiece& piece : pieces) {
        levels.insert(levels.end(), piece.Levels().begin() + 1, piece.Levels().end());
    }
    return levels;
}

TableRefusal Refuse(TableRefusal refusal) {
    refusal.message = RefusalText(refusal);
    return refusal;
}

}  // namespace

std::string RefusalText(const TableRefusal& r) {
    switch (r.problem) {
        case TableProblem::PointCount:
            return "A transmitter table holds " + std::to_string(kMinTablePoints) + " to " +
                   std::to_string(kMaxTablePoints) + " points, not " + std::to_string(r.count) +
                   ".";
        case TableProblem::TooFewPoints: {
            const int changes = r.needed - 2;
            return std::to_string(r.count) + " points cannot hold the span's two ends and the " +
                   (changes == 1
                        ? std::string("level where the vessel's shape changes")
                        : std::to_string(changes) + " levels where the vessel's shape changes") +
                   ": use at least " + std::to_string(r.needed) + " points.";
        }
        case TableProblem::EmptyList:
            return "The list of levels is empty: type at least one level.";
        case TableProblem::ListNotRising:
            return "The levels must rise from one to the next: level " + std::to_string(r.index) +
                   " (" + ostrelix::num::InSentence(r.value) + ") is not above level " +
                   std::to_string(r.index - 1) + " (" + ostrelix::num::InSentence(r.other) + ").";
        case TableProblem::ListOutside:
            return "Level " + std::to_string(r.index) + " (" + ostrelix::num::InSentence(r.value) +
                   ") lies outside the span, which runs from " + ostrelix::num::InSentence(r.low) +
                   " to " + ostrelix::num::InSentence(r.high) + ".";
        case TableProblem::SpanOrder:
            return "The span's 0 % level (" + ostrelix::num::InSentence(r.low) +
                   ") must lie below its 100 % level (" + ostrelix::num::InSentence(r.high) + ").";
        case TableProblem::SpanOutside:
            return "The span from " + ostrelix::num::InSentence(r.low) + " to " +
                   ostrelix::num::InSentence(r.high) + " must lie within the vessel, from 0 to " +
                   ostrelix::num::InSentence(r.other) + ".";
        case TableProblem::NoVolume:
            return "The span holds no volume: no table can be made.";
        case TableProblem::SpanTooNarrow:
            return "The span from " + ostrelix::num::Shortest(r.low) + " to " +
                   ostrelix::num::Shortest(r.high) + " is too narrow to hold " +
                   std::to_string(r.count) + " distinct levels and volumes.";
        case TableProblem::RoundedRowsMeet:
            return "With " + std::to_string(r.count) + " decimals rows " +
                   std::to_string(r.index - 1) + " and " + std::to_string(r.index) +
                   " of the typed levels become equal: type levels further apart.";
    }
    return "";
}

LineError WorstLineError(const Vessel& vessel, std::span<const double> levels,
                         std::span<const double> percents, double basisLow, double basisHigh) {
    const Scale scale{basisLow, basisHigh};
    const std::size_t n = std::min(levels.size(), percents.size());
    levels = levels.first(n);
    std::vector<double> shares;
    for (double h : levels) shares.push_back(scale.Percent(vessel.VolumeAt(h)));
    // The model covers the levels' range; a level that is not a number leaves the search
    // to the vessel.
    const bool finite =
        std::all_of(levels.begin(), levels.end(), [](double h) { return std::isfinite(h); });
    const auto [lowest, highest] = std::minmax_element(levels.begin(), levels.end());
    const std::optional<detail::CurveModel> model =
        n >= 2 && finite ? FitCurve(vessel, *lowest, *highest, basisLow, basisHigh) : std::nullopt;
    const ShareCurve curve(vessel, scale, model ? &*model : nullptr);
    const std::vector<double> kinks = vessel.Transitions();
    return WorstOnCurve(curve, levels, percents, shares, kinks);
}

LineError WorstLineError(const Vessel& vessel, const DeviceTable& table,
                         std::span<const double> levels, std::span<const double> percents) {
    const detail::CurveModel* model =
        table.curveModel && table.curveModel->Models(vessel) ? table.curveModel.get() : nullptr;
    const bool inside = std::all_of(levels.begin(), levels.end(), [&](double h) {
        return h >= std::max(table.spanLow, 0.0) && h <= std::min(table.spanHigh, vessel.Height());
    });
    if (!model || !inside || levels.size() < 2) {
        return WorstLineError(vessel, levels, percents, table.basisLow, table.basisHigh);
    }
    const Scale scale{table.basisLow, table.basisHigh};
    const std::size_t n = std::min(levels.size(), percents.size());
    levels = levels.first(n);
    std::vector<double> shares;
    for (double h : levels) shares.push_back(scale.Percent(vessel.VolumeAt(h)));
    const ShareCurve curve(vessel, scale, model);
    return WorstOnCurve(curve, levels, percents.first(n), shares, vessel.Transitions());
}

namespace {

// A list's levels: the span's two ends, the typed levels and the shape changes, each
// level once (the ends and the changes win over typed levels next to them); or why the
// typed list makes no table.
std::variant<std::vector<double>, TableRefusal> ListLevels(const TableOptions& options, double low,
                                                           double high,
                                                           const std::vector<double>& changes,
                                                           double tolerance) {
    std::vector<double> levels;
    const std::vector<double>& typed = options.levels;
    if (typed.empty()) return Refuse({.problem = TableProblem::EmptyList});
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (!std::isfinite(typed[i]) || typed[i] < low || typed[i] > high) {
            return Refuse({.problem = TableProblem::ListOutside,
                           .index = static_cast<int>(i) + 1,
                           .value = typed[i],
                           .low = low,
                           .high = high});
        }
        if (i > 0 && !(typed[i] > typed[i - 1])) {
            return Refuse({.problem = TableProblem::ListNotRising,
                           .index = static_cast<int>(i) + 1,
                           .value = typed[i],
                           .other = typed[i - 1]});
        }
    }
    // The span's ends and the shape changes win over typed levels next to them.
    std::vector<double> fixed{low};
    fixed.insert(fixed.end(), changes.begin(), changes.end());
    fixed.push_back(high);
    for (double t : typed) {
        const bool nearFixed = std::any_of(fixed.begin(), fixed.end(),
                                           [&](double f) { return std::abs(f - t) <= tolerance; });
        const bool nearTyped = std::any_of(levels.begin(), levels.end(),
                                           [&](double f) { return std::abs(f - t) <= tolerance; });
        if (!nearFixed && !nearTyped) levels.push_back(t);
    }
    levels.insert(levels.end(), fixed.begin(), fixed.end());
    std::sort(levels.begin(), levels.end());
    if (static_cast<int>(levels.size()) > kMaxTablePoints) {
        return Refuse(
            {.problem = TableProblem::PointCount, .count = static_cast<int>(levels.size())});
    }
    return levels;
}

// The table's rows at its levels: the span's ends exactly, shares on the table's basis,
// the shape changes marked, the volume in litres or US gallons where a unit is named.
void AssembleRows(DeviceTable& table, const Vessel& vessel, const TableOptions& options,
                  const std::vector<double>& levels, const std::vector<double>& changes,
                  double volumeLow, double volumeHigh, const Scale& scale) {
    const double low = table.spanLow;
    const double high = table.spanHigh;
    const double factor = Facts(options.unit).toConverted;
    const int n = static_cast<int>(levels.size());
    const bool plainSteps = options.spacing == Spacing::Equal && changes.empty();
    for (int i = 0; i < n; ++i) {
        TableRow row;
        row.point = i + 1;
        row.level = i == 0 ? low : i == n - 1 ? high : levels[i];
        row.levelPercent = i == 0       ? 0
                           : i == n - 1 ? 100
                           : plainSteps ? 100.0 * i / (n - 1)
                                        : (row.level - low) / (high - low) * 100;
        row.volume = i == 0 ? volumeLow : i == n - 1 ? volumeHigh : vessel.VolumeAt(row.level);
        row.volumePercent = scale.Percent(row.volume);
        if (options.basis == VolumeBasis::Span) {
            if (i == 0) row.volumePercent = 0;
            if (i == n - 1) row.volumePercent = 100;
        }
        row.shapeChange =
            std::any_of(changes.begin(), changes.end(), [&](double c) { return c == row.level; });
        if (table.convertedUnit != VolumeUnit::None) row.converted = row.volume * factor;
        if (table.convertedUnit == VolumeUnit::Litres) row.cubicMetres = row.volume * factor / 1000;
        table.rows.push_back(row);
    }
}

// The table as an instrument that takes `decimals` decimals holds it: each row's level %
// and volume % rounded, halves away from zero, and the row's level and exact volume at its
// rounded level %. Rows that rounding makes equal are moved apart by one step of the last
// decimal where the program chose the levels; two typed levels that meet are refused.
std::optional<TableRefusal> RoundRows(DeviceTable& table, const Vessel& vessel,
                                      const TableOptions& options, const Scale& scale) {
    const int decimals = std::clamp(*options.decimals, 0, kMaxDecimals);
    const double step = 1 / std::pow(10.0, decimals);
    auto round = [decimals](double value) { return RoundToDecimals(value, decimals); };
    const double factor = Facts(options.unit).toConverted;
    const int n = static_cast<int>(table.rows.size());
    // Two rows made equal: moved apart, or for typed levels refused.
    auto apart = [&](double& value, double below) -> bool {
        if (value > below) return true;
        if (options.spacing == Spacing::List) return false;
        value = below + step;
        return true;
    };
    for (int i = 0; i < n; ++i) {
        TableRow& row = table.rows[i];
        const TableRow* below = i > 0 ? &table.rows[i - 1] : nullptr;
        if (i > 0 && i < n - 1) {
            row.levelPercent = round(row.levelPercent);
            if (!apart(row.levelPercent, below->levelPercent)) {
                return Refuse(
                    {.problem = TableProblem::RoundedRowsMeet, .count = decimals, .index = i + 1});
            }
            row.level = table.spanLow + row.levelPercent / 100 * (table.spanHigh - table.spanLow);
            row.volume = vessel.VolumeAt(row.level);
            row.volumePercent = scale.Percent(row.volume);
            if (table.convertedUnit != VolumeUnit::None) row.converted = row.volume * factor;
            if (table.convertedUnit == VolumeUnit::Litres) {
                row.cubicMetres = row.volume * factor / 1000;
            }
        }
        row.volumePercent = round(row.volumePercent);
        if (below && i < n - 1 && !apart(row.volumePercent, below->volumePercent)) {
            return Refuse(
                {.problem = TableProblem::RoundedRowsMeet, .count = decimals, .index = i + 1});
        }
    }
    // Rows moved apart must still end below the top.
    if (n >= 2 && (!(table.rows[n - 1].levelPercent > table.rows[n - 2].levelPercent) ||
                   !(table.rows[n - 1].volumePercent > table.rows[n - 2].volumePercent))) {
        return Refuse({.problem = TableProblem::SpanTooNarrow,
                       .count = n,
                       .low = table.spanLow,
                       .high = table.spanHigh});
    }
    return std::nullopt;
}

// Why the rows do not rise strictly from one to the next, where they do not.
std::optional<TableRefusal> NotRising(const DeviceTable& table) {
    const int n = static_cast<int>(table.rows.size());
    // A transmitter rejects a table that does not rise from row to row: a span so narrow
    // that neighbouring levels or volumes round to the same number holds no such table.
    for (int i = 1; i < n; ++i) {
        const TableRow& below = table.rows[i - 1];
        const TableRow& row = table.rows[i];
        if (!(row.level > below.level) || !(row.volumePercent > below.volumePercent) ||
            !(row.levelPercent > below.levelPercent)) {
            return Refuse({.problem = TableProblem::SpanTooNarrow,
                           .count = n,
                           .low = table.spanLow,
                           .high = table.spanHigh});
        }
    }

    return std::nullopt;
}

// The worst error of the transmitter's straight lines through the rows, and that of 21
// points at equal steps over the same span and basis, both against the exact curve.
void MeasureErrors(DeviceTable& table, const Vessel& vessel, const ShareCurve& curve,
                   const Scale& scale) {
    const double low = table.spanLow;
    const double high = table.spanHigh;
    std::vector<double> rowLevels;
    std::vector<double> rowPercents;
    std::vector<double> rowShares;
    for (const TableRow& row : table.rows) {
        rowLevels.push_back(row.level);
        rowPercents.push_back(row.volumePercent);
        rowShares.push_back(scale.Percent(row.volume));
    }
    const std::vector<double> kinks = vessel.Transitions();
    table.worst = WorstOnCurve(curve, rowLevels, rowPercents, rowShares, kinks);

    const std::vector<double> steps = EqualLevels(low, high, {}, kDefaultTablePoints);
    std::vector<double> stepPercents;
    for (double h : steps) stepPercents.push_back(scale.Percent(vessel.VolumeAt(h)));
    table.equal21 = WorstOnCurve(curve, steps, stepPercents, stepPercents, kinks);
}

// A table of no rows yet: its choices, its span and the volumes of its basis.
DeviceTable EmptyTable(const TableOptions& options, double low, double high, double volumeLow,
                       double volumeHigh, double total) {
    DeviceTable table;
    table.spacing = options.spacing;
    table.basis = options.basis;
    table.spanLow = low;
    table.spanHigh = high;
    table.unit = options.unit;
    table.convertedUnit = ConvertedUnit(options.unit);
    if (options.decimals) table.decimals = std::clamp(*options.decimals, 0, kMaxDecimals);
    table.basisLow = options.basis == VolumeBasis::Span ? volumeLow : 0;
    table.basisHigh = options.basis == VolumeBasis::Span ? volumeHigh : total;
    return table;
}

}  // namespace

TableResult MakeDeviceTable(const Vessel& vessel, const TableOptions& options) {
    const double height = vessel.Height();
    const double low = options.spanLow;
    const double high = options.spanHigh.value_or(height);

    if (options.spacing != Spacing::List &&
        (options.points < kMinTablePoints || options.points > kMaxTablePoints)) {
        return Refuse({.problem = TableProblem::PointCount, .count = options.points});
    }
    if (!std::isfinite(low) || !std::isfinite(high) || low < 0 || high > height) {
        return Refuse(
            {.problem = TableProblem::SpanOutside, .other = height, .low = low, .high = high});
    }
    if (!(low < high))
        return Refuse({.problem = TableProblem::SpanOrder, .low = low, .high = high});

    // Levels closer than this are one level: a transmitter cannot tell them apart.
    const double tolerance = 1e-9 * (high - low);
    const std::vector<double> changes = InnerChanges(vessel, low, high, tolerance);

    std::vector<double> levels;
    if (options.spacing == Spacing::List) {
        auto listed = ListLevels(options, low, high, changes, tolerance);
        if (auto* refusal = std::get_if<TableRefusal>(&listed)) return *refusal;
        levels = std::move(std::get<std::vector<double>>(listed));
    } else if (options.points < static_cast<int>(changes.size()) + 2) {
        return Refuse({.problem = TableProblem::TooFewPoints,
                       .count = options.points,
                       .needed = static_cast<int>(changes.size()) + 2});
    }

    const double total = vessel.TotalVolume();
    const double volumeLow = vessel.VolumeAt(low);
    const double volumeHigh = vessel.VolumeAt(high);
    if (!(volumeHigh > volumeLow) || !(total > 0) || !std::isfinite(total)) {
        return Refuse({.problem = TableProblem::NoVolume});
    }

    DeviceTable table = EmptyTable(options, low, high, volumeLow, volumeHigh, total);
    const Scale scale{table.basisLow, table.basisHigh};
    // One model of the curve over the span serves the placement of the points and both
    // measurements of the table's error.
    if (auto model = FitCurve(vessel, low, high, table.basisLow, table.basisHigh)) {
        table.curveModel = std::make_shared<const detail::CurveModel>(std::move(*model));
    }
    const ShareCurve curve(vessel, scale, table.curveModel.get());

    if (options.spacing == Spacing::Equal) {
        levels = EqualLevels(low, high, changes, options.points);
    } else if (options.spacing == Spacing::Bends) {
        levels = BendLevels(curve, low, high, changes, options.points);
    }

    AssembleRows(table, vessel, options, levels, changes, volumeLow, volumeHigh, scale);
    if (options.decimals) {
        if (auto refusal = RoundRows(table, vessel, options, scale)) return *refusal;
    }
    if (auto refusal = NotRising(table)) return *refusal;
    MeasureErrors(table, vessel, curve, scale);
    return table;
}

double RoundToDecimals(double value, int decimals) {
    const double unit = std::pow(10.0, std::clamp(decimals, 0, kMaxDecimals));
    return std::round(value * unit) / unit;
}

double VolumePercentAtLevel(const Vessel& vessel, const DeviceTable& table, double level) {
    return Scale{table.basisLow, table.basisHigh}.Percent(vessel.VolumeAt(level));
}

std::vector<double> CurvePercents(const Vessel& vessel, const DeviceTable& table,
                                  std::span<const double> levels) {
    const Scale scale{table.basisLow, table.basisHigh};
    const detail::CurveModel* model =
        table.curveModel && table.curveModel->Models(vessel) ? table.curveModel.get() : nullptr;
    const double low = std::max(table.spanLow, 0.0);
    const double high = std::min(table.spanHigh, vessel.Height());
    std::vector<double> percents;
    percents.reserve(levels.size());
    for (double h : levels) {
        const bool modelled = model && h >= low && h <= high;
        percents.push_back(scale.Percent(modelled ? model->VolumeAt(h) : vessel.VolumeAt(h)));
    }
    return percents;
}

double LevelAtVolumePercent(const Vessel& vessel, const DeviceTable& table, double percent) {
    return LevelAtVolume(vessel,
                         table.basisLow + percent / 100 * (table.basisHigh - table.basisLow));
}

}  // namespace geom
