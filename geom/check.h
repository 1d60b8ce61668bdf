// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a set-point table of 21 points (level, volume %) is from the vessel's true
// filling curve, and what a transmitter configured with it will object to. The table
// comes in as plain numbers, so that any source of set points can be checked.
//
// Verdicts and notes are structured (a kind and its numbers); the English sentences come
// from the functions at the end, the one place that words them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geom/devicetable.h"
#include "geom/vessel.h"

namespace geom {

inline constexpr int kSetPoints = 21;  // point 0 (empty) and steps 1 to 20

struct SetPointTable {
    std::array<double, kSetPoints> levels{};    // from the vessel's lowest point; point 0 at 0
    std::array<double, kSetPoints> percents{};  // volume % of the whole vessel; point 0 is 0
};

// Within 0.1 point everywhere, within 1 point, or more than 1 point off somewhere.
enum class Verdict { Agrees, Minor, Differs };
inline constexpr double kAgreeLimit = 0.1;
inline constexpr double kMinorLimit = 1.0;

enum class NoteKind {
    NotRising,   // point: the first point not above the one before; value, before: the two
    LastNot100,  // value: the last point's percentage
};

struct Note {
    NoteKind kind = NoteKind::NotRising;
    int point = 0;
    double value = 0;
    double before = 0;
};

struct PointCheck {
    int point = 0;
    double level = 0;
    double setPoint = 0;    // %
    double exact = 0;       // %, the true share of the vessel at the level
    double difference = 0;  // set point - exact, in percentage points
};

// The comparison with the true curve, when there is a vessel to compare with.
struct Comparison {
    std::array<PointCheck, kSetPoints> points{};
    double largest = 0;  // the largest |difference|
    int largestPoint = 0;
    Verdict verdict = Verdict::Agrees;
    // The worst gap between the transmitter's straight lines through the 21 points and the
    // true curve, anywhere between point 0 and point 20.
    LineError transmitter;
};

struct CheckReport {
    std::optional<Comparison> comparison;  // none when the inputs describe no vessel
    NoVessel noVessel;                     // then: why not (its reason empty otherwise)
    std::vector<Note> notes;               // what a transmitter will object to
};

// Checks `table` against `vessel` (or records why there is none), once.
CheckReport CheckSetPoints(const Built& vessel, const SetPointTable& table);

Verdict VerdictFor(double largestDifference);

// "the vessel's true table agrees ..." and the like, the largest difference with two
// decimals.
std::string VerdictText(Verdict verdict, double largestDifference);
std::string NoteText(const Note& note);

}  // namespace geom
