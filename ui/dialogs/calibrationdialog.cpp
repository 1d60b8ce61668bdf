// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/calibrationdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "base/error.h"
#include "calc/text.h"
#include "crosscheck/boxvessel.h"
#include "geom/headkinds.h"
#include "ui/common/bytetext.h"
#include "ui/common/devicedisplay.h"
#include "ui/common/dialogparts.h"
#include "ui/common/errorbox.h"
#include "ui/common/filedialogs.h"
#include "ui/common/plaintext.h"
#include "ui/common/texts.h"
#include "ui/common/usersettings.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/devicelists.h"

namespace ui {
namespace {

QString Key(const char* name) { return QStringLiteral("Calibration/") + Q(name); }

}  // namespace

CalibrationDialog::CalibrationDialog(bool chinese, std::string decimalSeparator,
                                     MessageBoxes& boxes, FileDialogs& files, ReportForms& forms,
                                     QWidget* parent)
    : QDialog(parent),
      chinese_(chinese),
      sep_(std::move(decimalSeparator)),
      boxes_(boxes),
      files_(files),
      forms_(forms) {
    BuildDesign();
    LoadChoices();
    Remake();
    resize(1100, 680);
}

CalibrationDialog::~CalibrationDialog() = default;

void CalibrationDialog::done(int result) {
    SaveChoices();
    QDialog::done(result);
}

void CalibrationDialog::BuildDesign() {
    const CalibrationTexts& t = Texts(chinese_).calibration;
    const DeviceTexts& d = Texts(chinese_).device;
    setObjectName(QStringLiteral("CalibrationDialog"));
    setWindowTitle(Q(t.caption));
    auto combo = [this](const char* name) { return NamedCombo(this, name); };
    auto edit = [this](const char* name) { return NamedEdit(this, name); };
    Kind = combo("Kind");
    Kind->addItems({Q(d.lyingDrum), Q(d.standingVessel)});
    Diameter = edit("Diameter");
    StraightLabel = PlainLabel(this, Q(d.straightLength));
    Straight = edit("Straight");
    FirstHead = combo("FirstHead");
    SecondHead = combo("SecondHead");
    for (const char* kind : d.headKinds) {
        FirstHead->addItem(Q(kind));
        SecondHead->addItem(Q(kind));
    }
    Depth = edit("Depth");
    DishF = edit("DishF");
    KnuckleK = edit("KnuckleK");
    Unit = combo("Unit");
    FillLengthUnits(*Unit, Q(d.noUnit));
    auto* vessel = new QFormLayout;
    vessel->addRow(PlainLabel(this, Q(t.vessel)), Kind);
    vessel->addRow(PlainLabel(this, Q(d.diameter)), Diameter);
    vessel->addRow(StraightLabel, Straight);
    auto* heads = new QHBoxLayout;
    heads->addWidget(FirstHead);
    heads->addWidget(SecondHead);
    vessel->addRow(PlainLabel(this, Q(d.leftHead) + QStringLiteral(", ") + Q(d.rightHead)), heads);
    vessel->addRow(PlainLabel(this, Q(t.quantities[2])), Depth);
    auto* radii = new QHBoxLayout;
    radii->addWidget(DishF);
    radii->addWidget(KnuckleK);
    vessel->addRow(PlainLabel(this, QStringLiteral("f, k")), radii);
    vessel->addRow(PlainLabel(this, Q(d.unit)), Unit);

    File = PlainLabel(this, Q(t.noFile));
    File->setObjectName(QStringLiteral("File"));
    auto* file = new QHBoxLayout;
    file->addWidget(File, 1);
    OpenButton = AddButton(*file, this, "OpenButton", Q(t.open));
    vessel->addRow(PlainLabel(this, Q(t.file)), file);
    Increments = new QCheckBox(Q(t.increments), this);
    Increments->setObjectName(QStringLiteral("Increments"));
    Fit = new QCheckBox(Q(t.fit), this);
    Fit->setObjectName(QStringLiteral("Fit"));
    vessel->addRow(Increments);
    vessel->addRow(Fit);

    Status = AlarmLabel(this, "Status");
    FitSummary = PlainLabel(this);
    FitSummary->setObjectName(QStringLiteral("FitSummary"));
    FitSummary->setWordWrap(true);
    FitSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Pairs = new QTableWidget(this);
    Pairs->setObjectName(QStringLiteral("Pairs"));
    Pairs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Pairs->verticalHeader()->setVisible(false);
    CompactRows(*Pairs);
    Pairs->horizontalHeader()->setStretchLastSection(true);

    From = combo("From");
    From->addItems({Q(t.fromFit), Q(t.fromMeasured)});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PlainLabel(this, Q(t.from)));
    buttons->addWidget(From);
    DeviceTableButton = AddButton(*buttons, this, "DeviceTableButton", Q(t.deviceTable));
    buttons->addStretch(1);
    CloseButton = new QPushButton(Q(t.close), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(CloseButton);

    // The inputs as wide as they need, the pairs taking the rest.
    auto* inputs = new QWidget(this);
    inputs->setMaximumWidth(440);
    auto* left = new QVBoxLayout(inputs);
    left->setContentsMargins(0, 0, 0, 0);
    left->addLayout(vessel);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(Status);
    right->addWidget(FitSummary);
    right->addWidget(Pairs, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(inputs);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    auto remake = [this] {
        if (!loading_) Remake();
    };
    for (QLineEdit* e : {Diameter, Straight, Depth, DishF, KnuckleK})
        connect(e, &QLineEdit::textChanged, this, remake);
    for (QComboBox* c : {Kind, FirstHead, SecondHead, Unit, From})
        connect(c, &QComboBox::currentIndexChanged, this, remake);
    for (QCheckBox* c : {Increments, Fit}) connect(c, &QCheckBox::toggled, this, remake);
    connect(OpenButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { OpenClick(); }); });
    connect(DeviceTableButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { DeviceTableClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void CalibrationDialog::LoadChoices() {
    loading_ = true;
    const std::unique_ptr<QSettings> s = OpenUserSettings(boxes_, chinese_);
    auto index = [&](const char* name, QComboBox* box) {
        box->setCurrentIndex(
            std::clamp(s ? s->value(Key(name), 0).toInt() : 0, 0, box->count() - 1));
    };
    auto text = [&](const char* name, QLineEdit* edit) {
        edit->setText(SettingText(s.get(), Key(name)));
    };
    index("kind", Kind);
    text("diameter", Diameter);
    text("straight", Straight);
    index("first", FirstHead);
    index("second", SecondHead);
    text("depth", Depth);
    text("f", DishF);
    text("k", KnuckleK);
    index("unit", Unit);
    index("from", From);
    path_ = SettingText(s.get(), Key("file"));
    Increments->setChecked(s && s->value(Key("increments"), false).toBool());
    Fit->setChecked(s && s->value(Key("fit"), false).toBool());
    loading_ = false;
}

void CalibrationDialog::SaveChoices() const {
    const std::unique_ptr<QSettings> s = OpenUserSettings(boxes_, chinese_);
    if (!s) return;
    for (auto [name, box] :
         {std::pair{"kind", Kind}, std::pair{"first", FirstHead}, std::pair{"second", SecondHead},
          std::pair{"unit", Unit}, std::pair{"from", From}})
        s->setValue(Key(name), box->currentIndex());
    for (auto [name, edit] :
         {std::pair{"diameter", Diameter}, std::pair{"straight", Straight},
          std::pair{"depth", Depth}, std::pair{"f", DishF}, std::pair{"k", KnuckleK}})
        s->setValue(Key(name), edit->text());
    s->setValue(Key("file"), path_);
    s->setValue(Key("increments"), Increments->isChecked());
    s->setValue(Key("fit"), Fit->isChecked());
    s->sync();
}

void CalibrationDialog::OpenClick() {
    const CalibrationTexts& t = Texts(chinese_).calibration;
    const QString chosen = files_.OpenFileName(
        this, {Q(t.openCaption), QFileInfo(path_).absolutePath(), Q(t.openFilter)});
    if (chosen.isEmpty()) return;
    path_ = chosen;
    Remake();
}

geom::VesselDescription CalibrationDialog::Guess() const {
    const DeviceTexts& d = Texts(chinese_).device;
    auto number = [&](const QLineEdit* edit, const QString& field, double fallback) {
        if (edit->text().trimmed().isEmpty()) return fallback;
        try {
            return crosscheck::ExactDimension(
                calc::TextToExtended(edit->text().toStdString(), sep_));
        } catch (const ostrelix::Error& error) {
            throw ostrelix::Error(error.kind(),
                                  Q(d.notANumber).arg(field, Q(error.text())).toStdString());
        }
    };
    geom::VesselDescription v;
    v.kind = Kind->currentIndex() == 1 ? geom::VesselKind::Standing : geom::VesselKind::Drum;
    v.diameter = number(Diameter, Q(d.diameter), 0);
    v.straight = number(Straight, StraightLabel->text(), 0);
    const double depth = number(Depth, Q(d.depth), 0);
    const double f = number(DishF, QStringLiteral("f"), 0);
    const double k = number(KnuckleK, QStringLiteral("k"), 0);
    for (auto [head, box] : {std::pair{&v.first, FirstHead}, std::pair{&v.second, SecondHead}}) {
        head->kind = devicelists::KindAt(box->currentIndex());
        head->depth = depth;
        head->f = f;
        head->k = k;
    }
    return v;
}

void CalibrationDialog::Remake() {
    const CalibrationTexts& t = Texts(chinese_).calibration;
    const DeviceTexts& d = Texts(chinese_).device;
    StraightLabel->setText(Q(Kind->currentIndex() == 1 ? d.straightHeight : d.straightLength));
    measured_.reset();
    fit_.reset();
    Status->clear();
    FitSummary->clear();
    Pairs->setRowCount(0);
    DeviceTableButton->setEnabled(false);
    File->setText(path_.isEmpty() ? Q(t.noFile) : QFileInfo(path_).fileName());
    if (path_.isEmpty()) return;

    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        Status->setText(Q(t.cannotRead).arg(path_));
        return;
    }
    const QByteArray bytes = file.readAll();
    calibration::ReadOptions options;
    options.increments = Increments->isChecked();
    options.unit = static_cast<geom::Unit>(
        std::clamp(Unit->currentIndex(), 0, static_cast<int>(geom::kLengthUnits.size()) - 1));
    auto read =
        calibration::ReadMeasured(std::string_view(bytes.constData(), bytes.size()), options);
    if (const auto* refusal = std::get_if<calibration::Refusal>(&read)) {
        Status->setText(RefusalText(*refusal));
        return;
    }
    measured_ = std::get<calibration::Measured>(std::move(read));

    // The vessel beside the pairs: the fields' own, or fitted to the pairs.
    std::unique_ptr<geom::Vessel> vessel;
    double zero = 0;
    try {
        geom::VesselDescription guess = Guess();
        if (Fit->isChecked()) {
            auto found = calibration::FitVessel(measured_->pairs, guess);
            if (const auto* refusal = std::get_if<calibration::Refusal>(&found)) {
                Status->setText(RefusalText(*refusal));
            } else {
                fit_ = std::get<calibration::Fit>(std::move(found));
                guess = fit_->vessel;
                zero = fit_->zeroOffset;
            }
        }
        geom::Built built = geom::Build(guess);
        if (auto* made = std::get_if<std::unique_ptr<geom::Vessel>>(&built)) {
            vessel = std::move(*made);
        }
    } catch (const ostrelix::Error& error) {
        Status->setText(Q(error.text()));
    }
    ShowPairs(calibration::CheckPairs(measured_->pairs, vessel.get(), zero));
    ShowFit();
    const bool fromFit = From->currentIndex() == 0;
    DeviceTableButton->setEnabled(fromFit ? fit_.has_value()
                                          : std::holds_alternative<std::unique_ptr<geom::Vessel>>(
                                                calibration::MeasuredVessel(measured_->pairs)));
}

QString CalibrationDialog::RefusalText(const calibration::Refusal& refusal) const {
    const char* pattern =
        Texts(chinese_).calibration.refusals[static_cast<std::size_t>(refusal.problem)];
    if (!pattern) return Q(refusal.message);
    // The starting vessel's reason in the interface's own words.
    if (refusal.problem == calibration::Problem::StartNoVessel) {
        const geom::Built built = geom::Build(Guess());
        if (const auto* none = std::get_if<geom::NoVessel>(&built)) {
            calibration::Refusal worded = refusal;
            worded.text = NoVesselText(*none, chinese_).toStdString();
            return Q(calibration::Worded(pattern, worded));
        }
    }
    return Q(calibration::Worded(pattern, refusal));
}

void CalibrationDialog::ShowPairs(const calibration::CheckedPairs& checked) {
    const CalibrationTexts& t = Texts(chinese_).calibration;
    const char* unit = geom::UnitSymbol(static_cast<geom::Unit>(Unit->currentIndex()));
    QStringList header;
    for (const char* column : t.columns) header << Q(column);
    if (*unit != '\0') {
        header[1] += QStringLiteral(" (") + Q(unit) + u')';
        for (int c : {2, 3}) header[c] += QStringLiteral(" (") + Q(unit) + QStringLiteral("³)");
    }
    Pairs->setColumnCount(static_cast<int>(header.size()));
    Pairs->setHorizontalHeaderLabels(header);
    const auto& pairs = measured_->pairs;
    Pairs->setRowCount(static_cast<int>(pairs.size()));
    for (int r = 0; r < static_cast<int>(pairs.size()); ++r) {
        QStringList flags;
        for (calibration::Flag flag : checked.flags[r]) flags << Q(t.flags[static_cast<int>(flag)]);
        const QStringList cells{
            QString::number(pairs[r].row), ShownQuantity(pairs[r].level, sep_),
            ShownQuantity(pairs[r].volume, sep_),
            checked.residuals.empty() ? QString() : ShownQuantity(checked.residuals[r], sep_),
            flags.join(QStringLiteral(", "))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(c == 4 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            // What must be looked at stands out.
            if (!flags.isEmpty()) item->setForeground(QColor(190, 0, 0));
            Pairs->setItem(r, c, item);
        }
    }
    Pairs->resizeColumnsToContents();
}

void CalibrationDialog::ShowFit() {
    if (!fit_) return;
    const CalibrationTexts& t = Texts(chinese_).calibration;
    const char* unit = geom::UnitSymbol(static_cast<geom::Unit>(Unit->currentIndex()));
    auto length = [&](double value) {
        const QString text = ShownQuantity(value, sep_);
        return *unit != '\0' ? text + u' ' + Q(unit) : text;
    };
    QStringList lines;
    for (const calibration::Estimate& e : fit_->estimates) {
        lines << Q(t.estimate)
                     .arg(Q(t.quantities[static_cast<int>(e.quantity)]), length(e.value),
                          length(e.standardError));
    }
    const QString volume = ShownQuantity(fit_->residualStandardDeviation, sep_) +
                           (*unit != '\0' ? u' ' + Q(unit) + QStringLiteral("³") : QString());
    lines << Q(t.residualSd).arg(volume);
    FitSummary->setText(lines.join(u'\n'));
}

void CalibrationDialog::DeviceTableClick() {
    if (!measured_) return;
    const CalibrationTexts& t = Texts(chinese_).calibration;
    DeviceDialogStart start;
    start.chinese = chinese_;
    start.decimalSeparator = sep_;
    if (From->currentIndex() == 0) {
        if (!fit_) return;
        geom::Built built = geom::Build(fit_->vessel);
        auto* made = std::get_if<std::unique_ptr<geom::Vessel>>(&built);
        if (!made) return;
        start.given = std::move(*made);
        start.givenName = Q(t.fittedName);
    } else {
        auto pairs = calibration::MeasuredVessel(measured_->pairs);
        auto* made = std::get_if<std::unique_ptr<geom::Vessel>>(&pairs);
        if (!made) return;
        start.given = std::move(*made);
        start.givenName = Q(t.measuredName);
    }
    DeviceTableDialog dialog(start, boxes_, files_, forms_, this);
    ShowOrRun(dialog, deviceRunner);
}

}  // namespace ui
