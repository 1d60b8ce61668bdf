// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/transmitteroptions.h"

#include <cmath>
#include <cstring>

#include "cli/vesseloptions.h"

namespace cli {
namespace {

using Answer = std::optional<std::optional<std::string>>;

Answer Read() { return std::optional<std::string>{}; }
Answer Wrong(std::string problem) { return std::optional<std::string>{std::move(problem)}; }

// A height or distance: any finite number.
Answer Length(std::string_view name, std::string_view value, double& into) {
    const auto number = ParseOptionNumber(value);
    if (!number || !std::isfinite(*number)) {
        return Wrong(std::string(name) + " must be a number, not '" + std::string(value) + "'.");
    }
    into = *number;
    return Read();
}

// A density: a number not below 0, in kg/m³, or followed by "lb/ft3" (or "kg/m3").
Answer Density(std::string_view name, std::string_view value, double& into) {
    const auto density = ParseDensity(value);
    if (!density) {
        return Wrong(std::string(name) +
                     " must be a density not below 0, in kg/m3 or followed by lb/ft3, not '" +
                     std::string(value) + "'.");
    }
    into = *density;
    return Read();
}

template <class Enum>
Answer Choice(std::string_view name, std::string_view value,
              std::initializer_list<std::pair<const char*, Enum>> choices, Enum& into) {
    std::string words;
    for (const auto& [word, choice] : choices) {
        if (value == word) {
            into = choice;
            return Read();
        }
        if (!words.empty()) words += ", ";
        words += word;
    }
    return Wrong(std::string(name) + " must be one of " + words + ", not '" + std::string(value) +
                 "'.");
}

// A unit named by its word, read by its table's parser; the refusal lists the table's words.
template <class Table, class Parse, class Unit>
Answer TableWord(std::string_view name, std::string_view value, const Table& table,
                 const Parse& parse, Unit& into) {
    if (const auto unit = parse(value)) {
        into = *unit;
        return Read();
    }
    std::string words;
    for (const auto& row : table) {
        words += words.empty() ? "" : ", ";
        words += row.word;
    }
    return Wrong(std::string(name) + " must be one of " + words + ", not '" + std::string(value) +
                 "'.");
}

}  // namespace

std::optional<double> ParseDensity(std::string_view value) {
    double factor = 1;
    for (const auto& [suffix, scale] :
         {std::pair{std::string_view("lb/ft3"), geom::kPoundsPerCubicFoot},
          std::pair{std::string_view("kg/m3"), 1.0}}) {
        if (value.size() > suffix.size() && value.substr(value.size() - suffix.size()) == suffix) {
            value.remove_suffix(suffix.size());
            factor = scale;
            break;
        }
    }
    const auto parsed = ParseOptionNumber(value);
    if (!parsed || !std::isfinite(*parsed) || *parsed < 0) return std::nullopt;
    return *parsed * factor;
}

std::optional<std::optional<std::string>> ReadTransmitterOption(TransmitterOptions& o,
                                                                std::string_view name,
                                                                std::string_view value) {
    geom::Mounting& m = o.mounting;
    Answer answer;
    if (name == "--transmitter") {
        answer = Choice(name, value,
                        {std::pair{"level", geom::Principle::Level},
                         std::pair{"distance", geom::Principle::Distance},
                         std::pair{"pressure", geom::Principle::Pressure}},
                        m.principle);
    } else if (name == "--reference") {
        o.reference = true;
        answer = Length(name, value, m.reference);
    } else if (name == "--blocking") {
        answer = Length(name, value, m.blocking);
        if (!*answer && m.blocking < 0) answer = Wrong("--blocking must not be below 0.");
    } else if (name == "--density") {
        o.density = true;
        answer = Density(name, value, m.density);
    } else if (name == "--gravity") {
        answer = Length(name, value, m.gravity);
        if (!*answer && !(m.gravity > 0)) answer = Wrong("--gravity must be above 0.");
    } else if (name == "--transmitter-height") {
        answer = Length(name, value, m.transmitterHeight);
    } else if (name == "--hp-tap") {
        answer = Length(name, value, m.highTap);
    } else if (name == "--hp-line") {
        answer = Choice(name, value,
                        {std::pair{"impulse", geom::HighSideLine::Impulse},
                         std::pair{"seal", geom::HighSideLine::Seal}},
                        m.highLine);
    } else if (name == "--lp") {
        answer =
            Choice(name, value,
                   {std::pair{"open", geom::LowSide::Open}, std::pair{"dry", geom::LowSide::Dry},
                    std::pair{"wet", geom::LowSide::Wet}, std::pair{"seal", geom::LowSide::Seal}},
                   m.lowSide);
    } else if (name == "--lp-tap") {
        o.lowTap = true;
        answer = Length(name, value, m.lowTap);
    } else if (name == "--leg-density") {
        o.legDensity = true;
        answer = Density(name, value, m.legDensity);
    } else if (name == "--fill-density") {
        o.fillDensity = true;
        answer = Density(name, value, m.fillDensity);
    } else if (name == "--pressure-unit") {
        answer =
            TableWord(name, value, geom::kPressureUnits, geom::ParsePressureUnit, m.pressureUnit);
    } else if (name == "--content-axis") {
        answer =
            TableWord(name, value, geom::kContentUnits, geom::ParseContentUnit, o.axes.content);
    } else if (name == "--level-axis") {
        answer = Choice(name, value,
                        {std::pair{"percent", geom::LevelAxis::Percent},
                         std::pair{"length", geom::LevelAxis::Length},
                         std::pair{"distance", geom::LevelAxis::Distance}},
                        o.axes.level);
    } else {
        return std::nullopt;
    }
    o.given = true;
    return answer;
}

std::optional<std::string> TransmitterProblem(const TransmitterOptions& o, geom::Unit unit) {
    const geom::Mounting& m = o.mounting;
    const bool named = unit != geom::Unit::None;
    if (m.principle == geom::Principle::Distance && !o.reference) {
        return "--transmitter=distance needs --reference, the reference point's height.";
    }
    if (m.principle == geom::Principle::Pressure) {
        if (!named) return "--transmitter=pressure needs --unit: a pressure needs the length unit.";
        if (!o.density || !(m.density > 0)) {
            return "--transmitter=pressure needs --density, the product's density above 0.";
        }
        if (m.lowSide == geom::LowSide::Wet && (!o.lowTap || !o.legDensity)) {
            return "--lp=wet needs --lp-tap and --leg-density, the wet leg's height and liquid.";
        }
        if (m.lowSide == geom::LowSide::Seal && !o.lowTap) {
            return "--lp=seal needs --lp-tap, the low-side seal's height.";
        }
        if ((m.lowSide == geom::LowSide::Seal || m.highLine == geom::HighSideLine::Seal) &&
            !o.fillDensity) {
            return "a seal needs --fill-density, its fill fluid's density.";
        }
    }
    if (o.axes.level == geom::LevelAxis::Distance && !o.reference) {
        return "--level-axis=distance needs --reference, the reference point's height.";
    }
    const geom::ContentUnitFacts& content = geom::Facts(o.axes.content);
    if (content.si != 0 && !named) {
        return "--content-axis=" + std::string(content.word) +
               " needs --unit: a volume or mass needs the length unit.";
    }
    if (content.mass && !(o.density && m.density > 0)) {
        return "--content-axis=" + std::string(content.word) +
               " needs --density: a mass needs the product's density.";
    }
    return std::nullopt;
}

std::string TransmitterUsage() {
    return "TRANSMITTER OPTIONS:\n"
           "  --transmitter=level|distance|pressure (level by default)\n"
           "  distance: --reference=R (the reference point's height) [--blocking=B]\n"
           "  pressure: --density=RHO[kg/m3|lb/ft3] [--gravity=G] [--transmitter-height=Z]\n"
           "    [--hp-tap=Z] [--hp-line=impulse|seal] [--lp=open|dry|wet|seal] [--lp-tap=Z]\n"
           "    [--leg-density=RHO] [--fill-density=RHO]\n"
           "    [--pressure-unit=Pa|kPa|MPa|mbar|bar|psi|inH2O|inH2O60F|mmH2O|ftH2O|kgf/cm2]\n"
           "  --level-axis=percent|length|distance (distance: down from --reference)\n"
           "  --content-axis=percent|L|m3|usgal|impgal|bbl|ft3|kg|t|lb (a mass from --density)\n"
           "  Heights from the vessel's lowest point in the --unit named; pressures and contents\n"
           "  in units need it.\n";
}

}  // namespace cli
