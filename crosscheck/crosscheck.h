// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computed set-point table checked against the vessel's true filling curve. The set
// points come from the shape formulas (calc/) unchanged; the vessel is the true solid
// the same four boxes describe (geom/). Nothing here is written back into the table.
#include <string>
#include <vector>

#include "calc/computation.h"
#include "geom/check.h"

namespace crosscheck {

// The true solid of the table's shape, from the four converted boxes (the single values
// widened to double), or the reason the boxes describe none.
geom::Built VesselOf(const calc::TableResult& result);

// Point 0 and the twenty steps: the stored levels and percentages, widened to double.
geom::SetPointTable SetPointsOf(const calc::TableResult& result);

// What only the formulas' own reading shows about a table, beside what the check sees in
// the numbers.
enum class ReadingNoteKind {
    // The band below the bottom's top (the sloped bottom, hopper, cone, dish or slope)
    // holds no point of the table: its band test is never met for these dimensions.
    // firstPercent: point 1's set point, the step the table jumps at the bottom.
    BottomNeverMet,
    // Every point is read in the bottom band: the straight part above it is never met.
    // lastPercent: point 20's set point.
    StraightNeverMet,
    // The levels fall from point to point: the full level height is negative.
    LevelsFall,
};

// Which input made the band unreachable, for the wording.
enum class Culprit {
    Height1Negative,      // shapes 3, 4, 5, 7
    Height2Negative,      // shapes 3 to 7
    Height2AboveHeight1,  // shape 6
    FullHeightNegative,   // LevelsFall
};

struct ReadingNote {
    ReadingNoteKind kind = ReadingNoteKind::LevelsFall;
    Culprit culprit = Culprit::FullHeightNegative;
    int shape = 0;
    double firstPercent = 0;
    double lastPercent = 0;
};

// The notes of the table's own reading, in the order above. Shapes 3 to 7 read a level
// in one of two bands by a band test on the boxes; a band that no level of the table
// reaches although the boxes give it a height means the table describes a vessel the
// boxes do not (shape 6 with Height2 above Height1 never reads the slope; a negative
// Height2 removes the bottom of shapes 3, 4, 5 and 7; a negative Height1 puts the full
// level inside their bottom). A zero height leaves its band empty on purpose (a flat
// floor, a bare hopper) and is not noted.
std::vector<ReadingNote> ReadingNotes(const calc::TableResult& result);

// The note in English, one sentence without a full stop.
std::string ReadingNoteText(const ReadingNote& note);

// The table against its vessel, built once: the comparison (or the reason there is no
// vessel), the notes on the table's own numbers and the notes of its reading, each a kind
// with its numbers that every interface words in its own language.
struct TableCheck : geom::CheckReport {
    geom::Built vessel = geom::NoVessel{};  // the vessel checked against, or why there is none
    std::vector<ReadingNote> reading;
};
TableCheck CheckTable(const calc::TableResult& result);

// Every note of the check in English, the table's own first: one sentence each, without
// a full stop.
std::vector<std::string> NoteTexts(const TableCheck& check);

}  // namespace crosscheck
