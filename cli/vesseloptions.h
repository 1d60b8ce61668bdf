// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion's description of a vessel that is not one of the eleven shapes: a lying
// drum or a standing vessel with heads.
//
//   --vessel=drum     --diameter=D --length=L  [--heads=KIND[,KIND]]
//   --vessel=standing --diameter=D --height=H  [--bottom=KIND] [--top=KIND]
//   KIND: a word of the table of head kinds (geom/headkinds.h): flat, hemispherical, 2:1,
//         ellipsoidal, conical, spherical, din28011, din28013, asme-fd, torispherical
//   --depth=A           the depth of the ellipsoidal, conical and spherical heads
//   --depth-bottom=A    --depth-top=A   (a standing vessel's heads one by one)
//   --depth-left=A      --depth-right=A (a drum's heads one by one)
//   --f=F --k=K         a torispherical head's dish and knuckle radii, times D
//   --f-left= --k-left= --f-right= --k-right=   (a drum's torispherical ends one by one)
//   --bottom=concave-KIND   a bottom dished upward, levels from the shell's bottom edge
//
// L and H are the straight (cylindrical) length and height; a drum's one KIND closes both
// ends; heads not named are flat. Numbers are written with "." whatever the locale, as in
// any script.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geom/headkinds.h"
#include "geom/vessel.h"

namespace cli {

using geom::VesselKind;

// The vessel the options describe, and why a dimension is beyond range (a number too
// large) where one is.
struct VesselSpec : geom::VesselDescription {
    std::string overflow;
};

// A number option's value: a decimal number with "." (an exponent allowed), nothing
// else; nullopt for any other text. A number beyond the double range is an infinity of
// its sign when it is too large, and the nearest double, never 0, when it is too small.
std::optional<double> ParseOptionNumber(std::string_view text);

// "h1,h2,...": one number or more, separated by commas. The error names the entry.
std::variant<std::vector<double>, std::string> ParseNumberList(std::string_view text);

class VesselOptions {
  public:
    // When arg is one of the vessel options above, records it and returns true; a value
    // that is malformed is kept as the error Spec() reports. Any other argument: false.
    bool Take(std::string_view arg);
    // Whether any vessel option was given.
    bool Given() const { return given_; }
    // The vessel the options describe, or why they describe none as a usage error (a
    // missing or repeated option, a malformed value, an option of the other kind of
    // vessel, a depth or radius the heads named do not take).
    std::variant<VesselSpec, std::string> Spec() const;

  private:
    void Fail(std::string message);
    // Whether the option is given the first time; a repetition is told.
    bool Once(bool taken, std::string_view name);
    void TakeNumber(std::optional<double>& field, std::string_view name, std::string_view value,
                    std::string_view arg);
    std::optional<geom::HeadKind> KindOf(std::string_view name, std::string_view text);
    void TakeHeads(std::string_view name, std::string_view value);
    std::optional<std::string> ForeignOption(bool drum) const;
    std::optional<std::string> TakeDepths(VesselSpec& spec, bool drum) const;
    std::optional<std::string> TakeRadii(VesselSpec& spec) const;

    bool given_ = false;
    std::string error_;
    std::string overflow_;
    std::optional<VesselKind> kind_;
    std::optional<double> diameter_, length_, height_, depth_, depthBottom_, depthTop_, depthLeft_,
        depthRight_, f_, k_, fLeft_, kLeft_, fRight_, kRight_;
    bool concaveBottom_ = false;
    std::optional<geom::HeadKind> left_, right_, bottom_, top_;
};

// The vessel a VesselSpec describes, or why there is none (a number beyond range, a head
// that cannot close the diameter, a drum of no length, ...).
geom::Built BuildVessel(const VesselSpec& spec);

// The usage lines of the options above, for the companion's usage text.
const std::string& VesselOptionsUsage();

}  // namespace cli
