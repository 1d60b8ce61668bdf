// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transmitter's options of --device: how it measures and how it is mounted (the
// reference point of a distance transmitter, the taps, lines and densities of a pressure
// transmitter), its pressure unit and the axes its table holds.
#include <optional>
#include <string>
#include <string_view>

#include "geom/transmitter.h"

namespace cli {

struct TransmitterOptions {
    bool given = false;  // any of the options below
    geom::Mounting mounting;
    geom::Axes axes;         // the table's level and content axes
    bool reference = false;  // which of the values were given
    bool density = false;
    bool lowTap = false;
    bool legDensity = false;
    bool fillDensity = false;
};

// A density option's value in kg/m³: a number not below 0, in kg/m³ or followed by
// "lb/ft3" (or "kg/m3"); nothing for any other text.
std::optional<double> ParseDensity(std::string_view value);

// Reads one option of --device: nothing when `name` is none of the transmitter's; else
// why its value cannot be read, or an empty answer when it can.
std::optional<std::optional<std::string>> ReadTransmitterOption(TransmitterOptions& options,
                                                                std::string_view name,
                                                                std::string_view value);

// What the options leave unanswered or contradict, naming the option, for a table in
// `unit`; nothing when they describe a transmitter.
std::optional<std::string> TransmitterProblem(const TransmitterOptions& options, geom::Unit unit);

// The options' lines of the usage.
std::string TransmitterUsage();

}  // namespace cli
