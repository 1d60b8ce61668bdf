// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes at the edges of the numbers: vessels far smaller or larger than any tank, head
// depths too small to tell from a flat end, and spans too narrow for a table. Each
// vessel is either exact (its shares are those of the same vessel at an ordinary size,
// which do not depend on size, and its volumes those of the closed forms) or refused as
// out of range; each table rises strictly or is refused with the reason.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "geom/devicetable.h"
#include "geom/vessel.h"

namespace {

using geom::Head;
using geom::HeadKind;

constexpr double kPi = 3.14159265358979323846;
const std::string kOutOfRange =
    "The dimensions are too large or too small to compute the volume of this vessel.";

const geom::Vessel* VesselOf(const geom::Built& built) {
    const auto* v = std::get_if<std::unique_ptr<geom::Vessel>>(&built);
    return v ? v->get() : nullptr;
}
std::string ReasonOf(const geom::Built& built) {
    const auto* none = std::get_if<geom::NoVessel>(&built);
    return none ? none->reason : std::string("(a vessel)");
}

// The tables of a vessel that a transmitter would be given: every one must keep its
// promises, or be refused.
void ExpectTablesKeepTheirPromises(const geom::Vessel& vessel) {
    for (geom::Spacing spacing : {geom::Spacing::Equal, geom::Spacing::Bends}) {
        geom::TableOptions options;
        options.spacing = spacing;
        options.points = 32;
        const geom::TableResult result = geom::MakeDeviceTable(vessel, options);
        const auto* table = std::get_if<geom::DeviceTable>(&result);
        ASSERT_NE(table, nullptr) << std::get<geom::TableRefusal>(result).message;
        ASSERT_EQ(table->rows.size(), 32u);
        for (std::size_t i = 1; i < table->rows.size(); ++i) {
            EXPECT_GT(table->rows[i].level, table->rows[i - 1].level) << "row " << i;
            EXPECT_GT(table->rows[i].volumePercent, table->rows[i - 1].volumePercent) << i;
        }
        EXPECT_TRUE(std::isfinite(table->worst.points));
    }
}

// One vessel at many sizes: a standing vessel on a conical bottom (D = H = a) and a drum
// with hemispherical heads (D = L). Whatever the size, the shares are those of size 1,
// and the volumes follow the closed forms: the cone holds pi R^2 a / 3, the drum's two
// heads a sphere, its straight part pi R^2 L; half the drum is filled at half height.
TEST(VesselSizes, TinyAndHugeVesselsAreExactOrRefused) {
    const Head cone{HeadKind::Conical, 1.0};
    const Head hemi{HeadKind::Hemispherical};
    const geom::Built unitStanding = geom::StandingVessel(1, 1, cone, Head{});
    const geom::Vessel& unit = *VesselOf(unitStanding);

    for (double size : {1e-300, 1e-110, 1e-90, 1e-70, 1e-20, 1e20, 1e70, 1e90}) {
        SCOPED_TRACE(size);
        const geom::Built standing =
            geom::StandingVessel(size, size, Head{HeadKind::Conical, size}, Head{});
        const geom::Built drum = geom::LyingDrum(size, size, hemi, hemi);
        const double r = 0.5 * size;
        const double coneVolume = kPi * r * r * size / 3;
        const double drumVolume = 4.0 / 3.0 * kPi * r * r * r + kPi * r * r * size;
        for (const geom::Built* built : {&standing, &drum}) {
            const geom::Vessel* v = VesselOf(*built);
            if (v == nullptr) {
                // Refused only where the volume itself is out of a double's full range.
                EXPECT_EQ(ReasonOf(*built), kOutOfRange);
                EXPECT_TRUE(coneVolume < 1e-290 || coneVolume > 1e290) << "refused needlessly";
                continue;
            }
            EXPECT_FALSE(coneVolume < 1e-292) << "kept a volume that has lost its digits";
            if (built == &standing) {
                EXPECT_NEAR(v->VolumeAt(size) / coneVolume, 1.0, 1e-14);
                for (double x : {0.1, 0.5, 0.9, 1.5}) {
                    EXPECT_NEAR(v->VolumeAt(x * size) / v->TotalVolume(),
                                unit.VolumeAt(x) / unit.TotalVolume(), 1e-14)
                        << "at " << x;
                }
            } else {
                EXPECT_NEAR(v->TotalVolume() / drumVolume, 1.0, 1e-14);
                EXPECT_NEAR(v->VolumeAt(r) / v->TotalVolume(), 0.5, 1e-14);
            }
            ExpectTablesKeepTheirPromises(*v);
        }
    }
}

// A drum 2 across whose straight length is far too small to matter: a subnormal length
// is no vessel's length (its volume has lost its digits), nor is a diameter that small.
TEST(VesselSizes, LengthsThatLoseTheVolumesDigitsAreRefused) {
    const struct {
        double diameter, length;
    } refused[] = {
        {2, 5e-324}, {2, 1e-310}, {2, 1e-300}, {1e-300, 5}, {5e-324, 5e-324}, {1e200, 1e200},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::to_string(c.diameter) + " x " + std::to_string(c.length));
        EXPECT_EQ(ReasonOf(geom::LyingDrum(c.diameter, c.length, Head{}, Head{})), kOutOfRange);
        EXPECT_EQ(ReasonOf(geom::StandingVessel(c.diameter, c.length, Head{}, Head{})),
                  kOutOfRange);
    }
    // The smallest sizes that keep their digits are computed, and exactly.
    const geom::Built small = geom::LyingDrum(2, 1e-280, Head{}, Head{});
    ASSERT_NE(VesselOf(small), nullptr) << ReasonOf(small);
    EXPECT_NEAR(VesselOf(small)->VolumeAt(1) / VesselOf(small)->TotalVolume(), 0.5, 1e-15);
    EXPECT_NEAR(VesselOf(small)->TotalVolume() / (kPi * 1e-280), 1.0, 1e-15);
}

// A head depth below 1e-9 of the diameter is a flat end, for every kind of head that
// takes a depth, on drums and standing vessels alike; just above it, a head.
TEST(VesselSizes, HeadDepthsTooSmallToTellFromTheRimAreFlatEnds) {
    const double d = 2;
    for (HeadKind kind : {HeadKind::Ellipsoidal, HeadKind::Conical, HeadKind::Spherical}) {
        SCOPED_TRACE(static_cast<int>(kind));
        for (double depth : {5e-324, 1e-300, 1e-100, 1.9e-9}) {
            SCOPED_TRACE(depth);
            const Head tiny{kind, depth};
            const geom::Built drum = geom::LyingDrum(d, 3, tiny, tiny);
            const geom::Built standing = geom::StandingVessel(d, 3, tiny, tiny);
            ASSERT_NE(VesselOf(drum), nullptr) << ReasonOf(drum);
            ASSERT_NE(VesselOf(standing), nullptr) << ReasonOf(standing);
            // Exactly the plain cylinder: pi R^2 x 3.
            EXPECT_DOUBLE_EQ(VesselOf(drum)->TotalVolume(), kPi * 3);
            EXPECT_DOUBLE_EQ(VesselOf(standing)->TotalVolume(), kPi * 3);
            EXPECT_DOUBLE_EQ(VesselOf(standing)->Height(), 3);
            EXPECT_DOUBLE_EQ(geom::HeadDepth(tiny, d), 0);
            // With no straight part there is no vessel left, and both say so alike.
            EXPECT_EQ(ReasonOf(geom::LyingDrum(d, 0, tiny, tiny)),
                      "A lying drum with flat ends needs a straight length greater than 0.");
            EXPECT_EQ(ReasonOf(geom::StandingVessel(d, 0, tiny, tiny)),
                      "A standing vessel with flat ends needs a straight height greater than 0.");
        }
        // 1e-8 of the diameter is a head: the standing vessel is taller by its depth.
        const geom::Built headed = geom::StandingVessel(d, 3, Head{kind, 2e-8}, Head{});
        ASSERT_NE(VesselOf(headed), nullptr);
        EXPECT_DOUBLE_EQ(VesselOf(headed)->Height(), 3 + 2e-8);
    }
}

// A span so narrow that its levels cannot all differ is refused, never a table with two
// equal rows; a span that can hold them gives a strictly rising table.
TEST(VesselSizes, SpansTooNarrowForTheirPointsAreRefused) {
    const geom::Built built = geom::LyingDrum(2, 3, Head{}, Head{});
    const geom::Vessel& drum = *VesselOf(built);
    const double one = 1.0;
    const struct {
        double high;
        int points;
        bool refused;
    } cases[] = {
        {std::nextafter(one, 2.0), 3, true},
        {one + 1e-15, 32, true},
        {one + 1e-12, 32, false},
        {one + 1e-6, 21, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.high - one);
        geom::TableOptions options;
        options.spanLow = one;
        options.spanHigh = c.high;
        options.points = c.points;
        for (geom::Spacing spacing : {geom::Spacing::Equal, geom::Spacing::Bends}) {
            options.spacing = spacing;
            const geom::TableResult result = geom::MakeDeviceTable(drum, options);
            if (c.refused) {
                ASSERT_TRUE(std::holds_alternative<geom::TableRefusal>(result));
                const auto& refusal = std::get<geom::TableRefusal>(result);
                EXPECT_EQ(refusal.problem, geom::TableProblem::SpanTooNarrow);
                EXPECT_NE(refusal.message.find("too narrow to hold " + std::to_string(c.points)),
                          std::string::npos)
                    << refusal.message;
                continue;
            }
            const auto* table = std::get_if<geom::DeviceTable>(&result);
            ASSERT_NE(table, nullptr) << std::get<geom::TableRefusal>(result).message;
            ASSERT_EQ(table->rows.size(), static_cast<std::size_t>(c.points));
            for (std::size_t i = 1; i < table->rows.size(); ++i) {
                EXPECT_GT(table->rows[i].level, table->rows[i - 1].level);
                EXPECT_GT(table->rows[i].volumePercent, table->rows[i - 1].volumePercent);
            }
        }
    }
}

}  // namespace

// Every kind of head on drums and standing vessels far below (and above) any tank: the
// shares at every sampled level are those of the same vessel at diameter 1, or the vessel
// is refused as out of range; never a wrong share.
TEST(VesselSizes, EveryHeadKindAtTinySizesIsExactOrRefused) {
    const HeadKind kinds[] = {
        HeadKind::Flat,         HeadKind::Hemispherical, HeadKind::SemiEllipsoidal21,
        HeadKind::Ellipsoidal,  HeadKind::Conical,       HeadKind::Spherical,
        HeadKind::Din28011,     HeadKind::Din28013,      HeadKind::AsmeFlangedDished,
        HeadKind::Torispherical};
    auto head = [](HeadKind kind, double size) { return Head{kind, 0.3 * size, 0.9, 0.12}; };
    for (HeadKind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const geom::Built unitDrum = geom::LyingDrum(1, 1.5, head(kind, 1), head(kind, 1));
        const geom::Built unitStanding = geom::StandingVessel(1, 1.5, head(kind, 1), head(kind, 1));
        for (double size : {1e-70, 1e-90, 1e-100, 1e-110, 1e-200, 1e70, 1e100}) {
            SCOPED_TRACE(size);
            const geom::Built drum =
                geom::LyingDrum(size, 1.5 * size, head(kind, size), head(kind, size));
            const geom::Built standing =
                geom::StandingVessel(size, 1.5 * size, head(kind, size), head(kind, size));
            const std::pair<const geom::Built*, const geom::Built*> pairs[] = {
                {&drum, &unitDrum}, {&standing, &unitStanding}};
            for (const auto& [built, unitBuilt] : pairs) {
                const geom::Vessel* v = VesselOf(*built);
                const geom::Vessel* unit = VesselOf(*unitBuilt);
                ASSERT_NE(unit, nullptr);
                if (v == nullptr) {
                    EXPECT_EQ(ReasonOf(*built), kOutOfRange);
                    EXPECT_TRUE(size <= 1e-100 || size >= 1e100) << "refused needlessly";
                    continue;
                }
                EXPECT_NEAR(v->Height() / size, unit->Height(), 1e-15 * unit->Height());
                for (int i = 0; i <= 20; ++i) {
                    const double x = unit->Height() * i / 20;
                    EXPECT_NEAR(v->VolumeAt(x * size) / v->TotalVolume(),
                                unit->VolumeAt(x) / unit->TotalVolume(), 1e-13)
                        << "at " << x;
                }
            }
        }
    }
}
