// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/devicedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <variant>

#include "base/error.h"
#include "calc/catalogue.h"
#include "calc/text.h"
#include "crosscheck/boxvessel.h"
#include "geom/headkinds.h"
#include "store/statefiles.h"
#include "tableout/devicetable.h"
#include "ui/chart/devicechart.h"
#include "ui/chart/vesselpicture.h"
#include "ui/common/bytetext.h"
#include "ui/common/devicedisplay.h"
#include "ui/common/digitschoice.h"
#include "ui/common/errorbox.h"
#include "ui/common/exportfile.h"
#include "ui/common/filedialogs.h"
#include "ui/common/messageboxes.h"
#include "ui/common/plaintext.h"
#include "ui/common/shapepicture.h"
#include "ui/common/texts.h"
#include "ui/dialogs/devicelists.h"
#include "ui/dialogs/transmitterpart.h"
#include "ui/report/report.h"
#include "ui/report/reportform.h"

namespace ui {

namespace {

// The width the rows take at least, all of them where the columns need no more: seven
// columns of a metric table.
constexpr int kRowsRoom = 540;

using devicelists::KindAt;
using devicelists::kUnits;
using geom::TakesDepth;

// The outline of a kind of vessel with its heads, in proportions of its own: a diameter of
// `diameter`, a straight part of 1.5 diameters, a quarter of the diameter for a head's
// depth, a torispherical head's f and k of DIN 28011.
VesselDrawing SketchOf(geom::VesselKind kind, geom::HeadKind first, geom::HeadKind second,
                       double diameter = 1) {
    VesselDrawing sketch;
    sketch.sketch = true;
    sketch.vessel.kind = kind;
    sketch.vessel.diameter = diameter;
    sketch.vessel.straight = 1.5 * diameter;
    for (auto [head, which] :
         {std::pair{&sketch.vessel.first, first}, std::pair{&sketch.vessel.second, second}}) {
        head->kind = which;
        if (TakesDepth(which)) head->depth = 0.25 * diameter;
        if (geom::TakesRadii(which)) head->f = 1.0, head->k = 0.1;
    }
    return sketch;
}

}  // namespace

DeviceTableDialog::DeviceTableDialog(const DeviceDialogStart& start, MessageBoxes& boxes,
                                     FileDialogs& files, ReportForms& forms, QWidget* parent)
    : QDialog(parent), start_(start), boxes_(boxes), files_(files), forms_(forms) {
    // A picture that cannot be read leaves the place empty; the table does not need it.
    if (start_.shape >= 1) {
        try {
            shapePicture_ = ReadShapePicture(start_.shape);
        } catch (const ostrelix::Error&) {
            shapePicture_ = QImage();
        }
    }
    BuildDesign();
    LoadChoices();
    Remake();
    // As large as a whole table of 32 rows needs, within the screen it opens on.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1600, 900);
    resize(std::min(1500, room.width() - 40), std::min(880, room.height() - 40));
}

DeviceTableDialog::~DeviceTableDialog() = default;

void DeviceTableDialog::done(int result) {
    SaveChoices();
    QDialog::done(result);
}

VesselSource DeviceTableDialog::CurrentSource() const {
    return static_cast<VesselSource>(std::clamp(Source->currentIndex(), 0, 2));
}

DeviceTableDialog::VesselFields DeviceTableDialog::TypedFields() const {
    return {Diameter->text(),
            Straight->text(),
            FirstHead->currentIndex(),
            SecondHead->currentIndex(),
            FirstDepth->text(),
            SecondDepth->text(),
            DishF->text(),
            KnuckleK->text(),
            SecondDishF->text(),
            SecondKnuckleK->text(),
            ConcaveBottom->isChecked()};
}

void DeviceTableDialog::ShowFields(const VesselFields& f) {
    const bool wasLoading = loading_;
    loading_ = true;
    Diameter->setText(f.diameter);
    Straight->setText(f.straight);
    FirstHead->setCurrentIndex(f.first);
    SecondHead->setCurrentIndex(f.second);
    FirstDepth->setText(f.firstDepth);
    SecondDepth->setText(f.secondDepth);
    DishF->setText(f.f);
    KnuckleK->setText(f.k);
    SecondDishF->setText(f.f2);
    SecondKnuckleK->setText(f.k2);
    ConcaveBottom->setChecked(f.concave);
    loading_ = wasLoading;
}

void DeviceTableDialog::SourceChanged() {
    // The dimensions typed for one kind of vessel wait while the other is shown.
    if (shown_ != VesselSource::Shape)
        fields_[shown_ == VesselSource::Drum ? 0 : 1] = TypedFields();
    shown_ = CurrentSource();
    if (shown_ != VesselSource::Shape) ShowFields(fields_[shown_ == VesselSource::Drum ? 0 : 1]);
    EnableFields();
}

void DeviceTableDialog::EnableFields() {
    const DeviceTexts& texts = Texts(start_.chinese).device;
    const VesselSource source = CurrentSource();
    const bool typed = source != VesselSource::Shape;
    const bool standing = source == VesselSource::Standing;
    StraightLabel->setText(Q(standing ? texts.straightHeight : texts.straightLength));
    FirstHeadLabel->setText(Q(standing ? texts.bottomHead : texts.leftHead));
    SecondHeadLabel->setText(Q(standing ? texts.topHead : texts.rightHead));
    for (QWidget* w : std::initializer_list<QWidget*>{
             DiameterLabel, Diameter, StraightLabel, Straight, FirstHeadLabel, FirstHead,
             FirstDepth, SecondHeadLabel, SecondHead, SecondDepth, DishLabel, DishF, KnuckleLabel,
             KnuckleK})
        w->setVisible(typed);
    const geom::HeadKind first = KindAt(FirstHead->currentIndex());
    const geom::HeadKind second = KindAt(SecondHead->currentIndex());
    FirstDepth->setEnabled(TakesDepth(first));
    SecondDepth->setEnabled(TakesDepth(second));
    const bool radii = geom::TakesRadii(first) || geom::TakesRadii(second);
    for (QWidget* w : {static_cast<QWidget*>(DishF), static_cast<QWidget*>(KnuckleK)})
        w->setEnabled(radii);
    // Two heads with radii typed: a pair for each, named by its head.
    const bool both = geom::TakesRadii(first) && geom::TakesRadii(second);
    for (QWidget* w :
         {static_cast<QWidget*>(SecondDishLabel), static_cast<QWidget*>(SecondDishF),
          static_cast<QWidget*>(SecondKnuckleLabel), static_cast<QWidget*>(SecondKnuckleK)})
        w->setVisible(typed && both);
    auto caption = [&](const char* radius, const QLabel* head) {
        return both ? Q(texts.ofHead).arg(Q(radius), head->text()) : Q(radius);
    };
    DishLabel->setText(caption(texts.dishRadius, FirstHeadLabel));
    KnuckleLabel->setText(caption(texts.knuckleRadius, FirstHeadLabel));
    SecondDishLabel->setText(caption(texts.dishRadius, SecondHeadLabel));
    SecondKnuckleLabel->setText(caption(texts.knuckleRadius, SecondHeadLabel));
    ConcaveBottom->setVisible(standing);
    ConcaveBottom->setEnabled(first != geom::HeadKind::Flat);
    Levels->setEnabled(Spacing->currentIndex() == 2);
    Points->setEnabled(Spacing->currentIndex() != 2);
}

double DeviceTableDialog::Number(const QString& text, const QString& field) const {
    try {
        return crosscheck::ExactDimension(
            calc::TextToExtended(text.toStdString(), start_.decimalSeparator));
    } catch (const ostrelix::Error& error) {
        throw ostrelix::Error(
            error.kind(),
            Q(Texts(start_.chinese).device.notANumber).arg(field, Q(error.text())).toStdString());
    }
}

double DeviceTableDialog::Number(const QLineEdit* edit, const QString& field) const {
    return Number(edit->text(), field);
}

std::optional<double> DeviceTableDialog::OptionalNumber(const QLineEdit* edit,
                                                        const QString& field) const {
    if (edit->text().trimmed().isEmpty()) return std::nullopt;
    return Number(edit->text(), field);
}

void DeviceTableDialog::PointsChanged(int points) {
    if (points > geom::kMaxTablePoints) {
        geom::TableRefusal refusal;
        refusal.problem = geom::TableProblem::PointCount;
        refusal.count = points;
        refusal.message = geom::RefusalText(refusal);
        const InterfaceTexts& texts = Texts(start_.chinese);
        boxes_.Show({RefusalText(refusal, start_.chinese), Q(texts.warningCaption),
                     QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok});
        Points->setValue(geom::kMaxTablePoints);  // makes the table again
        return;
    }
    Remake();
}

void DeviceTableDialog::ClearTable(const QString& why, const QString& needed) {
    table_.reset();
    instrument_.reset();
    SetUpFigures->clear();
    SetUpFigures->setVisible(false);
    SetUpWarnings->clear();
    SetUpWarnings->setVisible(false);
    Status->setText(why);
    Status->setVisible(!why.isEmpty());
    Needed->setText(needed);
    Needed->setVisible(!needed.isEmpty());
    TotalVolume->setText(vessel_
                             ? Q(Texts(start_.chinese).device.totalVolume) + QStringLiteral(": ") +
                                   ShownQuantity(vessel_->TotalVolume(), start_.decimalSeparator)
                             : QString());
    WorstError->clear();
    Equal21Error->clear();
    Rows->clear();
    Rows->setRowCount(0);
    Rows->setColumnCount(0);
    Chart->SetContent({});
    for (QPushButton* b : {CopyButton, ExportCsvButton, ExportReportButton}) b->setEnabled(false);
    TankChartButton->setEnabled(vessel_ != nullptr);
    ShowLookups();
}

void DeviceTableDialog::Remake() {
    EnableFields();
    vessel_.reset();
    table_.reset();
    instrument_.reset();
    const VesselSource source = CurrentSource();
    try {
        geom::Built built = geom::NoVessel{};
        if (source == VesselSource::Shape && start_.given) {
            Picture->SetImage({});
            built = std::unique_ptr<geom::Vessel>();
        } else if (source == VesselSource::Shape) {
            if (start_.shape < 1) {
                Picture->SetImage({});
                ClearTable({});
                return;
            }
            Picture->SetImage(shapePicture_);
            built = crosscheck::ShapeVessel(
                start_.shape, {start_.texts[0], start_.texts[1], start_.texts[2], start_.texts[3]},
                start_.decimalSeparator);
        } else {
            built = TypedVessel(source);
            if (!needed_.isEmpty()) {
                // Nothing wrong yet: the vessel is only not complete.
                const DeviceTexts& texts = Texts(start_.chinese).device;
                ClearTable({}, Q(texts.stillNeeded).arg(needed_.join(Q(texts.listJoin))));
                return;
            }
        }
        if (const auto* none = std::get_if<geom::NoVessel>(&built)) {
            ClearTable(NoVesselText(*none, start_.chinese));
            return;
        }
        if (source == VesselSource::Shape && start_.given) {
            vessel_ = start_.given;
        } else {
            vessel_ = std::move(std::get<std::unique_ptr<geom::Vessel>>(built));
        }

        const geom::TableOptions options = ChosenOptions();
        geom::TableResult result = geom::MakeDeviceTable(*vessel_, options);
        if (const auto* refusal = std::get_if<geom::TableRefusal>(&result)) {
            ClearTable(ui::RefusalText(*refusal, start_.chinese));
            return;
        }
        table_ = std::move(std::get<geom::DeviceTable>(result));
    } catch (const ostrelix::Error& error) {
        ClearTable(Q(error.text()));
        return;
    }
    MakeInstrument();
    ShowTable();
}

// The table in the transmitter's own terms, where its part asks for them. A value still
// to be typed is said quietly and a wrong one in red; the table stays in % meanwhile.
void DeviceTableDialog::MakeInstrument() {
    instrument_.reset();
    TransmitterChoice choice;
    try {
        choice = Transmitter->Read(
            [this](const QLineEdit* edit, const QString& field) { return Number(edit, field); },
            table_->unit);
    } catch (const ostrelix::Error& error) {
        ShowSetUp({}, Q(error.text()));
        return;
    }
    if (!choice.instrument) {
        ShowSetUp();
        return;
    }
    if (!choice.missing.isEmpty()) {
        ShowSetUp(choice.missing);
        return;
    }
    mounting_ = choice.mounting;
    instrument_ = geom::ForInstrument(*table_, *vessel_, mounting_, choice.axes);
    ShowSetUp();
}

void DeviceTableDialog::ShowSetUp(const QString& missing, const QString& wrong) {
    QStringList figures, warnings;
    if (instrument_) {
        figures =
            ui::SetUpFigures(*instrument_, table_->unit, start_.chinese, start_.decimalSeparator);
        warnings = ui::SetUpWarnings(*instrument_, start_.chinese);
    }
    if (!missing.isEmpty()) figures << missing;
    if (!wrong.isEmpty()) warnings << wrong;
    SetUpFigures->setText(figures.join(QStringLiteral("   ")));
    SetUpFigures->setVisible(!figures.isEmpty());
    SetUpWarnings->setText(warnings.join(u'\n'));
    SetUpWarnings->setVisible(!warnings.isEmpty());
}

// The drum or standing vessel typed in the dialog. The picture is always of this kind:
// drawn as typed, or, while fields are empty (listed in needed_) or hold no number, its
// outline sketched with the numbers typed so far. Throws ostrelix::Error for a field that
// holds no number.
geom::Built DeviceTableDialog::TypedVessel(VesselSource source) {
    std::optional<ostrelix::Error> wrong;
    VesselDrawing drawing = TypedDrawing(source, wrong);
    if (!drawing.sketch) {
        // The span's ends in the picture, where they are numbers; a span that is none is
        // told below, with the table's other choices.
        auto spanEnd = [this](const QLineEdit* edit) -> std::optional<double> {
            try {
                return OptionalNumber(edit, QString());
            } catch (const ostrelix::Error&) {
                return std::nullopt;
            }
        };
        drawing.spanLow = spanEnd(SpanLow).value_or(0);
        drawing.spanHigh = spanEnd(SpanHigh);
    }
    if (wrong) {
        Picture->SetDrawing(drawing);
        throw *wrong;
    }
    if (!needed_.isEmpty()) {
        Picture->SetDrawing(drawing);
        return geom::NoVessel{};
    }
    const geom::VesselDescription& vessel = drawing.vessel;
    geom::Built built = geom::Build(vessel);
    if (const auto* made = std::get_if<std::unique_ptr<geom::Vessel>>(&built)) {
        // The span's 100 % level: the vessel's top unless typed.
        if (!drawing.spanHigh) drawing.spanHigh = (*made)->Height();
    } else {
        // Numbers that make no vessel: the kind's outline in its own proportions.
        const bool concave = vessel.first.concave;
        drawing = SketchOf(vessel.kind, vessel.first.kind, vessel.second.kind);
        drawing.vessel.first.concave = concave;
    }
    Picture->SetDrawing(drawing);
    return built;
}

// The vessel as its fields describe it, a sketch where a field is empty (listed in
// needed_) or holds no number (the first such field's error kept in `wrong`): the sketch
// takes the numbers typed so far and the kind's own proportions for the rest.
VesselDrawing DeviceTableDialog::TypedDrawing(VesselSource source,
                                              std::optional<ostrelix::Error>& wrong) {
    const DeviceTexts& texts = Texts(start_.chinese).device;
    needed_.clear();
    auto take = [&](const QLineEdit* edit, const QString& field, double sketch) {
        if (edit->text().trimmed().isEmpty()) {
            needed_ << field;
            return sketch;
        }
        try {
            return Number(edit, field);
        } catch (const ostrelix::Error& error) {
            if (!wrong) wrong = error;
            return sketch;
        }
    };
    const geom::VesselKind kind =
        source == VesselSource::Standing ? geom::VesselKind::Standing : geom::VesselKind::Drum;
    const double diameter = take(Diameter, DiameterLabel->text(), 1);
    // The kind's own proportions around the diameter typed, for what is not typed yet.
    VesselDrawing drawing =
        SketchOf(kind, KindAt(FirstHead->currentIndex()), KindAt(SecondHead->currentIndex()),
                 diameter > 0 && std::isfinite(diameter) ? diameter : 1);
    geom::VesselDescription& vessel = drawing.vessel;
    vessel.diameter = diameter;
    vessel.straight = take(Straight, StraightLabel->text(), vessel.straight);
    // The second head takes its own radii where both heads take radii.
    const bool both = geom::TakesRadii(vessel.first.kind) && geom::TakesRadii(vessel.second.kind);
    const struct {
        geom::Head* head;
        QLineEdit* depth;
        const QLabel* name;
        QLineEdit* f;
        const QLabel* fName;
        QLineEdit* k;
        const QLabel* kName;
    } heads[] = {
        {&vessel.first, FirstDepth, FirstHeadLabel, DishF, DishLabel, KnuckleK, KnuckleLabel},
        {&vessel.second, SecondDepth, SecondHeadLabel, both ? SecondDishF : DishF,
         both ? SecondDishLabel : DishLabel, both ? SecondKnuckleK : KnuckleK,
         both ? SecondKnuckleLabel : KnuckleLabel},
    };
    for (const auto& h : heads) {
        if (TakesDepth(h.head->kind)) {
            h.head->depth = take(h.depth, h.name->text() + u' ' + Q(texts.depth), h.head->depth);
        }
        if (geom::TakesRadii(h.head->kind)) {
            h.head->f = take(h.f, h.fName->text(), h.head->f);
            h.head->k = take(h.k, h.kName->text(), h.head->k);
        }
    }
    vessel.first.concave = kind == geom::VesselKind::Standing && ConcaveBottom->isChecked() &&
                           vessel.first.kind != geom::HeadKind::Flat;
    needed_.removeDuplicates();
    drawing.sketch = wrong.has_value() || !needed_.isEmpty();
    return drawing;
}

// The table's choices as the dialog holds them; throws ostrelix::Error for a level or a
// span's end that is no number.
geom::TableOptions DeviceTableDialog::ChosenOptions() const {
    const DeviceTexts& texts = Texts(start_.chinese).device;
    geom::TableOptions options;
    options.points = Points->value();
    options.spacing = static_cast<geom::Spacing>(std::clamp(Spacing->currentIndex(), 0, 2));
    if (options.spacing == geom::Spacing::List) {
        // Levels are separated by ";" or blanks, and by "," where it is no decimal
        // separator.
        const QRegularExpression separators(start_.decimalSeparator == ","
                                                ? QStringLiteral("[;\\s]+")
                                                : QStringLiteral("[;,\\s]+"));
        const QStringList items = Levels->text().split(separators, Qt::SkipEmptyParts);
        for (int i = 0; i < items.size(); ++i) {
            options.levels.push_back(
                Number(items[i], Q(texts.levels) + u' ' + QString::number(i + 1)));
        }
    }
    options.spanLow = OptionalNumber(SpanLow, Q(texts.spanLow)).value_or(0);
    options.spanHigh = OptionalNumber(SpanHigh, Q(texts.spanHigh));
    options.basis =
        Basis->currentIndex() == 1 ? geom::VolumeBasis::Vessel : geom::VolumeBasis::Span;
    options.unit = static_cast<geom::Unit>(std::clamp(Unit->currentIndex(), 0, kUnits - 1));
    // The decimals the transmitter accepts.
    options.decimals = Transmitter->ChosenDecimals();
    return options;
}

void DeviceTableDialog::ShowTable() {
    const DeviceTexts& texts = Texts(start_.chinese).device;
    const geom::DeviceTable& table = *table_;
    const std::string& sep = start_.decimalSeparator;
    const char* unit = geom::UnitSymbol(table.unit);
    const QString unitSuffix = *unit != '\0' ? u' ' + Q(unit) : QString();
    Status->clear();
    Status->setVisible(false);
    Needed->clear();
    Needed->setVisible(false);
    TotalVolume->setText(Q(texts.totalVolume) + QStringLiteral(": ") +
                         ShownQuantity(vessel_->TotalVolume(), sep) +
                         (*unit != '\0' ? unitSuffix + QStringLiteral("³") : QString()));
    // The error of the table as the instrument takes it.
    const geom::LineError& worst = instrument_ ? instrument_->worst : table.worst;
    WorstError->setText(
        Q(texts.worstError)
            .arg(ErrorText(worst.points, sep), ShownQuantity(worst.level, sep) + unitSuffix));
    Equal21Error->setText(Q(texts.equal21Error).arg(ErrorText(table.equal21.points, sep)));

    const geom::InstrumentTable* instrument = instrument_ ? &*instrument_ : nullptr;
    const QStringList header = DeviceHeaderTexts(table, start_.chinese, instrument);
    const std::vector<QStringList> rows = DeviceRowsTexts(table, sep, instrument);
    Rows->clear();
    Rows->setColumnCount(static_cast<int>(header.size()));
    Rows->setHorizontalHeaderLabels(header);
    Rows->setRowCount(static_cast<int>(table.rows.size()));
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        const geom::TableRow& row = table.rows[r];
        const QStringList& cells = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            // The levels where the shape changes stand out.
            if (row.shapeChange) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setToolTip(Q(texts.shapeChanges));
            }
            Rows->setItem(r, c, item);
        }
    }
    // Every column as wide as its contents, and the table as wide as its columns where the
    // screen has room; a table in the transmitter's terms has more columns than a small
    // screen holds beside the chart, and scrolls them.
    Rows->resizeColumnsToContents();
    int width = 2 * Rows->frameWidth() + Rows->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < Rows->columnCount(); ++c) width += Rows->columnWidth(c);
    Rows->setMinimumWidth(std::max(420, std::min(width, kRowsRoom)));
    Rows->setMaximumWidth(std::max(420, width));
    Chart->SetContent(MakeDeviceChart(*vessel_, table, start_.chinese));
    for (QPushButton* b : {CopyButton, ExportCsvButton, ExportReportButton, TankChartButton})
        b->setEnabled(true);
    ShowLookups();
}

void DeviceTableDialog::ShowLookups() {
    LevelOut->clear();
    VolumeOut->clear();
    if (!table_ || !vessel_) return;
    const std::string& sep = start_.decimalSeparator;
    const char* unit = geom::UnitSymbol(table_->unit);
    const QString unitSuffix = *unit != '\0' ? u' ' + Q(unit) : QString();
    const DeviceTexts& texts = Texts(start_.chinese).device;
    const double height = vessel_->Height();
    try {
        if (const auto percent = OptionalNumber(PercentIn, QStringLiteral("%"))) {
            // A share the vessel cannot hold is said, never answered with its bottom or top.
            const double lowest = geom::VolumePercentAtLevel(*vessel_, *table_, 0);
            const double highest = geom::VolumePercentAtLevel(*vessel_, *table_, height);
            if (!(*percent >= lowest && *percent <= highest)) {
                LevelOut->setText(Q(texts.percentOutside)
                                      .arg(ShownPercent(lowest, sep), ShownPercent(highest, sep)));
            } else {
                const double level = geom::LevelAtVolumePercent(*vessel_, *table_, *percent);
                LevelOut->setText(QStringLiteral("= ") + ShownQuantity(level, sep) + unitSuffix);
            }
        }
    } catch (const ostrelix::Error& error) {
        LevelOut->setText(Q(error.text()));
    }
    try {
        if (const auto level = OptionalNumber(LevelIn, QString())) {
            if (!(*level >= 0 && *level <= height)) {
                VolumeOut->setText(
                    Q(texts.levelOutside).arg(ShownQuantity(height, sep) + unitSuffix));
                return;
            }
            const double percent = geom::VolumePercentAtLevel(*vessel_, *table_, *level);
            VolumeOut->setText(QStringLiteral("= ") + ShownPercent(percent, sep) +
                               QStringLiteral(" % = ") +
                               ShownQuantity(vessel_->VolumeAt(*level), sep) +
                               (*unit != '\0' ? unitSuffix + QStringLiteral("³") : QString()));
        }
    } catch (const ostrelix::Error& error) {
        VolumeOut->setText(Q(error.text()));
    }
}

}  // namespace ui
