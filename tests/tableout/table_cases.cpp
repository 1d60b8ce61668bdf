// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_cases.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>

#include "calc/catalogue.h"

namespace tabletest {

std::vector<calc::TableResult> Tables(int randomPerShape) {
    using Texts = std::array<std::string, 4>;
    std::vector<std::pair<int, Texts>> cases = {
        {1, {"2.5", "1.2", "3", "0"}}, {2, {"3", "4", "0", "0"}},   {3, {"2", "1.5", "3", "1"}},
        {4, {"2", "1.5", "3", "1.5"}}, {5, {"3", "5", "1.5", "0"}}, {6, {"3", "4", "1", "0"}},
        {7, {"3", "5", "1", "0"}},     {8, {"4", "0", "0", "0"}},   {9, {"10", "2", "0", "0"}},
        {10, {"10", "2", "3", "0"}},   {11, {"10", "2", "0", "0"}},
    };
    // Dimensions from 0.001 to 10000, typed with 1 to 9 significant digits.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> decade(-3.0, 4.0);
    std::uniform_int_distribution<int> digits(1, 9);
    for (int shape = 1; shape <= calc::kShapeCount; ++shape) {
        for (int n = 0; n < randomPerShape; ++n) {
            Texts texts;
            for (std::string& text : texts) {
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.*g", digits(rng), std::pow(10.0, decade(rng)));
                text = buf;
            }
            cases.push_back({shape, texts});
        }
    }
    std::vector<calc::TableResult> tables;
    for (const auto& [shape, t] : cases) {
        calc::Computation c = calc::Compute(shape, {t[0], t[1], t[2], t[3]}, ".");
        if (auto* table = std::get_if<calc::TableResult>(&c)) {
            tables.push_back(std::move(*table));
        } else {
            // Positive dimensions of these sizes never fault.
            ADD_FAILURE() << "shape " << shape << " " << t[0] << " " << t[1] << " " << t[2] << " "
                          << t[3] << " gave no table";
        }
    }
    return tables;
}

tableout::Table Export(const calc::TableResult& result) {
    return tableout::FromResult(result, calc::Shape(result.shape).descriptiveName);
}

std::string Label(int point) {
    if (point == 0) return "0";
    char buf[16];
    std::snprintf(buf, sizeof buf, "LP[%02d]=", point);
    return buf;
}

}  // namespace tabletest
