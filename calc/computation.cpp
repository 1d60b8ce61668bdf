// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/computation.h"

#include "calc/catalogue.h"

namespace calc {

Computation Compute(int shape, const std::array<std::string_view, 4>& texts,
                    std::string_view decimalSeparator) {
    Dimensions dimensions;
    try {
        dimensions = ConvertDimensions(texts, decimalSeparator);
    } catch (const ostrelix::Error& e) {
        return ConversionError{e.kind(), e.text()};
    }
    const std::optional<SetPointTable> table = ComputeTable(shape, dimensions);
    if (!table) return Fault{};

    TableResult result;
    result.shape = shape;
    for (std::size_t k = 0; k < texts.size(); ++k) result.texts[k] = texts[k];
    result.dimensions = dimensions;
    result.volume = table->volume;
    result.fullHeight = table->fullHeight;
    // Point 0 is the empty vessel; point i is step i with the level its percentage
    // was computed at.
    result.level[0] = 0.0f;
    result.percent[0] = 0.0f;
    for (int i = 1; i <= kSteps; ++i) {
        result.level[i] = table->level[i - 1];
        result.percent[i] = table->percent[i - 1];
    }
    result.volumeText = VolumeText(shape, table->volume, decimalSeparator);
    return result;
}

}  // namespace calc
