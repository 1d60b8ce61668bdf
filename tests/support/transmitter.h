// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level transmitter simulated from the table it is given: the table read back from the
// CSV text a configuration tool would import, its points joined by straight lines, and
// its worst miss against a true filling curve found by sampling. It shares no code with
// the program's table or its error measure, so that it can check both.
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct TransmitterPoint {
    double level;
    double percent;
};

// The fields of each line of CSV text (CR LF or LF line ends; quoted fields with doubled
// quotes), the header row included.
std::vector<std::vector<std::string>> SplitCsv(const std::string& text, char fieldSeparator);

// The points a transmitter takes from a table's CSV text: the header row names the
// columns, levelColumn and percentColumn are the names of the level and volume %
// columns; numbers are read with decimalSeparator. Fails the running test (and returns
// what it read so far) when a column is missing or a field is no number.
std::vector<TransmitterPoint> ReadTransmitterCsv(const std::string& text, char fieldSeparator,
                                                 char decimalSeparator,
                                                 const std::string& levelColumn,
                                                 const std::string& percentColumn);

// The transmitter's reading at `level`: the straight line between the points on either
// side (levels rising).
double TransmitterReading(const std::vector<TransmitterPoint>& points, double level);

// The largest |share(level) - reading(level)| between the first and the last point: each
// interval sampled evenly, then the neighbourhood of the largest sample sampled again,
// finer, until the steps are below 1e-12 of the span.
double TransmitterWorstMiss(const std::vector<TransmitterPoint>& points,
                            const std::function<double(double)>& share,
                            int samplesPerInterval = 20000);

}  // namespace testsupport
