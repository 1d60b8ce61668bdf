// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Computed tables of every shape for the export tests: the worked examples and seeded
// random dimensions.
#include <string>
#include <vector>

#include "calc/computation.h"
#include "split.h"
#include "tableout/tableout.h"

namespace tabletest {

// Every table that computes: first the eleven worked examples (shape 1 to 11 in
// order), then `randomPerShape` seeded random cases of every shape.
std::vector<calc::TableResult> Tables(int randomPerShape);

// The table with the catalogue's English name.
tableout::Table Export(const calc::TableResult& result);

using testsupport::Split;

// "0", "LP[01]=", ... "LP[20]=", made independently of the program's labels.
std::string Label(int point);

}  // namespace tabletest
