// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/vesseloptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "base/words.h"

namespace cli {
namespace {

using geom::HeadKind;

using ostrelix::SameWord;

using geom::TakesDepth;
using geom::TakesRadii;
const char* Word(HeadKind kind) { return geom::Facts(kind).word; }

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The words of the kinds that `which` picks from the table of kinds, joined by ", " and
// `last` before the last one: "flat, hemispherical, ... or torispherical".
template <class Which>
std::string KindList(Which which, const char* last) {
    std::vector<const char*> words;
    for (const geom::HeadKindFacts& row : geom::kHeadKinds) {
        if (which(row)) words.push_back(row.word);
    }
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) list += i + 1 == words.size() ? last : ", ";
        list += words[i];
    }
    return list;
}
std::string KindList() {
    return KindList([](const geom::HeadKindFacts&) { return true; }, " or ");
}

}  // namespace

std::optional<double> ParseOptionNumber(std::string_view text) {
    // from_chars reads the C locale's form and never a leading "+"; allow one.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (r.ptr != end || text.empty()) return std::nullopt;
    if (r.ec == std::errc::result_out_of_range) {
        // A number all the same, beyond the range of a double: strtod tells which way
        // (an infinity for too large, at most the smallest normal number for too small).
        const std::string copy(text);
        const double rounded = std::strtod(copy.c_str(), nullptr);
        const bool negative = text[0] == '-';
        if (std::isinf(rounded)) return rounded;
        if (rounded != 0.0) return rounded;
        const double smallest = std::numeric_limits<double>::denorm_min();
        return negative ? -smallest : smallest;
    }
    if (r.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::variant<std::vector<double>, std::string> ParseNumberList(std::string_view text) {
    std::vector<double> numbers;
    std::size_t start = 0;
    for (int entry = 1;; ++entry) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma - start);
        const auto number = ParseOptionNumber(item);
        if (!number) {
            return "entry " + std::to_string(entry) + ", " + Quoted(item) + ", is not a number";
        }
        numbers.push_back(*number);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return numbers;
}

void VesselOptions::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
}

bool VesselOptions::Take(std::string_view arg) {
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : arg.substr(equals + 1);

    struct NumberOption {
        const char* name;
        std::optional<double> VesselOptions::*field;
    };
    static constexpr NumberOption kNumbers[] = {
        {"--diameter", &VesselOptions::diameter_},
        {"--length", &VesselOptions::length_},
        {"--height", &VesselOptions::height_},
        {"--depth", &VesselOptions::depth_},
        {"--depth-bottom", &VesselOptions::depthBottom_},
        {"--depth-top", &VesselOptions::depthTop_},
        {"--depth-left", &VesselOptions::depthLeft_},
        {"--depth-right", &VesselOptions::depthRight_},
        {"--f", &VesselOptions::f_},
        {"--k", &VesselOptions::k_},
        {"--f-left", &VesselOptions::fLeft_},
        {"--k-left", &VesselOptions::kLeft_},
        {"--f-right", &VesselOptions::fRight_},
        {"--k-right", &VesselOptions::kRight_},
    };
    static constexpr const char* kWords[] = {"--vessel", "--heads", "--bottom", "--top"};

    bool known = false;
    for (const NumberOption& o : kNumbers) known = known || name == o.name;
    for (const char* w : kWords) known = known || name == w;
    if (!known) return false;
    given_ = true;
    if (equals == std::string_view::npos) {
        Fail(std::string(name) + " needs a value: " + std::string(name) + "=...");
        return true;
    }

    for (const NumberOption& o : kNumbers) {
        if (name == o.name) {
            TakeNumber(this->*o.field, name, value, arg);
            return true;
        }
    }
    if (name == "--vessel") {
        if (!Once(kind_.has_value(), name)) return true;
        if (SameWord(value, "drum")) {
            kind_ = VesselKind::Drum;
        } else if (SameWord(value, "standing")) {
            kind_ = VesselKind::Standing;
        } else {
            Fail("--vessel: " + Quoted(value) + " is neither drum nor standing");
            kind_ = VesselKind::Drum;
        }
        return true;
    }
    TakeHeads(name, value);
    return true;
}

bool VesselOptions::Once(bool taken, std::string_view name) {
    if (taken) Fail(std::string(name) + " is given twice");
    return !taken;
}

void VesselOptions::TakeNumber(std::optional<double>& field, std::string_view name,
                               std::string_view value, std::string_view arg) {
    if (!Once(field.has_value(), name)) return;
    const auto number = ParseOptionNumber(value);
    if (!number) {
        Fail(std::string(name) + ": " + Quoted(value) + " is not a number");
        field = 0.0;  // given, so that a repetition is still told
        return;
    }
    field = *number;
    if (std::isinf(*number) && overflow_.empty()) {
        overflow_ = "Floating point overflow: " + std::string(arg) +
                    " is beyond the largest number the program computes with.";
    }
}

std::optional<HeadKind> VesselOptions::KindOf(std::string_view name, std::string_view text) {
    const auto kind = geom::HeadKindFromWord(text);
    if (!kind) {
        Fail(std::string(name) + ": " + Quoted(text) + " is no head kind; the kinds are " +
             KindList());
    }
    return kind;
}

void VesselOptions::TakeHeads(std::string_view name, std::string_view value) {
    if (name == "--heads") {
        if (!Once(left_.has_value(), name)) return;
        if (value.find("concave-") != std::string_view::npos) {
            Fail("--heads: only a standing vessel's bottom can be concave, not " + Quoted(value));
            return;
        }
        const std::size_t comma = value.find(',');
        left_ = KindOf(name, value.substr(0, comma)).value_or(HeadKind::Flat);
        right_ = left_;
        if (comma != std::string_view::npos) {
            const std::string_view two = value.substr(comma + 1);
            if (two.find(',') != std::string_view::npos) {
                Fail("--heads: a drum has two heads, " + Quoted(value) + " names more");
            } else {
                right_ = KindOf(name, two).value_or(HeadKind::Flat);
            }
        }
        return;
    }
    std::optional<HeadKind>& head = name == "--bottom" ? bottom_ : top_;
    if (!Once(head.has_value(), name)) return;
    // A bottom dished upward into the vessel: "concave-" before its kind.
    constexpr std::string_view kConcave = "concave-";
    if (value.starts_with(kConcave)) {
        if (name != "--bottom") {
            Fail(std::string(name) + ": only a standing vessel's bottom can be concave, not " +
                 Quoted(value));
            return;
        }
        value.remove_prefix(kConcave.size());
        concaveBottom_ = true;
    }
    head = KindOf(name, value).value_or(HeadKind::Flat);
}

std::variant<VesselSpec, std::string> VesselOptions::Spec() const {
    if (!error_.empty()) return error_;
    if (!kind_) return std::string("--vessel=drum or --vessel=standing is missing");
    const bool drum = *kind_ == VesselKind::Drum;

    if (auto problem = ForeignOption(drum)) return *problem;
    if (!diameter_) return std::string("--diameter is missing");
    if (drum && !length_) return std::string("--length is missing (the straight length)");
    if (!drum && !height_) return std::string("--height is missing (the straight height)");

    VesselSpec spec;
    spec.kind = *kind_;
    spec.diameter = *diameter_;
    spec.straight = drum ? *length_ : *height_;
    spec.first.kind = (drum ? left_ : bottom_).value_or(HeadKind::Flat);
    spec.second.kind = (drum ? right_ : top_).value_or(HeadKind::Flat);
    spec.first.concave = !drum && concaveBottom_;
    spec.overflow = overflow_;

    if (auto problem = TakeDepths(spec, drum)) return *problem;
    if (auto problem = TakeRadii(spec)) return *problem;
    return spec;
}

// An option of the other kind of vessel, where one is given.
std::optional<std::string> VesselOptions::ForeignOption(bool drum) const {
    const struct {
        bool given;
        const char* name;
        bool ofDrum;
    } foreign[] = {
        {length_.has_value(), "--length", true},
        {left_.has_value(), "--heads", true},
        {height_.has_value(), "--height", false},
        {bottom_.has_value(), "--bottom", false},
        {top_.has_value(), "--top", false},
        {depthBottom_.has_value(), "--depth-bottom", false},
        {depthTop_.has_value(), "--depth-top", false},
        {depthLeft_.has_value(), "--depth-left", true},
        {depthRight_.has_value(), "--depth-right", true},
        {fLeft_.has_value(), "--f-left", true},
        {kLeft_.has_value(), "--k-left", true},
        {fRight_.has_value(), "--f-right", true},
        {kRight_.has_value(), "--k-right", true},
    };
    for (const auto& o : foreign) {
        if (o.given && o.ofDrum != drum) {
            return std::string(o.name) + " is an option of a " +
                   (o.ofDrum ? "lying drum" : "standing vessel") + ", not of a " +
                   (drum ? "lying drum" : "standing vessel");
        }
    }
    return std::nullopt;
}

// Depths: each head takes its own (a drum's --depth-left and --depth-right, a standing
// vessel's --depth-bottom and --depth-top), or --depth for both. Each head that takes a
// depth gets it; what is missing or given for no head is said.
std::optional<std::string> VesselOptions::TakeDepths(VesselSpec& spec, bool drum) const {
    struct Side {
        geom::Head& head;
        const char* name;    // "left head", "bottom", ...
        const char* option;  // its own depth option
        const std::optional<double>& own;
    };
    const Side sides[] = {
        {spec.first, drum ? "left head" : "bottom", drum ? "--depth-left" : "--depth-bottom",
         drum ? depthLeft_ : depthBottom_},
        {spec.second, drum ? "right head" : "top", drum ? "--depth-right" : "--depth-top",
         drum ? depthRight_ : depthTop_},
    };
    bool depthUsed = false;
    for (const Side& side : sides) {
        const bool takes = TakesDepth(side.head.kind);
        if (side.own && !takes) {
            return std::string(side.option) + " is given, but the " + Word(side.head.kind) + " " +
                   side.name + " takes no depth";
        }
        if (!takes) continue;
        const std::optional<double> depth = side.own ? side.own : depth_;
        if (!depth) {
            return std::string(side.option) + " (or --depth) is missing: the " +
                   Word(side.head.kind) + " " + side.name + " needs its depth";
        }
        depthUsed = depthUsed || !side.own;
        side.head.depth = *depth;
    }
    if (depth_ && !depthUsed) {
        return "--depth is given, but no head takes it (only " +
               KindList([](const geom::HeadKindFacts& row) { return TakesDepth(row.kind); },
                        " and ") +
               " heads do)";
    }
    return std::nullopt;
}

// A torispherical head's radii, given for it and only for it: --f and --k for every such
// head, or a drum's --f-left, --k-left, --f-right, --k-right for one end.
std::optional<std::string> VesselOptions::TakeRadii(VesselSpec& spec) const {
    struct Side {
        geom::Head& head;
        const std::optional<double>& f;
        const std::optional<double>& k;
        const char* suffix;
    };
    const Side sides[] = {{spec.first, fLeft_, kLeft_, "-left"},
                          {spec.second, fRight_, kRight_, "-right"}};
    bool shared = false;
    for (const Side& side : sides) {
        const bool own = side.f || side.k;
        if (!TakesRadii(side.head.kind)) {
            if (own) {
                return std::string(side.f ? "--f" : "--k") + side.suffix +
                       " is given, but that head is not torispherical with radii typed";
            }
            continue;
        }
        const std::optional<double> f = side.f ? side.f : f_;
        const std::optional<double> k = side.k ? side.k : k_;
        if (!f || !k) {
            return std::string(f ? "--k" : "--f") +
                   " is missing: a torispherical head needs its dish radius --f and knuckle "
                   "radius --k, as multiples of the diameter";
        }
        shared = shared || !side.f || !side.k;
        side.head.f = *f;
        side.head.k = *k;
    }
    if ((f_ || k_) && !shared) {
        return std::string(f_ ? "--f" : "--k") + " is given, but no head is torispherical (" +
               KindList(
                   [](const geom::HeadKindFacts& row) {
                       return row.form == geom::HeadForm::Torispherical && !TakesRadii(row.kind);
                   },
                   " and ") +
               " have their radii built in)";
    }
    return std::nullopt;
}

geom::Built BuildVessel(const VesselSpec& spec) {
    if (!spec.overflow.empty()) return geom::Refusal(geom::NoVesselKind::Other, spec.overflow);
    return geom::Build(spec);
}

const std::string& VesselOptionsUsage() {
    static const std::string usage = [] {
        // The kinds from the table, wrapped within 80 columns.
        std::string text =
            "  --vessel=drum     --diameter=D --length=L [--heads=KIND[,KIND]]\n"
            "  --vessel=standing --diameter=D --height=H [--bottom=KIND] [--top=KIND]\n";
        std::string line = "    KIND: ";
        for (std::size_t i = 0; i < geom::kHeadKindCount; ++i) {
            const std::string word =
                std::string(geom::kHeadKinds[i].word) + (i + 1 < geom::kHeadKindCount ? "," : "");
            if (line.size() + word.size() + 1 > 80) {
                text += line + "\n";
                line = "          ";
            } else if (i > 0) {
                line += ' ';
            }
            line += word;
        }
        text += line + "\n";
        auto kinds = [](geom::HeadInput input) {
            std::string list;
            for (const geom::HeadKindFacts& row : geom::kHeadKinds) {
                if (row.input != input) continue;
                if (!list.empty()) list += ", ";
                list += row.word;
            }
            return list;
        };
        text += "    --depth=A (" + kinds(geom::HeadInput::Depth) +
                " heads; a standing vessel's heads\n"
                "    also one by one with --depth-bottom=A --depth-top=A)\n"
                "    --f=F --k=K (" +
                kinds(geom::HeadInput::Radii) +
                ": dish and knuckle radius as multiples of D)\n"
                "    L and H are the straight (cylindrical) length and height; a drum's one KIND\n"
                "    closes both ends; heads not named are flat; numbers with \".\".\n";
        return text;
    }();
    return usage;
}

}  // namespace cli
