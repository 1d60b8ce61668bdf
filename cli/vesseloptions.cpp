// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/vesseloptions.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace cli {
namespace {

using geom::HeadKind;

struct KindName {
    HeadKind kind;
    const char* name;
};
constexpr std::array<KindName, 10> kKindNames{{
    {HeadKind::Flat, "flat"},
    {HeadKind::Hemispherical, "hemispherical"},
    {HeadKind::SemiEllipsoidal21, "2:1"},
    {HeadKind::Ellipsoidal, "ellipsoidal"},
    {HeadKind::Conical, "conical"},
    {HeadKind::Spherical, "spherical"},
    {HeadKind::Din28011, "din28011"},
    {HeadKind::Din28013, "din28013"},
    {HeadKind::AsmeFlangedDished, "asme-fd"},
    {HeadKind::Torispherical, "torispherical"},
}};

bool NeedsDepth(HeadKind kind) {
    return kind == HeadKind::Ellipsoidal || kind == HeadKind::Conical ||
           kind == HeadKind::Spherical;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::optional<HeadKind> ParseHeadKind(std::string_view text) {
    const std::string lower = Lower(text);
    for (const KindName& k : kKindNames) {
        if (lower == k.name) return k.kind;
    }
    return std::nullopt;
}

const char* HeadKindName(HeadKind kind) {
    for (const KindName& k : kKindNames) {
        if (k.kind == kind) return k.name;
    }
    return "";
}

std::optional<double> ParseOptionNumber(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const auto r =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool VesselOptions::Take(std::string_view arg) {
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : arg.substr(equals + 1);
    auto fail = [this](std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return true;
    };
    auto missingValue = [&]() { return equals == std::string_view::npos || value.empty(); };

    auto number = [&](std::optional<double>& slot) {
        given_ = true;
        if (missingValue())
            return fail(std::string(name) + " needs a value: " + std::string(name) + "=NUMBER.");
        if (slot) return fail(std::string(name) + " is given twice.");
        const auto parsed = ParseOptionNumber(value);
        if (!parsed) {
            return fail(std::string(name) + ": '" + std::string(value) +
                        "' is not a number (write it with a '.').");
        }
        slot = *parsed;
        return true;
    };
    auto head = [&](std::optional<HeadKind>& slot, std::string_view text) {
        if (slot) return fail(std::string(name) + " is given twice.");
        const auto kind = ParseHeadKind(text);
        if (!kind) {
            return fail(std::string(name) + ": '" + std::string(text) +
                        "' is no head; the heads are flat, hemispherical, 2:1, ellipsoidal, "
                        "conical, spherical, din28011, din28013, asme-fd and torispherical.");
        }
        slot = *kind;
        return true;
    };

    if (name == "--vessel") {
        given_ = true;
        if (kind_) return fail("--vessel is given twice.");
        if (value == "drum") {
            kind_ = VesselKind::Drum;
        } else if (value == "standing") {
            kind_ = VesselKind::Standing;
        } else {
            return fail("--vessel must be drum or standing, not '" + std::string(value) + "'.");
        }
        return true;
    }
    if (name == "--diameter") return number(diameter_);
    if (name == "--length") return number(length_);
    if (name == "--height") return number(height_);
    if (name == "--depth") return number(depth_);
    if (name == "--depth-bottom") return number(depthBottom_);
    if (name == "--depth-top") return number(depthTop_);
    if (name == "--f") return number(f_);
    if (name == "--k") return number(k_);
    if (name == "--heads") {
        given_ = true;
        if (missingValue()) return fail("--heads needs a value: --heads=KIND[,KIND].");
        const std::size_t comma = value.find(',');
        if (comma == std::string_view::npos) {
            // One kind closes both ends.
            const bool repeated = left_.has_value();
            head(left_, value);
            if (!repeated && left_) right_ = left_;
            return true;
        }
        head(left_, value.substr(0, comma));
        head(right_, value.substr(comma + 1));
        return true;
    }
    if (name == "--bottom" || name == "--top") {
        given_ = true;
        if (missingValue())
            return fail(std::string(name) + " needs a value: " + std::string(name) + "=KIND.");
        return head(name == "--bottom" ? bottom_ : top_, value);
    }
    return false;
}

std::variant<VesselSpec, std::string> VesselOptions::Spec() const {
    if (!error_.empty()) return error_;
    if (!kind_) return std::string("Name the vessel with --vessel=drum or --vessel=standing.");
    const bool drum = *kind_ == VesselKind::Drum;
    // Options of the other kind of vessel are a mistake, not something to ignore.
    if (drum && (height_ || bottom_ || top_ || depthBottom_ || depthTop_)) {
        return std::string(
            "A drum takes --length and --heads; --height, --bottom, --top, --depth-bottom and "
            "--depth-top are for --vessel=standing.");
    }
    if (!drum && (length_ || left_)) {
        return std::string(
            "A standing vessel takes --height, --bottom and --top; --length and --heads are for "
            "--vessel=drum.");
    }
    if (!diameter_) return std::string("The vessel needs its diameter: --diameter=D.");
    if (drum && !length_) {
        return std::string("The drum needs its straight length: --length=L.");
    }
    if (!drum && !height_) {
        return std::string("The standing vessel needs its straight height: --height=H.");
    }

    VesselSpec spec;
    spec.kind = *kind_;
    spec.diameter = *diameter_;
    spec.straight = drum ? *length_ : *height_;
    spec.first.kind = (drum ? left_ : bottom_).value_or(HeadKind::Flat);
    spec.second.kind = (drum ? right_ : top_).value_or(HeadKind::Flat);

    // Each head takes the depth meant for it: a standing vessel's own depth option first,
    // then the common --depth.
    const std::optional<double> firstDepth = !drum && depthBottom_ ? depthBottom_ : depth_;
    const std::optional<double> secondDepth = !drum && depthTop_ ? depthTop_ : depth_;
    const char* firstName = drum ? "left head" : "bottom";
    const char* secondName = drum ? "right head" : "top";
    struct Side {
        geom::Head& head;
        std::optional<double> depth;
        const char* name;
        const char* option;
    };
    const std::array<Side, 2> sides{{
        {spec.first, firstDepth, firstName, drum ? "--depth" : "--depth or --depth-bottom"},
        {spec.second, secondDepth, secondName, drum ? "--depth" : "--depth or --depth-top"},
    }};
    bool anyDepth = false;
    bool anyTorispherical = false;
    for (const Side& side : sides) {
        if (NeedsDepth(side.head.kind)) {
            anyDepth = true;
            if (!side.depth) {
                return std::string("The ") + HeadKindName(side.head.kind) + " " + side.name +
                       " needs its depth: " + side.option + "=A.";
            }
            side.head.depth = *side.depth;
        }
        if (side.head.kind == HeadKind::Torispherical) {
            anyTorispherical = true;
            if (!f_ || !k_) {
                return std::string("The torispherical ") + side.name +
                       " needs its dish and knuckle factors: --f=F --k=K.";
            }
            side.head.f = *f_;
            side.head.k = *k_;
        }
    }
    const bool bottomDepthUsed = !drum && NeedsDepth(spec.first.kind);
    const bool topDepthUsed = !drum && NeedsDepth(spec.second.kind);
    if ((depth_ && !anyDepth) || (depthBottom_ && !bottomDepthUsed) ||
        (depthTop_ && !topDepthUsed)) {
        return std::string(
            "A depth is given for no head that takes one: only ellipsoidal, conical and spherical "
            "heads take a depth.");
    }
    if ((f_ || k_) && !anyTorispherical) {
        return std::string("--f and --k are for a torispherical head, and none is named.");
    }
    return spec;
}

geom::Built BuildVessel(const VesselSpec& spec) {
    if (spec.kind == VesselKind::Drum)
        return geom::LyingDrum(spec.diameter, spec.straight, spec.first, spec.second);
    return geom::StandingVessel(spec.diameter, spec.straight, spec.first, spec.second);
}

const char* VesselOptionsUsage() {
    return "  --vessel=drum --diameter=D --length=L [--heads=KIND[,KIND]]\n"
           "  --vessel=standing --diameter=D --height=H [--bottom=KIND] [--top=KIND]\n"
           "      KIND: flat, hemispherical, 2:1, ellipsoidal, conical, spherical (these three\n"
           "      with --depth=A, or --depth-bottom=A / --depth-top=A), din28011, din28013,\n"
           "      asme-fd, torispherical (with --f=F --k=K); L and H are the straight length\n"
           "      and height.\n";
}

}  // namespace cli
