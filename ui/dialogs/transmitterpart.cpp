// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/transmitterpart.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "geom/units.h"
#include "ui/common/bytetext.h"
#include "ui/common/dialogparts.h"
#include "ui/common/plaintext.h"
#include "ui/common/texts.h"
#include "ui/common/usersettings.h"

namespace ui {
namespace {

QString Key(const char* name) { return QStringLiteral("DeviceTable/transmitter/") + Q(name); }

// The densities' units, in the order of the list: kg/m³ and lb/ft³ in kg/m³.
constexpr double kDensityUnits[] = {1.0, geom::kPoundsPerCubicFoot};

}  // namespace

TransmitterPart::TransmitterPart(bool chinese, QWidget* parent)
    : QWidget(parent), chinese_(chinese), form_(new QFormLayout(this)) {
    const TransmitterTexts& t = Texts(chinese).transmitter;
    auto combo = [this](const char* name, std::initializer_list<QString> items) {
        QComboBox* c = NamedCombo(this, name);
        c->addItems(QStringList(items));
        // As narrow as the page: a long entry shows whole in the open list.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
        return c;
    };
    auto edit = [this](const char* name) {
        QLineEdit* e = NamedEdit(this, name);
        connect(e, &QLineEdit::textChanged, this, &TransmitterPart::Changed);
        return e;
    };
    Principle = combo("Principle", {Q(t.principles[0]), Q(t.principles[1]), Q(t.principles[2])});
    Reference = edit("Reference");
    Blocking = edit("Blocking");
    Blocking->setPlaceholderText(QStringLiteral("0"));
    Density = edit("Density");
    DensityUnit = combo("DensityUnit", {QStringLiteral("kg/m³"), QStringLiteral("lb/ft³")});
    Gravity = edit("Gravity");
    Gravity->setPlaceholderText(Q(t.gravityHint));
    TransmitterHeight = edit("TransmitterHeight");
    TransmitterHeight->setPlaceholderText(QStringLiteral("0"));
    HighTap = edit("HighTap");
    HighTap->setPlaceholderText(QStringLiteral("0"));
    HighLine = combo("HighLine", {Q(t.highLines[0]), Q(t.highLines[1])});
    LowSide =
        combo("LowSide", {Q(t.lowSides[0]), Q(t.lowSides[1]), Q(t.lowSides[2]), Q(t.lowSides[3])});
    LowTap = edit("LowTap");
    LegDensity = edit("LegDensity");
    FillDensity = edit("FillDensity");
    PressureUnit = combo("PressureUnit", {});
    for (const geom::PressureUnitFacts& row : geom::kPressureUnits)
        PressureUnit->addItem(Q(row.symbol));
    LevelAxis = combo("LevelAxis", {Q(t.levelAxes[0]), Q(t.levelAxes[1]), Q(t.levelAxes[2])});
    ContentAxis = combo("ContentAxis", {});
    for (const geom::ContentUnitFacts& row : geom::kContentUnits)
        ContentAxis->addItem(row.unit == geom::ContentUnit::Percent ? Q(t.contentPercent)
                                                                    : Q(row.symbol));
    Decimals = combo("Decimals", {Q(t.decimalsAll)});
    for (int d = 0; d <= geom::kMaxDecimals; ++d) Decimals->addItem(QString::number(d));

    auto row = [this](const char* text, QWidget* field) {
        form_->addRow(PlainLabel(this, Q(text)), field);
    };
    row(t.principle, Principle);
    row(t.reference, Reference);
    row(t.blocking, Blocking);
    row(t.density, Density);
    row(t.densityUnit, DensityUnit);
    row(t.gravity, Gravity);
    row(t.transmitterHeight, TransmitterHeight);
    row(t.highTap, HighTap);
    row(t.highLine, HighLine);
    row(t.lowSide, LowSide);
    row(t.lowTap, LowTap);
    row(t.legDensity, LegDensity);
    row(t.fillDensity, FillDensity);
    row(t.pressureUnit, PressureUnit);
    row(t.levelAxis, LevelAxis);
    row(t.contentAxis, ContentAxis);
    row(t.decimals, Decimals);
    auto* note = PlainLabel(this, Q(t.heightsNote));
    note->setWordWrap(true);
    form_->addRow(note);
    ShowRows();
    // Once every field is there: a changed list shows the rows it needs.
    for (QComboBox* c : findChildren<QComboBox*>()) {
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            ShowRows();
            emit Changed();
        });
    }
}

void TransmitterPart::ShowRows() {
    const auto principle = static_cast<geom::Principle>(Principle->currentIndex());
    const bool distance = principle == geom::Principle::Distance;
    const bool pressure = principle == geom::Principle::Pressure;
    const auto low = static_cast<geom::LowSide>(LowSide->currentIndex());
    const bool wet = low == geom::LowSide::Wet;
    const bool lowSeal = low == geom::LowSide::Seal;
    const bool seal = lowSeal || HighLine->currentIndex() == 1;
    const bool mass =
        geom::kContentUnits[static_cast<std::size_t>(std::max(0, ContentAxis->currentIndex()))]
            .mass;
    const bool ullage = LevelAxis->currentIndex() == 2;
    auto show = [this](QWidget* field, bool visible) { form_->setRowVisible(field, visible); };
    show(Reference, distance || ullage);
    show(Blocking, distance);
    show(Density, pressure || mass);
    show(DensityUnit, pressure || mass || wet || seal);
    show(Gravity, pressure);
    for (QWidget* w : {static_cast<QWidget*>(TransmitterHeight), static_cast<QWidget*>(HighTap),
                       static_cast<QWidget*>(HighLine), static_cast<QWidget*>(LowSide),
                       static_cast<QWidget*>(PressureUnit)})
        show(w, pressure);
    show(LowTap, pressure && (wet || lowSeal));
    show(LegDensity, pressure && wet);
    show(FillDensity, pressure && seal);
}

std::optional<int> TransmitterPart::ChosenDecimals() const {
    // The list holds "all" and then 0 to the most decimals.
    if (Decimals->currentIndex() <= 0) return std::nullopt;
    return Decimals->currentIndex() - 1;
}

TransmitterChoice TransmitterPart::Read(const NumberReader& number, geom::Unit unit) const {
    const TransmitterTexts& t = Texts(chinese_).transmitter;
    TransmitterChoice choice;
    geom::Mounting& m = choice.mounting;
    m.principle = static_cast<geom::Principle>(std::clamp(Principle->currentIndex(), 0, 2));
    choice.axes.level = static_cast<geom::LevelAxis>(std::clamp(LevelAxis->currentIndex(), 0, 2));
    choice.axes.content =
        geom::kContentUnits[static_cast<std::size_t>(
                                std::clamp(ContentAxis->currentIndex(), 0,
                                           static_cast<int>(geom::kContentUnits.size()) - 1))]
            .unit;
    const bool pressure = m.principle == geom::Principle::Pressure;
    const bool mass = geom::Facts(choice.axes.content).mass;
    choice.instrument = m.principle != geom::Principle::Level ||
                        choice.axes.level != geom::LevelAxis::Percent ||
                        choice.axes.content != geom::ContentUnit::Percent;
    if (!choice.instrument) return choice;

    auto need = [&choice](const char* what) {
        if (choice.missing.isEmpty()) choice.missing = Q(what);
    };
    // A typed value, or `fallback` where the field may stay empty; an empty field that must
    // be typed is named in `missing`.
    auto value = [&](const QLineEdit* edit, const char* label, std::optional<double> fallback,
                     const char* needed) {
        if (edit->text().trimmed().isEmpty()) {
            if (!fallback) need(needed);
            return fallback.value_or(0);
        }
        return number(edit, Q(label));
    };
    const double densityUnit = kDensityUnits[std::clamp(DensityUnit->currentIndex(), 0, 1)];
    auto density = [&](const QLineEdit* edit, const char* label, const char* needed) {
        const double d = value(edit, label, std::nullopt, needed) * densityUnit;
        if (!edit->text().trimmed().isEmpty() && !(d > 0)) {
            throw ostrelix::Error(ostrelix::ErrorKind::Other,
                                  Q(t.aboveZero).arg(Q(label)).toStdString());
        }
        return d;
    };
    if (m.principle == geom::Principle::Distance ||
        choice.axes.level == geom::LevelAxis::Distance) {
        m.reference = value(Reference, t.reference, std::nullopt, t.needsReference);
    }
    if (m.principle == geom::Principle::Distance) {
        m.blocking = value(Blocking, t.blocking, 0.0, nullptr);
    }
    if (pressure || mass) m.density = density(Density, t.density, t.needsDensity);
    if (pressure) {
        m.gravity = value(Gravity, t.gravity, geom::kStandardGravity, nullptr);
        if (!(m.gravity > 0)) {
            throw ostrelix::Error(ostrelix::ErrorKind::Other,
                                  Q(t.aboveZero).arg(Q(t.gravity)).toStdString());
        }
        m.transmitterHeight = value(TransmitterHeight, t.transmitterHeight, 0.0, nullptr);
        m.highTap = value(HighTap, t.highTap, 0.0, nullptr);
        m.highLine = static_cast<geom::HighSideLine>(std::clamp(HighLine->currentIndex(), 0, 1));
        m.lowSide = static_cast<geom::LowSide>(std::clamp(LowSide->currentIndex(), 0, 3));
        if (m.lowSide == geom::LowSide::Wet || m.lowSide == geom::LowSide::Seal) {
            m.lowTap = value(LowTap, t.lowTap, std::nullopt, t.needsLowTap);
        }
        if (m.lowSide == geom::LowSide::Wet) {
            m.legDensity = density(LegDensity, t.legDensity, t.needsLegDensity);
        }
        if (m.lowSide == geom::LowSide::Seal || m.highLine == geom::HighSideLine::Seal) {
            m.fillDensity = density(FillDensity, t.fillDensity, t.needsFillDensity);
        }
        m.pressureUnit =
            geom::kPressureUnits[static_cast<std::size_t>(
                                     std::clamp(PressureUnit->currentIndex(), 0,
                                                static_cast<int>(geom::kPressureUnits.size()) - 1))]
                .unit;
    }
    // Pressures, volumes in units and masses are of lengths in a named unit.
    if (unit == geom::Unit::None &&
        (pressure || choice.axes.content != geom::ContentUnit::Percent)) {
        choice.missing = Q(t.needsUnit);
    }
    return choice;
}

// The remembered fields, each under its key: a text as typed, a list's place, or a unit's
// word (so that a unit added to a list keeps every choice).
struct TransmitterPart::Kept {
    const char* key;
    QLineEdit* edit = nullptr;
    QComboBox* box = nullptr;
    std::function<const char*(int)> word{};  // a unit list's word at a place
};

std::vector<TransmitterPart::Kept> TransmitterPart::KeptFields() const {
    auto pressureWord = [](int i) {
        return geom::kPressureUnits[static_cast<std::size_t>(i)].word;
    };
    auto contentWord = [](int i) { return geom::kContentUnits[static_cast<std::size_t>(i)].word; };
    return {{"principle", nullptr, Principle},
            {"reference", Reference},
            {"blocking", Blocking},
            {"density", Density},
            {"densityUnit", nullptr, DensityUnit},
            {"gravity", Gravity},
            {"transmitterHeight", TransmitterHeight},
            {"highTap", HighTap},
            {"highLine", nullptr, HighLine},
            {"lowSide", nullptr, LowSide},
            {"lowTap", LowTap},
            {"legDensity", LegDensity},
            {"fillDensity", FillDensity},
            {"pressureUnit", nullptr, PressureUnit, pressureWord},
            {"levelAxis", nullptr, LevelAxis},
            {"contentAxis", nullptr, ContentAxis, contentWord},
            {"decimals", nullptr, Decimals}};
}

void TransmitterPart::Load(const QSettings* settings) {
    for (const Kept& field : KeptFields()) {
        if (field.edit) {
            field.edit->setText(SettingText(settings, Key(field.key)));
        } else if (field.word) {
            const QString kept = SettingText(settings, Key(field.key));
            for (int i = 0; i < field.box->count(); ++i) {
                if (kept == Q(field.word(i))) field.box->setCurrentIndex(i);
            }
        } else {
            const int i = settings ? settings->value(Key(field.key), 0).toInt() : 0;
            field.box->setCurrentIndex(std::clamp(i, 0, field.box->count() - 1));
        }
    }
    ShowRows();
}

void TransmitterPart::Save(QSettings& settings) const {
    for (const Kept& field : KeptFields()) {
        if (field.edit) {
            settings.setValue(Key(field.key), field.edit->text());
        } else if (field.word) {
            settings.setValue(
                Key(field.key),
                Q(field.word(std::clamp(field.box->currentIndex(), 0, field.box->count() - 1))));
        } else {
            settings.setValue(Key(field.key), field.box->currentIndex());
        }
    }
}

}  // namespace ui
