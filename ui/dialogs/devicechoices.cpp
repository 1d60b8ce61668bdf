// SPDX-License-Identifier: GPL-3.0-or-later
// The device dialog's choices kept in the user's settings between runs, never in INF/.
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <iterator>

#include "geom/devicetable.h"
#include "geom/headkinds.h"
#include "ui/common/bytetext.h"
#include "ui/common/usersettings.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/devicelists.h"
#include "ui/dialogs/transmitterpart.h"

namespace ui {

using devicelists::KindAt;
using devicelists::kUnits;

namespace {

// The remembered choices live in the group "DeviceTable"; a drum's and a standing
// vessel's dimensions each in a group of their own below it.
QString Key(const char* name) { return QStringLiteral("DeviceTable/") + Q(name); }
QString VesselKey(int kind, const char* name) {
    return QStringLiteral("DeviceTable/") + Q(kind == 0 ? "drum/" : "standing/") + Q(name);
}

// The kinds as the settings of earlier versions numbered them, by their place in the head
// lists then. Frozen: a kind added to the table, wherever it goes, is kept as its word.
constexpr geom::HeadKind kNumberedKinds[] = {
    geom::HeadKind::Flat,          geom::HeadKind::Hemispherical, geom::HeadKind::SemiEllipsoidal21,
    geom::HeadKind::Ellipsoidal,   geom::HeadKind::Conical,       geom::HeadKind::Spherical,
    geom::HeadKind::Din28011,      geom::HeadKind::Din28013,      geom::HeadKind::AsmeFlangedDished,
    geom::HeadKind::Torispherical,
};

// The list index of a remembered head kind: its word, or the number earlier versions kept;
// a flat end for anything else.
int RememberedKind(const QSettings* settings, const QString& key) {
    const QString value = SettingText(settings, key).trimmed();
    if (const auto kind = geom::HeadKindFromWord(value.toStdString())) {
        return static_cast<int>(geom::HeadKindIndex(*kind));
    }
    bool number = false;
    const int n = value.toInt(&number);
    if (number && n >= 0 && n < static_cast<int>(std::size(kNumberedKinds))) {
        return static_cast<int>(geom::HeadKindIndex(kNumberedKinds[n]));
    }
    return 0;
}

}  // namespace

void DeviceTableDialog::LoadChoices() {
    loading_ = true;
    // Without settings that can be kept, the dialog opens on its defaults.
    const std::unique_ptr<QSettings> settings = OpenUserSettings(boxes_, start_.chinese);
    auto number = [&](const QString& key, int fallback) {
        return settings ? settings->value(key, fallback).toInt() : fallback;
    };
    auto text = [&](const QString& key) { return SettingText(settings.get(), key); };
    for (int kind = 0; kind < 2; ++kind) {
        VesselFields& f = fields_[kind];
        f.diameter = text(VesselKey(kind, "diameter"));
        f.straight = text(VesselKey(kind, "straight"));
        f.first = RememberedKind(settings.get(), VesselKey(kind, "first"));
        f.second = RememberedKind(settings.get(), VesselKey(kind, "second"));
        f.firstDepth = text(VesselKey(kind, "firstDepth"));
        f.secondDepth = text(VesselKey(kind, "secondDepth"));
        f.f = text(VesselKey(kind, "f"));
        f.k = text(VesselKey(kind, "k"));
        f.f2 = text(VesselKey(kind, "f2"));
        f.k2 = text(VesselKey(kind, "k2"));
        f.concave = settings && settings->value(VesselKey(kind, "concave"), false).toBool();
    }
    const int source = std::clamp(number(Key("source"), 0), 0, 2);
    // Without a selected shape the dialog opens on a drum.
    // A vessel made elsewhere is what the dialog was opened for.
    Source->setCurrentIndex(start_.given ? 0 : source == 0 && start_.shape < 1 ? 1 : source);
    shown_ = CurrentSource();
    if (shown_ != VesselSource::Shape) ShowFields(fields_[shown_ == VesselSource::Drum ? 0 : 1]);
    Points->setValue(number(Key("points"), geom::kDefaultTablePoints));
    Spacing->setCurrentIndex(std::clamp(number(Key("spacing"), 0), 0, 2));
    Levels->setText(text(Key("levels")));
    SpanLow->setText(text(Key("spanLow")));
    SpanHigh->setText(text(Key("spanHigh")));
    Basis->setCurrentIndex(std::clamp(number(Key("basis"), 0), 0, 1));
    Unit->setCurrentIndex(std::clamp(number(Key("unit"), 0), 0, kUnits - 1));
    PercentIn->setText(text(Key("percentAt")));
    LevelIn->setText(text(Key("levelAt")));
    Transmitter->Load(settings.get());
    loading_ = false;
    EnableFields();
}

void DeviceTableDialog::SaveChoices() const {
    const std::unique_ptr<QSettings> kept = OpenUserSettings(boxes_, start_.chinese);
    if (!kept) return;
    QSettings& settings = *kept;
    std::array<VesselFields, 2> fields = fields_;
    if (shown_ != VesselSource::Shape) fields[shown_ == VesselSource::Drum ? 0 : 1] = TypedFields();
    for (int kind = 0; kind < 2; ++kind) {
        const VesselFields& f = fields[kind];
        settings.setValue(VesselKey(kind, "diameter"), f.diameter);
        settings.setValue(VesselKey(kind, "straight"), f.straight);
        settings.setValue(VesselKey(kind, "first"), Q(geom::Facts(KindAt(f.first)).word));
        settings.setValue(VesselKey(kind, "second"), Q(geom::Facts(KindAt(f.second)).word));
        settings.setValue(VesselKey(kind, "firstDepth"), f.firstDepth);
        settings.setValue(VesselKey(kind, "secondDepth"), f.secondDepth);
        settings.setValue(VesselKey(kind, "f"), f.f);
        settings.setValue(VesselKey(kind, "k"), f.k);
        settings.setValue(VesselKey(kind, "f2"), f.f2);
        settings.setValue(VesselKey(kind, "k2"), f.k2);
        settings.setValue(VesselKey(kind, "concave"), f.concave);
    }
    if (!start_.given) settings.setValue(Key("source"), Source->currentIndex());
    settings.setValue(Key("points"), Points->value());
    settings.setValue(Key("spacing"), Spacing->currentIndex());
    settings.setValue(Key("levels"), Levels->text());
    settings.setValue(Key("spanLow"), SpanLow->text());
    settings.setValue(Key("spanHigh"), SpanHigh->text());
    settings.setValue(Key("basis"), Basis->currentIndex());
    settings.setValue(Key("unit"), Unit->currentIndex());
    settings.setValue(Key("percentAt"), PercentIn->text());
    settings.setValue(Key("levelAt"), LevelIn->text());
    Transmitter->Save(settings);
    // A configuration that cannot be written only means the dialog starts afresh.
    settings.sync();
}

}  // namespace ui
