// SPDX-License-Identifier: GPL-3.0-or-later
#include "transmitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace testsupport {

std::vector<std::vector<std::string>> SplitCsv(const std::string& text, char fieldSeparator) {
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        any = true;
        if (c == '"') {
            quoted = true;
        } else if (c == fieldSeparator) {
            fields.push_back(field);
            field.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            fields.push_back(field);
            lines.push_back(fields);
            fields.clear();
            field.clear();
            any = false;
        } else {
            field += c;
        }
    }
    if (any || !field.empty()) {
        fields.push_back(field);
        lines.push_back(fields);
    }
    return lines;
}

std::vector<TransmitterPoint> ReadTransmitterCsv(const std::string& text, char fieldSeparator,
                                                 char decimalSeparator,
                                                 const std::string& levelColumn,
                                                 const std::string& percentColumn) {
    std::vector<TransmitterPoint> points;
    const auto lines = SplitCsv(text, fieldSeparator);
    if (lines.empty()) {
        ADD_FAILURE() << "no header row";
        return points;
    }
    const auto& header = lines.front();
    const auto level = std::find(header.begin(), header.end(), levelColumn);
    const auto percent = std::find(header.begin(), header.end(), percentColumn);
    if (level == header.end() || percent == header.end()) {
        ADD_FAILURE() << "no column '" << levelColumn << "' or '" << percentColumn << "'";
        return points;
    }
    const std::size_t l = level - header.begin();
    const std::size_t p = percent - header.begin();
    auto number = [decimalSeparator](std::string field, bool& ok) {
        for (char& c : field) {
            if (c == decimalSeparator) c = '.';
        }
        char* end = nullptr;
        const double value = std::strtod(field.c_str(), &end);
        ok = !field.empty() && end == field.c_str() + field.size();
        return value;
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto& fields = lines[i];
        if (fields.size() != header.size()) {
            ADD_FAILURE() << "line " << i + 1 << " has " << fields.size() << " fields, the header "
                          << header.size();
            return points;
        }
        bool okLevel = false;
        bool okPercent = false;
        const TransmitterPoint point{number(fields[l], okLevel), number(fields[p], okPercent)};
        if (!okLevel || !okPercent) {
            ADD_FAILURE() << "line " << i + 1 << ": '" << fields[l] << "', '" << fields[p]
                          << "' are not numbers";
            return points;
        }
        points.push_back(point);
    }
    return points;
}

double TransmitterReading(const std::vector<TransmitterPoint>& points, double level) {
    std::size_t k = 0;
    while (k + 2 < points.size() && level > points[k + 1].level) ++k;
    const TransmitterPoint& a = points[k];
    const TransmitterPoint& b = points[k + 1];
    return a.percent + (b.percent - a.percent) * ((level - a.level) / (b.level - a.level));
}

double TransmitterWorstMiss(const std::vector<TransmitterPoint>& points,
                            const std::function<double(double)>& share, int samplesPerInterval) {
    if (points.size() < 2) return 0;
    auto miss = [&](double h) { return std::abs(share(h) - TransmitterReading(points, h)); };
    const double span = points.back().level - points.front().level;
    double worst = 0;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const double a = points[k].level;
        const double b = points[k + 1].level;
        double best = a;
        double bestMiss = miss(a);
        for (int i = 1; i <= samplesPerInterval; ++i) {
            const double h = a + (b - a) * i / samplesPerInterval;
            const double m = miss(h);
            if (m > bestMiss) {
                bestMiss = m;
                best = h;
            }
        }
        // Sample the neighbourhood of the largest sample again, finer each time.
        double step = (b - a) / samplesPerInterval;
        while (step > 1e-12 * span) {
            const double lo = std::max(a, best - step);
            const double hi = std::min(b, best + step);
            for (int i = 0; i <= 100; ++i) {
                const double h = lo + (hi - lo) * i / 100;
                const double m = miss(h);
                if (m > bestMiss) {
                    bestMiss = m;
                    best = h;
                }
            }
            step = (hi - lo) / 50;
        }
        worst = std::max(worst, bestMiss);
    }
    return worst;
}

}  // namespace testsupport
