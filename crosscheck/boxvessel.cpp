// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosscheck/boxvessel.h"

#include <cmath>
#include <limits>

#include "base/error.h"
#include "calc/catalogue.h"
#include "calc/text.h"

namespace crosscheck {

double ExactDimension(long double value) {
    if (std::isinf(value) || std::fabs(value) > std::numeric_limits<double>::max()) {
        throw ostrelix::Error(ostrelix::ErrorKind::Overflow, "Floating point overflow");
    }
    const double exact = static_cast<double>(value);
    if (exact == 0 && value != 0) {
        const double smallest = std::numeric_limits<double>::denorm_min();
        return value < 0 ? -smallest : smallest;
    }
    return exact;
}

geom::Built ShapeVessel(int shape, const std::array<std::string_view, 4>& texts,
                        std::string_view decimalSeparator) {
    std::array<double, 4> boxes{};
    const calc::ShapeInfo& info = calc::Shape(shape);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (info.labels[k] != nullptr) {
            boxes[k] = ExactDimension(calc::TextToExtended(texts[k], decimalSeparator));
        }
    }
    return geom::FromShape(shape, boxes);
}

}  // namespace crosscheck
