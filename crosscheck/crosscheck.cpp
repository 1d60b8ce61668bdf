// SPDX-License-Identifier: GPL-3.0-or-later
#include "crosscheck/crosscheck.h"

#include <charconv>

#include "base/numbers.h"

namespace crosscheck {
namespace {

// The part of the vessel below the bottom band's top, as the shape's picture names it.
const char* BottomName(int shape) {
    switch (shape) {
        case 3:
        case 6:
            return "sloped bottom";
        case 4:
            return "hopper";
        case 5:
            return "cone";
        case 7:
            return "dish";
    }
    return "bottom";
}

}  // namespace

geom::Built VesselOf(const calc::TableResult& result) {
    const auto& v = result.dimensions.value;
    return geom::FromShape(result.shape, {double(v[0]), double(v[1]), double(v[2]), double(v[3])});
}

geom::SetPointTable SetPointsOf(const calc::TableResult& result) {
    geom::SetPointTable table;
    for (int i = 0; i < geom::kSetPoints; ++i) {
        table.levels[i] = result.level[i];
        table.percents[i] = result.percent[i];
    }
    return table;
}

std::vector<ReadingNote> ReadingNotes(const calc::TableResult& result) {
    std::vector<ReadingNote> notes;
    const int shape = result.shape;
    const float fullHeight = result.fullHeight;
    if (fullHeight < 0) {
        notes.push_back({.kind = ReadingNoteKind::LevelsFall,
                         .culprit = Culprit::FullHeightNegative,
                         .shape = shape});
        return notes;
    }
    if (!(fullHeight > 0)) return notes;  // every level 0: the check notes the flat table

    // With the levels rising from 0 to the full level, a band lies wholly outside them
    // exactly when one of these signs is wrong.
    const auto& box = result.dimensions.value;
    const double first = result.percent[1];
    const double last = result.percent[calc::kPoints - 1];
    auto bottomNeverMet = [&](Culprit culprit) {
        notes.push_back({.kind = ReadingNoteKind::BottomNeverMet,
                         .culprit = culprit,
                         .shape = shape,
                         .firstPercent = first,
                         .lastPercent = last});
    };
    auto straightNeverMet = [&](Culprit culprit) {
        notes.push_back({.kind = ReadingNoteKind::StraightNeverMet,
                         .culprit = culprit,
                         .shape = shape,
                         .firstPercent = first,
                         .lastPercent = last});
    };
    switch (shape) {
        case 3:
        case 4:
        case 5:
        case 7: {
            // The bottom band holds the levels not above Height2 (box 4 for the tanks,
            // box 3 for the cylinders); above it lies the straight part, Height1 high.
            const float height1 = shape <= 4 ? box[2] : box[1];
            const float height2 = shape <= 4 ? box[3] : box[2];
            if (height2 < 0) bottomNeverMet(Culprit::Height2Negative);
            if (height1 < 0) straightNeverMet(Culprit::Height1Negative);
            break;
        }
        case 6: {
            // The slope holds the levels up to Height1 - Height2; the full level is Height1.
            const float height1 = box[1];
            const float height2 = box[2];
            if (height2 > height1) bottomNeverMet(Culprit::Height2AboveHeight1);
            if (height2 < 0) straightNeverMet(Culprit::Height2Negative);
            break;
        }
        default:
            break;
    }
    return notes;
}

std::string ReadingNoteText(const ReadingNote& note) {
    const std::string bottom = BottomName(note.shape);
    switch (note.kind) {
        case ReadingNoteKind::BottomNeverMet: {
            const std::string why = note.culprit == Culprit::Height2AboveHeight1
                                        ? "Height2 is greater than Height1"
                                        : "Height2 is negative";
            return why + ": no point lies in the " + bottom +
                   ", whose band test the formulas never meet, and the table jumps from 0 to " +
                   ostrelix::num::InSentence(note.firstPercent) + " % at point 1";
        }
        case ReadingNoteKind::StraightNeverMet: {
            const std::string why = note.culprit == Culprit::Height1Negative
                                        ? "Height1 is negative"
                                        : "Height2 is negative";
            return why + ": every point is read in the " + bottom +
                   " band and none above it, and point 20 holds " +
                   ostrelix::num::InSentence(note.lastPercent) + " %";
        }
        case ReadingNoteKind::LevelsFall:
            return "the levels fall from point to point (the full level height is negative): a "
                   "transmitter needs rising levels";
    }
    return "";
}

TableCheck CheckTable(const calc::TableResult& result) {
    TableCheck check;
    check.vessel = VesselOf(result);
    static_cast<geom::CheckReport&>(check) =
        geom::CheckSetPoints(check.vessel, SetPointsOf(result));
    check.reading = ReadingNotes(result);
    return check;
}

std::vector<std::string> NoteTexts(const TableCheck& check) {
    std::vector<std::string> texts;
    for (const geom::Note& note : check.notes) texts.push_back(geom::NoteText(note));
    for (const ReadingNote& note : check.reading) texts.push_back(ReadingNoteText(note));
    return texts;
}

}  // namespace crosscheck
