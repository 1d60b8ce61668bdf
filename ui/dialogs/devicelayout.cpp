// SPDX-License-Identifier: GPL-3.0-or-later
// The device dialog's widgets and their places: the vessel's inputs and picture, the
// table's choices, the results (figures, rows, chart, look-ups) and the buttons, and the
// connections that make the table again on every change.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "geom/units.h"
#include "ui/chart/devicechart.h"
#include "ui/chart/vesselpicture.h"
#include "ui/common/bytetext.h"
#include "ui/common/dialogparts.h"
#include "ui/common/digitschoice.h"
#include "ui/common/errorbox.h"
#include "ui/common/plaintext.h"
#include "ui/common/texts.h"
#include "ui/dialogs/devicedialog.h"
#include "ui/dialogs/transmitterpart.h"

namespace ui {

void DeviceTableDialog::BuildDesign() {
    const DeviceTexts& texts = Texts(start_.chinese).device;
    setObjectName(QStringLiteral("DeviceTableDialog"));
    setWindowTitle(Q(texts.caption));
    const TransmitterTexts& transmitter = Texts(start_.chinese).transmitter;
    // The vessel and its table on one page, the transmitter's set-up on the other.
    Inputs = new QTabWidget(this);
    Inputs->setObjectName(QStringLiteral("Inputs"));
    auto* vesselPage = new QWidget(Inputs);
    auto* left = new QVBoxLayout(vesselPage);
    left->addWidget(BuildVesselInputs(texts), 1);
    left->addWidget(BuildTableChoices(texts));
    Inputs->addTab(vesselPage, Q(transmitter.vesselTab));
    auto* transmitterPage = new QScrollArea(Inputs);
    transmitterPage->setWidgetResizable(true);
    transmitterPage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    transmitterPage->setFrameShape(QFrame::NoFrame);
    Transmitter = new TransmitterPart(start_.chinese, transmitterPage);
    Transmitter->setObjectName(QStringLiteral("Transmitter"));
    transmitterPage->setWidget(Transmitter);
    Inputs->addTab(transmitterPage, Q(transmitter.tab));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Inputs);
    layout->addLayout(BuildResults(texts), 1);
    ConnectChanges();
}

// The vessel: where it comes from, its dimensions and its picture.
QGroupBox* DeviceTableDialog::BuildVesselInputs(const DeviceTexts& texts) {
    auto* vesselBox = new QGroupBox(Q(texts.vessel), this);
    auto* vesselLayout = new QGridLayout(vesselBox);
    Source = new QComboBox(vesselBox);
    Source->setObjectName(QStringLiteral("Source"));
    Source->addItem(
        start_.given
            ? start_.givenName
            : Q(texts.fromBoxes).arg(start_.shape >= 1 ? start_.shapeName : QStringLiteral("–")));
    Source->addItem(Q(texts.lyingDrum));
    Source->addItem(Q(texts.standingVessel));
    vesselLayout->addWidget(Source, 0, 0, 1, 3);

    auto label = [&](const char* name, const QString& text) {
        auto* l = PlainLabel(vesselBox, text);
        l->setObjectName(Q(name));
        return l;
    };
    auto edit = [&](const char* name) { return NamedEdit(vesselBox, name); };
    auto heads = [&](const char* name) {
        QComboBox* c = NamedCombo(vesselBox, name);
        for (const char* kind : texts.headKinds) c->addItem(Q(kind));
        return c;
    };
    DiameterLabel = label("DiameterLabel", Q(texts.diameter));
    Diameter = edit("Diameter");
    StraightLabel = label("StraightLabel", Q(texts.straightLength));
    Straight = edit("Straight");
    FirstHeadLabel = label("FirstHeadLabel", Q(texts.leftHead));
    FirstHead = heads("FirstHead");
    FirstDepth = edit("FirstDepth");
    SecondHeadLabel = label("SecondHeadLabel", Q(texts.rightHead));
    SecondHead = heads("SecondHead");
    SecondDepth = edit("SecondDepth");
    DishLabel = label("DishLabel", Q(texts.dishRadius));
    DishF = edit("DishF");
    KnuckleLabel = label("KnuckleLabel", Q(texts.knuckleRadius));
    KnuckleK = edit("KnuckleK");
    SecondDishLabel = label("SecondDishLabel", Q(texts.dishRadius));
    SecondDishF = edit("SecondDishF");
    SecondKnuckleLabel = label("SecondKnuckleLabel", Q(texts.knuckleRadius));
    SecondKnuckleK = edit("SecondKnuckleK");
    ConcaveBottom = new QCheckBox(Q(texts.concave), vesselBox);
    ConcaveBottom->setObjectName(QStringLiteral("ConcaveBottom"));
    for (QLineEdit* depth : {FirstDepth, SecondDepth}) {
        depth->setPlaceholderText(Q(texts.depth));
        // Wide enough for its hint.
        depth->setMinimumWidth(depth->fontMetrics().horizontalAdvance(Q(texts.depth)) + 24);
    }
    PlaceVesselFields(*vesselLayout);
    Picture = new VesselPicture(vesselBox);
    Picture->setObjectName(QStringLiteral("Picture"));
    vesselLayout->addWidget(Picture, 10, 0, 1, 3);
    vesselLayout->setRowStretch(10, 1);

    return vesselBox;
}

// The vessel's fields in the grid below the source: a row each, a head's depth beside its
// kind.
void DeviceTableDialog::PlaceVesselFields(QGridLayout& grid) {
    grid.addWidget(DiameterLabel, 1, 0);
    grid.addWidget(Diameter, 1, 1, 1, 2);
    grid.addWidget(StraightLabel, 2, 0);
    grid.addWidget(Straight, 2, 1, 1, 2);
    grid.addWidget(FirstHeadLabel, 3, 0);
    grid.addWidget(FirstHead, 3, 1);
    grid.addWidget(FirstDepth, 3, 2);
    grid.addWidget(SecondHeadLabel, 4, 0);
    grid.addWidget(SecondHead, 4, 1);
    grid.addWidget(SecondDepth, 4, 2);
    grid.addWidget(DishLabel, 5, 0);
    grid.addWidget(DishF, 5, 1, 1, 2);
    grid.addWidget(KnuckleLabel, 6, 0);
    grid.addWidget(KnuckleK, 6, 1, 1, 2);
    grid.addWidget(SecondDishLabel, 7, 0);
    grid.addWidget(SecondDishF, 7, 1, 1, 2);
    grid.addWidget(SecondKnuckleLabel, 8, 0);
    grid.addWidget(SecondKnuckleK, 8, 1, 1, 2);
    grid.addWidget(ConcaveBottom, 9, 0, 1, 3);
}

// The table's choices.
QGroupBox* DeviceTableDialog::BuildTableChoices(const DeviceTexts& texts) {
    auto* tableBox = new QGroupBox(Q(texts.table), this);
    auto* tableLayout = new QFormLayout(tableBox);
    Points = new QSpinBox(tableBox);
    Points->setObjectName(QStringLiteral("Points"));
    // More than a transmitter holds can be typed, and is then refused in words: a spin box
    // that stopped at the limit would turn 33 into 3.
    Points->setRange(geom::kMinTablePoints, 999);
    Points->setValue(geom::kDefaultTablePoints);
    Spacing = new QComboBox(tableBox);
    Spacing->setObjectName(QStringLiteral("Spacing"));
    Spacing->addItems({Q(texts.spacingEqual), Q(texts.spacingBends), Q(texts.spacingList)});
    Levels = new QLineEdit(tableBox);
    Levels->setObjectName(QStringLiteral("Levels"));
    Levels->setPlaceholderText(Q(texts.levelsHint));
    SpanLow = new QLineEdit(tableBox);
    SpanLow->setObjectName(QStringLiteral("SpanLow"));
    SpanLow->setPlaceholderText(Q(texts.vesselBottom));
    SpanHigh = new QLineEdit(tableBox);
    SpanHigh->setObjectName(QStringLiteral("SpanHigh"));
    SpanHigh->setPlaceholderText(Q(texts.vesselTop));
    Basis = new QComboBox(tableBox);
    Basis->setObjectName(QStringLiteral("Basis"));
    Basis->addItems({Q(texts.basisSpan), Q(texts.basisVessel)});
    Unit = new QComboBox(tableBox);
    Unit->setObjectName(QStringLiteral("Unit"));
    FillLengthUnits(*Unit, Q(texts.noUnit));
    tableLayout->addRow(PlainLabel(tableBox, Q(texts.points)), Points);
    tableLayout->addRow(PlainLabel(tableBox, Q(texts.spacing)), Spacing);
    tableLayout->addRow(PlainLabel(tableBox, Q(texts.levels)), Levels);
    tableLayout->addRow(PlainLabel(tableBox, Q(texts.spanLow)), SpanLow);
    tableLayout->addRow(PlainLabel(tableBox, Q(texts.spanHigh)), SpanHigh);
    tableLayout->addRow(PlainLabel(tableBox, Q(texts.volumeBasis)), Basis);
    tableLayout->addRow(PlainLabel(tableBox, Q(texts.unit)), Unit);

    return tableBox;
}

// What the table is: its figures, its rows, its chart, the two look-ups and the buttons.
QVBoxLayout* DeviceTableDialog::BuildResults(const DeviceTexts& texts) {
    auto* right = new QVBoxLayout;
    auto resultLabel = [&](const char* name) {
        auto* l = PlainLabel(this);
        l->setObjectName(Q(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        right->addWidget(l);
        return l;
    };
    auto alarmLabel = [&](const char* name) {
        QLabel* l = AlarmLabel(this, name);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        right->addWidget(l);
        return l;
    };
    Status = alarmLabel("Status");
    Needed = resultLabel("Needed");
    Needed->setWordWrap(true);
    TotalVolume = resultLabel("TotalVolume");
    WorstError = resultLabel("WorstError");
    Equal21Error = resultLabel("Equal21Error");
    SetUpFigures = resultLabel("SetUpFigures");
    SetUpFigures->setWordWrap(true);
    SetUpWarnings = alarmLabel("SetUpWarnings");
    auto* rowsAndChart = new QHBoxLayout;
    Rows = new QTableWidget(this);
    Rows->setObjectName(QStringLiteral("Rows"));
    Rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rows->verticalHeader()->setVisible(false);
    CompactRows(*Rows);
    Rows->setMinimumWidth(420);
    Chart = new DeviceChartView(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    // The rows take their width before the chart grows.
    rowsAndChart->addWidget(Rows, 3);
    rowsAndChart->addWidget(Chart, 1);
    right->addLayout(rowsAndChart, 1);

    right->addLayout(BuildLookups(texts));
    right->addLayout(BuildButtons(texts));
    return right;
}

// The two look-ups: the level at a volume %, the volume at a level.
QGridLayout* DeviceTableDialog::BuildLookups(const DeviceTexts& texts) {
    auto* lookups = new QGridLayout;
    PercentIn = new QLineEdit(this);
    PercentIn->setObjectName(QStringLiteral("PercentIn"));
    LevelOut = PlainLabel(this);
    LevelOut->setObjectName(QStringLiteral("LevelOut"));
    LevelIn = new QLineEdit(this);
    LevelIn->setObjectName(QStringLiteral("LevelIn"));
    VolumeOut = PlainLabel(this);
    VolumeOut->setObjectName(QStringLiteral("VolumeOut"));
    lookups->addWidget(PlainLabel(this, Q(texts.levelAtPercent)), 0, 0);
    lookups->addWidget(PercentIn, 0, 1);
    lookups->addWidget(LevelOut, 0, 2);
    lookups->addWidget(PlainLabel(this, Q(texts.volumeAtLevel)), 1, 0);
    lookups->addWidget(LevelIn, 1, 1);
    lookups->addWidget(VolumeOut, 1, 2);
    lookups->setColumnStretch(2, 1);
    return lookups;
}

// Copy, the exports with the digits they write, and Close.
QHBoxLayout* DeviceTableDialog::BuildButtons(const DeviceTexts& texts) {
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* text) {
        return AddButton(*buttons, this, name, Q(text));
    };
    CopyButton = button("CopyButton", texts.copy);
    ExportCsvButton = button("ExportCsvButton", texts.exportCsv);
    ExportReportButton = button("ExportReportButton", texts.exportReport);
    TankChartButton = button("TankChartButton", Texts(start_.chinese).tankChart.button);
    Digits = new DigitsChoice(boxes_, start_.chinese, this);
    buttons->addWidget(Digits);
    buttons->addStretch(1);
    CloseButton = button("CloseButton", texts.close);
    return buttons;
}

// Every change of a choice makes the table again.
void DeviceTableDialog::ConnectChanges() {
    auto remake = [this] {
        if (!loading_) Remake();
    };
    connect(Source, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading_) {
            SourceChanged();
            Remake();
        }
    });
    for (QLineEdit* e : {Diameter, Straight, FirstDepth, SecondDepth, DishF, KnuckleK, SecondDishF,
                         SecondKnuckleK, Levels, SpanLow, SpanHigh})
        connect(e, &QLineEdit::textChanged, this, remake);
    connect(ConcaveBottom, &QCheckBox::toggled, this, remake);
    for (QComboBox* c : {FirstHead, SecondHead, Spacing, Basis, Unit})
        connect(c, &QComboBox::currentIndexChanged, this, remake);
    connect(Transmitter, &TransmitterPart::Changed, this, remake);
    connect(Points, &QSpinBox::valueChanged, this, [this](int points) {
        if (!loading_) PointsChanged(points);
    });
    for (QLineEdit* e : {PercentIn, LevelIn})
        connect(e, &QLineEdit::textChanged, this, [this] { ShowLookups(); });
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { CopyClick(); }); });
    connect(ExportCsvButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { ExportCsvClick(); }); });
    connect(ExportReportButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { ExportReportClick(); }); });
    connect(TankChartButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { TankChartClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace ui
