// SPDX-License-Identifier: GPL-3.0-or-later
// Files of measured pairs: any bytes are read or refused in words; what is read holds at
// least three pairs of finite numbers, and the pairs as a vessel (where they rise) never
// lose volume as the level rises.
#include <cmath>
#include <string>
#include <string_view>
#include <variant>

#include "calibration/fit.h"
#include "calibration/measured.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const geom::Unit unit : {geom::Unit::None, geom::Unit::Metre}) {
        calibration::ReadOptions options;
        options.unit = unit;
        options.increments = size % 2 == 1;
        const auto read = calibration::ReadMeasured(bytes, options);
        if (const auto* refusal = std::get_if<calibration::ReadRefusal>(&read)) {
            if (refusal->message.empty()) fuzz::Fail("a refusal without words", std::string(bytes));
            continue;
        }
        const auto& pairs = std::get<calibration::Measured>(read).pairs;
        if (pairs.size() < 3) fuzz::Fail("fewer than three pairs read", std::string(bytes));
        for (const calibration::Pair& p : pairs) {
            if (!std::isfinite(p.level))
                fuzz::Fail("a level that is no number", std::string(bytes));
        }
        const auto made = calibration::MeasuredVessel(pairs);
        if (const auto* vessel = std::get_if<std::unique_ptr<geom::Vessel>>(&made)) {
            double before = (*vessel)->VolumeAt(0);
            for (int i = 1; i <= 200; ++i) {
                const double now = (*vessel)->VolumeAt((*vessel)->Height() * i / 200);
                if (now < before) fuzz::Fail("the measured curve falls", std::string(bytes));
                before = now;
            }
        }
        calibration::CheckPairs(pairs, nullptr);
    }
    return 0;
}
