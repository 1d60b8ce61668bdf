// SPDX-License-Identifier: GPL-3.0-or-later
#include "calibration/fit.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_interp.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cmath>

#include "geom/headkinds.h"

namespace calibration {
namespace {

// The vessel of the guess with the quantities `p` put in, in the order Quantities lists.
struct Model {
    const std::vector<Pair>* pairs;
    geom::VesselDescription guess;
    std::vector<FitQuantity> quantities;

    geom::VesselDescription With(const gsl_vector* p, double& zeroOffset) const {
        geom::VesselDescription d = guess;
        zeroOffset = 0;
        for (std::size_t i = 0; i < quantities.size(); ++i) {
            const double v = gsl_vector_get(p, i);
            switch (quantities[i]) {
                case FitQuantity::Diameter:
                    d.diameter = v;
                    break;
                case FitQuantity::Length:
                    d.straight = v;
                    break;
                case FitQuantity::Depth:
                    for (geom::Head* head : {&d.first, &d.second}) {
                        if (geom::TakesDepth(head->kind) &&
                            (guess.kind == geom::VesselKind::Drum || head == &d.first)) {
                            head->depth = v;
                        }
                    }
                    break;
                case FitQuantity::ZeroOffset:
                    zeroOffset = v;
                    break;
            }
        }
        return d;
    }
};

// The residuals of the pairs for the quantities p: the vessel's volume at each true level
// less the measured one. Dimensions that make no vessel give residuals as large as the
// volumes, which turn the solver back.
int Residuals(const gsl_vector* p, void* data, gsl_vector* f) {
    const Model& model = *static_cast<const Model*>(data);
    double zero = 0;
    const geom::Built built = geom::Build(model.With(p, zero));
    const auto* vessel = std::get_if<std::unique_ptr<geom::Vessel>>(&built);
    for (std::size_t i = 0; i < model.pairs->size(); ++i) {
        const Pair& pair = (*model.pairs)[i];
        const double volume =
            vessel ? (*vessel)->VolumeAt(pair.level + zero) : 10 * (1 + std::fabs(pair.volume));
        gsl_vector_set(f, i, volume - pair.volume);
    }
    return GSL_SUCCESS;
}

std::vector<FitQuantity> Quantities(const geom::VesselDescription& guess) {
    std::vector<FitQuantity> q{FitQuantity::Diameter};
    if (guess.kind == geom::VesselKind::Drum) {
        q.push_back(FitQuantity::Length);
        if (geom::TakesDepth(guess.first.kind) || geom::TakesDepth(guess.second.kind)) {
            q.push_back(FitQuantity::Depth);
        }
    } else if (geom::TakesDepth(guess.first.kind)) {
        q.push_back(FitQuantity::Depth);
    }
    q.push_back(FitQuantity::ZeroOffset);
    return q;
}

double Start(FitQuantity q, const geom::VesselDescription& guess) {
    switch (q) {
        case FitQuantity::Diameter:
            return guess.diameter;
        case FitQuantity::Length:
            return guess.straight;
        case FitQuantity::Depth:
            return geom::TakesDepth(guess.first.kind) ? guess.first.depth : guess.second.depth;
        case FitQuantity::ZeroOffset:
            return 0;
    }
    return 0;
}

// The monotone curve through the pairs, interpolated on levels and volumes scaled to 0..1
// (so that no size of number overflows in the cubic), and kept between the pairs it joins
// (so that rounding never makes it fall).
class Interpolated final : public geom::Vessel {
  public:
    Interpolated(const std::vector<double>& levels, const std::vector<double>& volumes)
        : height_(levels.back()),
          total_(volumes.back()),
          interp_(gsl_interp_alloc(gsl_interp_steffen, levels.size()), gsl_interp_free) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            u_.push_back(levels[i] / height_);
            w_.push_back(volumes[i] / total_);
        }
        gsl_interp_init(interp_.get(), u_.data(), w_.data(), u_.size());
    }
    double Height() const override { return height_; }
    double TotalVolume() const override { return total_; }
    double VolumeAt(double h) const override {
        const double u = h / height_;
        if (!(u > u_.front())) {
            // Below the first pair: straight from an empty vessel at level 0.
            if (!(u > 0) || !(u_.front() > 0)) return u >= u_.front() ? w_.front() * total_ : 0;
            return total_ * (w_.front() * (u / u_.front()));
        }
        if (u >= u_.back()) return total_;
        const std::size_t i = gsl_interp_bsearch(u_.data(), u, 0, u_.size() - 1);
        const double w = gsl_interp_eval(interp_.get(), u_.data(), w_.data(), u, nullptr);
        return total_ * std::clamp(w, w_[i], w_[i + 1]);
    }
    std::vector<double> Transitions() const override {
        return u_.front() > 0 ? std::vector<double>{u_.front() * height_} : std::vector<double>{};
    }

  private:
    double height_, total_;
    std::vector<double> u_, w_;
    std::unique_ptr<gsl_interp, void (*)(gsl_interp*)> interp_;
};

}  // namespace

const char* FlagWord(Flag flag) {
    switch (flag) {
        case Flag::LevelFalls:
            return "levelFalls";
        case Flag::VolumeFalls:
            return "volumeFalls";
        case Flag::Outlier:
            return "outlier";
    }
    return "";
}

const char* QuantityWord(FitQuantity quantity) {
    switch (quantity) {
        case FitQuantity::Diameter:
            return "diameter";
        case FitQuantity::Length:
            return "length";
        case FitQuantity::Depth:
            return "depth";
        case FitQuantity::ZeroOffset:
            return "zeroOffset";
    }
    return "";
}

CheckedPairs CheckPairs(const std::vector<Pair>& pairs, const geom::Vessel* vessel,
                        double zeroOffset) {
    CheckedPairs checked;
    const std::size_t n = pairs.size();
    checked.flags.resize(n);
    for (std::size_t i = 1; i < n; ++i) {
        if (!(pairs[i].level > pairs[i - 1].level)) checked.flags[i].push_back(Flag::LevelFalls);
        if (pairs[i].volume < pairs[i - 1].volume) checked.flags[i].push_back(Flag::VolumeFalls);
    }
    if (!vessel) return checked;
    double sum = 0, squares = 0;
    for (const Pair& pair : pairs) {
        const double r = pair.volume - vessel->VolumeAt(pair.level + zeroOffset);
        checked.residuals.push_back(r);
        sum += r;
        squares += r * r;
    }
    const double dn = static_cast<double>(n);
    checked.residualStandardDeviation =
        n > 1 ? std::sqrt(std::max(0.0, (squares - sum * sum / dn) / (dn - 1))) : 0;
    // Each residual against the residuals' median and their spread as the median absolute
    // deviation estimates it (1.4826 MAD is the standard deviation of normal noise), so
    // that wild pairs do not widen the spread they are measured against.
    if (n >= 4) {
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            const std::size_t m = v.size();
            return m % 2 ? v[m / 2] : 0.5 * (v[m / 2 - 1] + v[m / 2]);
        };
        const double centre = median(checked.residuals);
        std::vector<double> deviations;
        for (double r : checked.residuals) deviations.push_back(std::fabs(r - centre));
        const double spread = 1.4826 * median(deviations);
        for (std::size_t i = 0; i < n; ++i) {
            if (std::fabs(checked.residuals[i] - centre) > 3 * spread) {
                checked.flags[i].push_back(Flag::Outlier);
            }
        }
    }
    return checked;
}

std::variant<Fit, Refusal> FitVessel(const std::vector<Pair>& pairs,
                                     const geom::VesselDescription& guess) {
    const geom::Built start = geom::Build(guess);
    if (const auto* none = std::get_if<geom::NoVessel>(&start)) {
        return Refuse({.problem = Problem::StartNoVessel, .text = none->reason});
    }
    Model model{&pairs, guess, Quantities(guess)};
    const std::size_t p = model.quantities.size();
    const std::size_t n = pairs.size();
    if (n <= p) {
        return Refuse({.problem = Problem::TooFewPairsToFit,
                       .count = static_cast<int>(n),
                       .needed = static_cast<int>(p)});
    }
    gsl_set_error_handler_off();
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = Residuals;
    fdf.df = nullptr;  // the Jacobian by finite differences
    fdf.n = n;
    fdf.p = p;
    fdf.params = &model;
    gsl_multifit_nlinear_parameters params = gsl_multifit_nlinear_default_parameters();
    std::unique_ptr<gsl_multifit_nlinear_workspace, void (*)(gsl_multifit_nlinear_workspace*)> w(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &params, n, p),
        gsl_multifit_nlinear_free);
    std::unique_ptr<gsl_vector, void (*)(gsl_vector*)> x(gsl_vector_alloc(p), gsl_vector_free);
    for (std::size_t i = 0; i < p; ++i)
        gsl_vector_set(x.get(), i, Start(model.quantities[i], guess));
    gsl_multifit_nlinear_init(x.get(), &fdf, w.get());
    int info = 0;
    const int status =
        gsl_multifit_nlinear_driver(200, 1e-12, 1e-12, 1e-12, nullptr, nullptr, &info, w.get());
    if (status != GSL_SUCCESS && status != GSL_EMAXITER) {
        return Refuse({.problem = Problem::NoFit, .text = gsl_strerror(status)});
    }
    const gsl_vector* found = gsl_multifit_nlinear_position(w.get());
    const gsl_vector* f = gsl_multifit_nlinear_residual(w.get());
    double chi2 = 0;
    gsl_blas_ddot(f, f, &chi2);
    const double variance = chi2 / static_cast<double>(n - p);
    std::unique_ptr<gsl_matrix, void (*)(gsl_matrix*)> covar(gsl_matrix_alloc(p, p),
                                                             gsl_matrix_free);
    gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(w.get()), 0.0, covar.get());

    Fit fit;
    fit.vessel = model.With(found, fit.zeroOffset);
    if (std::holds_alternative<geom::NoVessel>(geom::Build(fit.vessel))) {
        return Refuse({.problem = Problem::FoundNoVessel});
    }
    for (std::size_t i = 0; i < p; ++i) {
        fit.estimates.push_back({model.quantities[i], gsl_vector_get(found, i),
                                 std::sqrt(variance * gsl_matrix_get(covar.get(), i, i))});
    }
    fit.residualStandardDeviation = std::sqrt(variance);
    fit.iterations = static_cast<int>(gsl_multifit_nlinear_niter(w.get()));
    return fit;
}

std::variant<std::unique_ptr<geom::Vessel>, Refusal> MeasuredVessel(
    const std::vector<Pair>& pairs) {
    std::vector<double> levels, volumes;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const int row = pairs[i].row;
        if (i > 0 && !(pairs[i].level > pairs[i - 1].level)) {
            return Refuse({.problem = Problem::LevelNotRising, .row = row});
        }
        if (pairs[i].volume < 0) return Refuse({.problem = Problem::VolumeBelowZero, .row = row});
        if (i > 0 && pairs[i].volume < pairs[i - 1].volume) {
            return Refuse({.problem = Problem::VolumeFalls, .row = row});
        }
        levels.push_back(pairs[i].level);
        volumes.push_back(pairs[i].volume);
    }
    if (levels.size() < 3 || !(levels.front() >= 0) || !(volumes.back() > volumes.front())) {
        return Refuse({.problem = Problem::NoRisingCurve});
    }
    return std::unique_ptr<geom::Vessel>(new Interpolated(levels, volumes));
}

}  // namespace calibration
