// SPDX-License-Identifier: GPL-3.0-or-later
#include "geom/check.h"

#include <charconv>
#include <cmath>

#include "base/numbers.h"

namespace geom {

Verdict VerdictFor(double largestDifference) {
    if (largestDifference <= kAgreeLimit) return Verdict::Agrees;
    if (largestDifference <= kMinorLimit) return Verdict::Minor;
    return Verdict::Differs;
}

CheckReport CheckSetPoints(const Built& built, const SetPointTable& table) {
    CheckReport report;
    for (int i = 1; i < kSetPoints; ++i) {
        if (!(table.percents[i] > table.percents[i - 1])) {
            report.notes.push_back({.kind = NoteKind::NotRising,
                                    .point = i,
                                    .value = table.percents[i],
                                    .before = table.percents[i - 1]});
            break;
        }
    }
    const double last = table.percents[kSetPoints - 1];
    if (last != 100) {
        report.notes.push_back(
            {.kind = NoteKind::LastNot100, .point = kSetPoints - 1, .value = last});
    }

    if (const auto* none = std::get_if<NoVessel>(&built)) {
        report.noVessel = *none;
        return report;
    }
    const Vessel& vessel = *std::get<std::unique_ptr<Vessel>>(built);
    const double total = vessel.TotalVolume();

    Comparison c;
    for (int i = 0; i < kSetPoints; ++i) {
        PointCheck& p = c.points[i];
        p.point = i;
        p.level = table.levels[i];
        p.setPoint = table.percents[i];
        p.exact = vessel.VolumeAt(p.level) / total * 100;
        p.difference = p.setPoint - p.exact;
        if (std::abs(p.difference) > c.largest) {
            c.largest = std::abs(p.difference);
            c.largestPoint = i;
        }
    }
    c.verdict = VerdictFor(c.largest);
    c.transmitter = WorstLineError(vessel, table.levels, table.percents, 0, total);
    report.comparison = c;
    return report;
}

std::string VerdictText(Verdict verdict, double largestDifference) {
    switch (verdict) {
        case Verdict::Agrees:
            return "the vessel's true table agrees within 0.1 point";
        case Verdict::Minor:
            return "the vessel's true table differs by up to " +
                   ostrelix::num::Fixed(largestDifference, 2) + " points, within 1 point";
        case Verdict::Differs:
            return "the vessel's true table differs by up to " +
                   ostrelix::num::Fixed(largestDifference, 2) +
                   " points: use an exact table for the transmitter";
    }
    return "";
}

std::string NoteText(const Note& note) {
    switch (note.kind) {
        case NoteKind::NotRising:
            return "the table does not rise at point " + std::to_string(note.point) + " (" +
                   ostrelix::num::InSentence(note.value) + " after " +
                   ostrelix::num::InSentence(note.before) + "): a transmitter will refuse it";
        case NoteKind::LastNot100:
            return "the last point is " + ostrelix::num::InSentence(note.value) +
                   ", not 100: a transmitter expects the full vessel there";
    }
    return "";
}

}  // namespace geom
