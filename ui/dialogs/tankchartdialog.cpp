// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/tankchartdialog.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "base/error.h"
#include "calc/text.h"
#include "crosscheck/boxvessel.h"
#include "tableout/tankchart.h"
#include "ui/common/bytetext.h"
#include "ui/common/dialogparts.h"
#include "ui/common/digitschoice.h"
#include "ui/common/errorbox.h"
#include "ui/common/exportfile.h"
#include "ui/common/filedialogs.h"
#include "ui/common/plaintext.h"
#include "ui/common/texts.h"
#include "ui/common/usersettings.h"
#include "ui/report/report.h"
#include "ui/report/reportform.h"
#include "ui/report/tankchartpdf.h"

namespace ui {

// The rows as the view asks for them: a chart of any length is shown without a widget per
// cell.
class TankChartModel : public QAbstractTableModel {
  public:
    TankChartModel(QObject* parent, std::string decimalSeparator)
        : QAbstractTableModel(parent), sep_(std::move(decimalSeparator)) {}

    void Show(const geom::TankChart* chart, const tableout::ChartWords& words) {
        beginResetModel();
        chart_ = chart;
        header_.clear();
        if (chart) {
            for (const std::string& name : tableout::ChartHeader(*chart, words)) header_ << Q(name);
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !chart_ ? 0 : static_cast<int>(chart_->rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(header_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!chart_ || !index.isValid()) return {};
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        const auto cells = tableout::ChartCells(*chart_, chart_->rows[index.row()], sep_,
                                                ostrelix::num::Digits::Shown);
        return index.column() < static_cast<int>(cells.size()) ? Q(cells[index.column()])
                                                               : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        return section < header_.size() ? header_[section] : QString();
    }

  private:
    std::string sep_;
    const geom::TankChart* chart_ = nullptr;
    QStringList header_;
};

namespace {

QString Key(const char* name) { return QStringLiteral("TankChart/") + Q(name); }

// The volume units the list offers after the length unit cubed, and the mass units.
std::vector<geom::ContentUnit> Units(bool mass) {
    std::vector<geom::ContentUnit> units;
    for (const geom::ContentUnitFacts& row : geom::kContentUnits) {
        if (row.unit != geom::ContentUnit::Percent && row.mass == mass) units.push_back(row.unit);
    }
    return units;
}

// A step to start from in each length unit: a centimetre, or an eighth of an inch.
const char* FirstStep(geom::Unit unit) {
    switch (unit) {
        case geom::Unit::Millimetre:
            return "10";
        case geom::Unit::Centimetre:
            return "1";
        case geom::Unit::Metre:
            return "0.01";
        case geom::Unit::Inch:
            return "1/8";
        case geom::Unit::Foot:
            return "0.1";
        case geom::Unit::None:
            break;
    }
    return "1";
}

}  // namespace

TankChartDialog::TankChartDialog(const TankChartStart& start, MessageBoxes& boxes,
                                 FileDialogs& files, QWidget* parent)
    : QDialog(parent),
      start_(start),
      boxes_(boxes),
      files_(files),
      model_(new TankChartModel(this, start.decimalSeparator)) {
    BuildDesign();
    LoadChoices();
    Remake();
    resize(760, 640);
}

TankChartDialog::~TankChartDialog() = default;

void TankChartDialog::done(int result) {
    SaveChoices();
    QDialog::done(result);
}

void TankChartDialog::BuildDesign() {
    const TankChartTexts& t = Texts(start_.chinese).tankChart;
    setObjectName(QStringLiteral("TankChartDialog"));
    setWindowTitle(Q(t.caption) + QStringLiteral(" – ") + start_.vesselName);
    auto* form = new QFormLayout;
    auto combo = [this](const char* name) { return NamedCombo(this, name); };
    auto edit = [this](const char* name) { return NamedEdit(this, name); };
    Unit = combo("Unit");
    FillLengthUnits(*Unit, Q(Texts(start_.chinese).device.noUnit));
    Step = edit("Step");
    Step->setPlaceholderText(Q(t.stepHint));
    Inverse = new QCheckBox(Q(t.inverse), this);
    Inverse->setObjectName(QStringLiteral("Inverse"));
    VolumeStep = edit("VolumeStep");
    VolumeUnit = combo("VolumeUnit");
    VolumeUnit->addItem(Q(t.cubed));
    for (geom::ContentUnit unit : Units(false)) VolumeUnit->addItem(Q(geom::Facts(unit).symbol));
    Density = edit("Density");
    MassUnit = combo("MassUnit");
    for (geom::ContentUnit unit : Units(true)) MassUnit->addItem(Q(geom::Facts(unit).symbol));
    form->addRow(PlainLabel(this, Q(t.unit)), Unit);
    form->addRow(PlainLabel(this, Q(t.step)), Step);
    form->addRow(Inverse);
    form->addRow(PlainLabel(this, Q(t.volumeStep)), VolumeStep);
    form->addRow(PlainLabel(this, Q(t.volumeUnit)), VolumeUnit);
    form->addRow(PlainLabel(this, Q(t.density)), Density);
    form->addRow(PlainLabel(this, Q(t.massUnit)), MassUnit);

    Status = AlarmLabel(this, "Status");
    Summary = PlainLabel(this);
    Summary->setObjectName(QStringLiteral("Summary"));
    Rows = new QTableView(this);
    Rows->setObjectName(QStringLiteral("Rows"));
    Rows->setModel(model_);
    CompactRows(*Rows);
    Rows->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* text) {
        return AddButton(*buttons, this, name, Q(text));
    };
    CopyButton = button("CopyButton", t.copy);
    ExportCsvButton = button("ExportCsvButton", t.exportCsv);
    ExportPdfButton = button("ExportPdfButton", t.exportPdf);
    Digits = new DigitsChoice(boxes_, start_.chinese, this);
    buttons->addWidget(Digits);
    buttons->addStretch(1);
    CloseButton = button("CloseButton", t.close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Status);
    layout->addWidget(Summary);
    layout->addWidget(Rows, 1);
    layout->addLayout(buttons);

    auto remake = [this] {
        if (!loading_) Remake();
    };
    for (QLineEdit* e : {Step, VolumeStep, Density})
        connect(e, &QLineEdit::textChanged, this, remake);
    for (QComboBox* c : {Unit, VolumeUnit, MassUnit})
        connect(c, &QComboBox::currentIndexChanged, this, remake);
    connect(Inverse, &QCheckBox::toggled, this, remake);
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { CopyClick(); }); });
    connect(ExportCsvButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { ExportCsvClick(); }); });
    connect(ExportPdfButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { ExportPdfClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TankChartDialog::LoadChoices() {
    loading_ = true;
    const std::unique_ptr<QSettings> settings = OpenUserSettings(boxes_, start_.chinese);
    auto number = [&](const char* name, int fallback) {
        return settings ? settings->value(Key(name), fallback).toInt() : fallback;
    };
    const int unit = start_.unit ? static_cast<int>(*start_.unit) : number("unit", 0);
    Unit->setCurrentIndex(std::clamp(unit, 0, Unit->count() - 1));
    Unit->setEnabled(!start_.unit);
    const QString step = SettingText(settings.get(), Key("step"));
    Step->setText(step.isEmpty() ? Q(FirstStep(static_cast<geom::Unit>(Unit->currentIndex())))
                                 : step);
    Inverse->setChecked(settings && settings->value(Key("inverse"), false).toBool());
    VolumeStep->setText(SettingText(settings.get(), Key("volumeStep")));
    VolumeUnit->setCurrentIndex(std::clamp(number("volumeUnit", 0), 0, VolumeUnit->count() - 1));
    Density->setText(SettingText(settings.get(), Key("density")));
    MassUnit->setCurrentIndex(std::clamp(number("massUnit", 0), 0, MassUnit->count() - 1));
    loading_ = false;
}

void TankChartDialog::SaveChoices() const {
    const std::unique_ptr<QSettings> settings = OpenUserSettings(boxes_, start_.chinese);
    if (!settings) return;
    if (!start_.unit) settings->setValue(Key("unit"), Unit->currentIndex());
    settings->setValue(Key("step"), Step->text());
    settings->setValue(Key("inverse"), Inverse->isChecked());
    settings->setValue(Key("volumeStep"), VolumeStep->text());
    settings->setValue(Key("volumeUnit"), VolumeUnit->currentIndex());
    settings->setValue(Key("density"), Density->text());
    settings->setValue(Key("massUnit"), MassUnit->currentIndex());
    settings->sync();
}

std::optional<geom::ChartOptions> TankChartDialog::Options(QString& why) const {
    const TankChartTexts& t = Texts(start_.chinese).tankChart;
    geom::ChartOptions options;
    options.unit = static_cast<geom::Unit>(
        std::clamp(Unit->currentIndex(), 0, static_cast<int>(geom::kLengthUnits.size()) - 1));
    options.inverse = Inverse->isChecked();
    const auto volumes = Units(false);
    options.volumeUnit = VolumeUnit->currentIndex() <= 0
                             ? geom::ContentUnit::Percent
                             : volumes[static_cast<std::size_t>(VolumeUnit->currentIndex() - 1)];
    const auto masses = Units(true);
    options.massUnit = masses[static_cast<std::size_t>(std::max(0, MassUnit->currentIndex()))];
    const auto step = geom::ParseStep((options.inverse ? VolumeStep : Step)->text().toStdString(),
                                      start_.decimalSeparator);
    if (!step) {
        why = Q(t.stepNotPositive);
        return std::nullopt;
    }
    options.step = *step;
    if (!Density->text().trimmed().isEmpty()) {
        try {
            options.density = crosscheck::ExactDimension(
                calc::TextToExtended(Density->text().toStdString(), start_.decimalSeparator));
        } catch (const ostrelix::Error& error) {
            why = Q(Texts(start_.chinese).device.notANumber).arg(Q(t.density), Q(error.text()));
            return std::nullopt;
        }
    }
    return options;
}

QString TankChartDialog::RefusalText(const geom::ChartRefusal& refusal) const {
    const TankChartTexts& t = Texts(start_.chinese).tankChart;
    switch (refusal.problem) {
        case geom::ChartProblem::StepNotPositive:
            return Q(t.stepNotPositive);
        case geom::ChartProblem::TooManyRows:
            return Q(t.tooManyRows).arg(refusal.rows).arg(geom::kMaxChartRows);
        case geom::ChartProblem::NeedsUnit:
            return Q(t.needsUnit);
        case geom::ChartProblem::DensityNotPositive:
            return Q(t.densityNotPositive);
    }
    return Q(refusal.message);
}

void TankChartDialog::Remake() {
    const TankChartTexts& t = Texts(start_.chinese).tankChart;
    Step->setEnabled(!Inverse->isChecked());
    VolumeStep->setEnabled(Inverse->isChecked());
    MassUnit->setEnabled(!Density->text().trimmed().isEmpty());
    model_->Show(nullptr, {});
    chart_.reset();
    QString why;
    if (start_.vessel) {
        if (const auto options = Options(why)) {
            auto made = geom::MakeTankChart(*start_.vessel, *options);
            if (auto* refusal = std::get_if<geom::ChartRefusal>(&made)) {
                why = RefusalText(*refusal);
            } else {
                chart_ = std::move(std::get<geom::TankChart>(made));
            }
        }
    }
    Status->setText(why);
    Status->setVisible(!why.isEmpty());
    for (QPushButton* b : {CopyButton, ExportCsvButton, ExportPdfButton})
        b->setEnabled(bool(chart_));
    if (!chart_) {
        Summary->clear();
        return;
    }
    const std::string& sep = start_.decimalSeparator;
    auto with = [](const QString& number, const std::string& unit) {
        return unit.empty() ? number : number + u' ' + Q(unit);
    };
    Summary->setText(Q(t.summary).arg(
        with(ShownQuantity(chart_->height, sep), tableout::ChartLengthSymbol(chart_->options)),
        with(ShownQuantity(chart_->total, sep), tableout::ChartVolumeSymbol(chart_->options)),
        QString::number(chart_->rows.size())));
    model_->Show(&*chart_, {t.level, t.volume, t.mass});
}

void TankChartDialog::CopyClick() {
    if (!chart_) return;
    const TankChartTexts& t = Texts(start_.chinese).tankChart;
    QGuiApplication::clipboard()->setText(Q(tableout::ChartTsv(
        *chart_, {t.level, t.volume, t.mass}, start_.decimalSeparator, Digits->Value())));
}

void TankChartDialog::ExportCsvClick() {
    if (!chart_) return;
    const TankChartTexts& t = Texts(start_.chinese).tankChart;
    const QString path = AskExportFile(
        files_, this, boxes_, start_.chinese,
        {Q(t.exportCsvCaption), Q(Texts(start_.chinese).csvFilter), QStringLiteral("csv"),
         LoadReportHeader(QDate::currentDate(), boxes_, start_.chinese).tagNumber,
         start_.vesselName + u' ' + Q(t.fileSubject)});
    if (path.isEmpty()) return;
    WriteExportFile(path, tableout::ChartCsv(*chart_, {t.level, t.volume, t.mass},
                                             start_.decimalSeparator, Digits->Value()));
}

void TankChartDialog::ExportPdfClick() {
    if (!chart_) return;
    const TankChartTexts& t = Texts(start_.chinese).tankChart;
    const ReportHeader header = LoadReportHeader(QDate::currentDate(), boxes_, start_.chinese);
    const QString path = AskExportFile(
        files_, this, boxes_, start_.chinese,
        {Q(t.exportPdfCaption), Q(Texts(start_.chinese).pdfFilter), QStringLiteral("pdf"),
         header.tagNumber, start_.vesselName + u' ' + Q(t.fileSubject)});
    if (path.isEmpty()) return;
    const QString vessel = header.vessel.isEmpty()
                               ? start_.vesselName
                               : header.vessel + QStringLiteral(" (") + start_.vesselName + u')';
    WriteTankChartPdf(path,
                      MakeTankChartPages(*chart_, header.tagNumber, vessel, start_.chinese,
                                         start_.decimalSeparator, QDate::currentDate()),
                      ReportPageSize(PaperLocale()));
}

}  // namespace ui
