// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/checkdialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "calc/catalogue.h"
#include "calc/setpoints.h"
#include "crosscheck/comparison.h"
#include "crosscheck/crosscheck.h"
#include "tableout/tableout.h"
#include "ui/chart/comparisonchart.h"
#include "ui/common/bytetext.h"
#include "ui/common/devicedisplay.h"
#include "ui/common/digitschoice.h"
#include "ui/common/errorbox.h"
#include "ui/common/exportfile.h"
#include "ui/common/filedialogs.h"
#include "ui/common/plaintext.h"
#include "ui/common/texts.h"
#include "ui/report/reportform.h"

namespace ui {

namespace {

// Numbers inside sentences are written with "." whatever the locale, like the check's own
// sentences: a comma would read as a list.
QString Fixed2(double value) { return FixedText(value, 2, "."); }

// A difference in the table's cells carries its sign, unless it rounds to nothing.
QString SignedCell(double value, const std::string& decimalSeparator) {
    const QString text =
        Q(ostrelix::num::PercentDifference(value, ostrelix::num::Digits::Shown, decimalSeparator));
    const bool zero = text.count(u'0') + 1 == text.size();
    return value > 0 && !zero ? u'+' + text : text;
}

const geom::Vessel* VesselIn(const geom::Built& built) {
    const auto* vessel = std::get_if<std::unique_ptr<geom::Vessel>>(&built);
    return vessel ? vessel->get() : nullptr;
}

QString BottomName(const CheckTexts& texts, int shape) {
    switch (shape) {
        case 3:
        case 6:
            return Q(texts.bottoms[0]);
        case 4:
            return Q(texts.bottoms[1]);
        case 5:
            return Q(texts.bottoms[2]);
        default:
            return Q(texts.bottoms[3]);
    }
}

QString VerdictSentence(const CheckTexts& texts, const geom::Comparison& c) {
    const char* chinese = c.verdict == geom::Verdict::Agrees  ? texts.agrees
                          : c.verdict == geom::Verdict::Minor ? texts.minor
                                                              : texts.differs;
    if (!chinese) return Q(geom::VerdictText(c.verdict, c.largest));
    const QString text = Q(chinese);
    return text.contains(QStringLiteral("%1")) ? text.arg(Fixed2(c.largest)) : text;
}

QString ReadingSentence(const CheckTexts& texts, const crosscheck::ReadingNote& note) {
    if (!texts.levelsFall) return Q(crosscheck::ReadingNoteText(note));
    using crosscheck::Culprit;
    const QString why = note.culprit == Culprit::Height1Negative   ? Q(texts.height1Negative)
                        : note.culprit == Culprit::Height2Negative ? Q(texts.height2Negative)
                                                                   : Q(texts.height2AboveHeight1);
    switch (note.kind) {
        case crosscheck::ReadingNoteKind::BottomNeverMet:
            return Q(texts.bottomNeverMet)
                .arg(why, BottomName(texts, note.shape), InSentence(note.firstPercent));
        case crosscheck::ReadingNoteKind::StraightNeverMet:
            return Q(texts.straightNeverMet)
                .arg(why, BottomName(texts, note.shape), InSentence(note.lastPercent));
        case crosscheck::ReadingNoteKind::LevelsFall:
            return Q(texts.levelsFall);
    }
    return {};
}

// The notes in the interface's language: the table's own, then those of its reading.
QStringList NoteSentences(const CheckTexts& texts, const crosscheck::TableCheck& check) {
    QStringList sentences;
    for (const geom::Note& note : check.notes) {
        switch (note.kind) {
            case geom::NoteKind::NotRising:
                sentences << (texts.notRising
                                  ? Q(texts.notRising)
                                        .arg(QString::number(note.point), InSentence(note.value),
                                             InSentence(note.before))
                                  : Q(geom::NoteText(note)));
                break;
            case geom::NoteKind::LastNot100:
                sentences << (texts.lastNot100 ? Q(texts.lastNot100).arg(InSentence(note.value))
                                               : Q(geom::NoteText(note)));
                break;
        }
    }
    for (const crosscheck::ReadingNote& note : check.reading) {
        sentences << ReadingSentence(texts, note);
    }
    return sentences;
}

}  // namespace

CheckChartContent MakeCheckChartContent(const calc::TableResult& table,
                                        const geom::CheckReport& report,
                                        const geom::Vessel* vessel) {
    CheckChartContent content;
    for (int i = 0; i < calc::kPoints; ++i) {
        content.setPoints.emplace_back(i * 100.0 / calc::kSteps, table.percent[i]);
    }
    if (!report.comparison || !vessel || !(table.fullHeight > 0)) return content;
    constexpr int kSamples = 200;
    const double total = vessel->TotalVolume();
    for (int k = 0; k <= kSamples; ++k) {
        const double level = double(table.fullHeight) * k / kSamples;
        content.exact.emplace_back(k * 100.0 / kSamples, vessel->VolumeAt(level) / total * 100);
    }
    for (const geom::PointCheck& p : report.comparison->points) {
        content.differences.emplace_back(p.point * 100.0 / calc::kSteps, p.difference);
    }
    return content;
}

void PaintCheckChart(QPainter& painter, const QRectF& area, const CheckChartContent& content,
                     const CheckTexts& texts) {
    const QColor setPointColour(Qt::red), exactColour(0, 70, 200), diffColour(0, 120, 0);
    const bool exact = !content.exact.empty();
    ComparisonChartContent drawn;
    drawn.levelCaption = Q(texts.levelAxis);
    drawn.curves = {{exact ? Q(texts.exact) : QString(), exactColour, content.exact, 1.6, false},
                    {Q(texts.setPoints), setPointColour, content.setPoints, 1.6, true}};
    drawn.difference = {exact ? Q(texts.difference) : QString(), diffColour, content.differences,
                        1.6, true};
    drawn.gridStep = 20;
    // The differences on a scale of at least a tenth of a point.
    drawn.smallestScale = 0.1;
    painter.save();
    painter.fillRect(area, Qt::white);
    PaintComparisonChart(painter, area, drawn, painter.font(), 1);
    painter.restore();
}

CheckChart::CheckChart(CheckChartContent content, const CheckTexts& texts, QWidget* parent)
    : QWidget(parent), content_(std::move(content)), texts_(texts) {
    setObjectName(QStringLiteral("CheckChart"));
    setMinimumSize(320, 260);
}

void CheckChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCheckChart(painter, QRectF(rect()), content_, texts_);
}

CheckDialog::CheckDialog(const calc::TableResult& table, const std::string& shapeName, bool chinese,
                         MessageBoxes& boxes, FileDialogs& files, std::string decimalSeparator,
                         std::function<void(QWidget*)> makeExactTable, QWidget* parent)
    : QDialog(parent),
      table_(table),
      shapeName_(shapeName),
      chinese_(chinese),
      report_(crosscheck::CheckTable(table)),
      texts_(Texts(chinese).check),
      boxes_(boxes),
      files_(files),
      decimalSeparator_(std::move(decimalSeparator)) {
    setObjectName(QStringLiteral("CheckDialog"));
    setWindowTitle(Q(texts_.caption));
    const CheckTexts& t = texts_;

    // The shape and its dimensions as the window's foot names them, and the volume.
    QStringList dimensions;
    const calc::ShapeInfo& info = calc::Shape(table_.shape);
    for (std::size_t k = 0; k < info.labels.size(); ++k) {
        if (info.labels[k]) dimensions << Q(info.labels[k]) + u'=' + Q(table_.texts[k]);
    }
    Summary = PlainLabel(this, Q(shapeName) + QStringLiteral(": ") +
                                   dimensions.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                                   Q(table_.volumeText));
    Summary->setObjectName(QStringLiteral("Summary"));

    BuildPoints();
    BuildWords(chinese);
    Chart =
        new CheckChart(MakeCheckChartContent(table_, report_, VesselIn(report_.vessel)), t, this);

    CopyButton = new QPushButton(Q(t.copy), this);
    CopyButton->setObjectName(QStringLiteral("CopyComparison"));
    ExportCsvButton = new QPushButton(Q(t.exportCsv), this);
    ExportCsvButton->setObjectName(QStringLiteral("ExportComparisonCsv"));
    Digits = new DigitsChoice(boxes_, chinese, this);
    ExactTableButton = nullptr;
    if (makeExactTable) {
        ExactTableButton = new QPushButton(Q(t.makeExactTable), this);
        ExactTableButton->setObjectName(QStringLiteral("MakeExactTable"));
        connect(ExactTableButton, &QPushButton::clicked, this,
                [this, open = std::move(makeExactTable)] {
                    RunGuarded(boxes_, [this, &open] { open(this); });
                });
    }
    CloseButton = new QPushButton(Q(t.close), this);
    CloseButton->setObjectName(QStringLiteral("CloseCheck"));
    CloseButton->setDefault(true);
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { CopyClick(); }); });
    connect(ExportCsvButton, &QPushButton::clicked, this,
            [this] { RunGuarded(boxes_, [this] { ExportCsvClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* body = new QHBoxLayout;
    body->addWidget(Points, 0);
    body->addWidget(Chart, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CopyButton);
    buttons->addWidget(ExportCsvButton);
    buttons->addWidget(Digits);
    buttons->addStretch(1);
    if (ExactTableButton) buttons->addWidget(ExactTableButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addLayout(body, 1);
    layout->addWidget(Verdict);
    layout->addWidget(Transmitter);
    layout->addWidget(Notes);
    layout->addLayout(buttons);
    resize(940, 640);
}

// The 21 points: label, level, set point, exact share and difference.
void CheckDialog::BuildPoints() {
    const CheckTexts& t = texts_;
    const std::string& sep = decimalSeparator_;
    Points = new QTableWidget(calc::kPoints, 5, this);
    Points->setObjectName(QStringLiteral("Points"));
    QStringList columns;
    for (const char* c : t.columns) columns << Q(c);
    Points->setHorizontalHeaderLabels(columns);
    Points->verticalHeader()->hide();
    Points->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < calc::kPoints; ++i) {
        auto put = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            Points->setItem(i, column, item);
        };
        put(0, Q(calc::StepLabel(i)));
        namespace num = ostrelix::num;
        put(1, Q(num::Quantity(table_.level[i], num::Digits::Shown, sep)));
        put(2, Q(num::SetPointPercent(table_.percent[i], num::Digits::Shown, sep)));
        if (report_.comparison) {
            const geom::PointCheck& p = report_.comparison->points[i];
            put(3, Q(num::ExactPercent(p.exact, num::Digits::Shown, sep)));
            put(4, SignedCell(p.difference, sep));
        }
    }
    // Rows as tall as a line of text, and the table as wide as its columns.
    Points->verticalHeader()->setDefaultSectionSize(Points->fontMetrics().height() + 4);
    Points->resizeColumnsToContents();
    int width = 2 * Points->frameWidth() + Points->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < Points->columnCount(); ++c) width += Points->columnWidth(c);
    Points->setMinimumWidth(width);
    Points->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The verdict, the transmitter's straight-line error and the notes, in words.
void CheckDialog::BuildWords(bool chinese) {
    const CheckTexts& t = texts_;
    Verdict = PlainLabel(this);
    Verdict->setObjectName(QStringLiteral("Verdict"));
    Verdict->setWordWrap(true);
    Transmitter = PlainLabel(this);
    Transmitter->setObjectName(QStringLiteral("Transmitter"));
    Transmitter->setWordWrap(true);
    if (const auto& c = report_.comparison) {
        Verdict->setText(Q(t.largest).arg(Fixed2(c->largest), Q(calc::StepLabel(c->largestPoint))) +
                         u'\n' + VerdictSentence(t, *c));
        Transmitter->setText(
            Q(t.transmitter).arg(Fixed2(c->transmitter.points), InSentence(c->transmitter.level)));
    } else {
        Verdict->setText(Q(t.noVessel).arg(NoVesselText(report_.noVessel, chinese)));
    }

    Notes = PlainLabel(this);
    Notes->setObjectName(QStringLiteral("Notes"));
    Notes->setWordWrap(true);
    const QStringList notes = NoteSentences(t, report_);
    // What Copy and CSV write above the rows, in the same words.
    const ExportTexts& e = Texts(chinese).exports;
    words_.verdict = e.verdict;
    words_.largest = e.largest;
    words_.transmitter = e.transmitter;
    words_.note = e.note;
    words_.noVessel = e.noVessel;
    words_.columns = ColumnHeader(chinese);
    words_.exact = e.exactColumn;
    words_.difference = e.differenceColumn;
    if (const auto& c = report_.comparison) {
        words_.verdictSentence = VerdictSentence(t, *c).toStdString();
    } else {
        words_.noVesselReason = NoVesselText(report_.noVessel, chinese).toStdString();
    }
    for (const QString& note : notes) words_.notes.push_back(note.toStdString());
    Notes->setText(notes.isEmpty()
                       ? Q(t.noNotes)
                       : Q(t.notes) + QStringLiteral("\n• ") + notes.join(QStringLiteral("\n• ")));
}

CheckDialog::~CheckDialog() = default;

std::string CheckDialog::Delimited(std::string_view fieldSeparator) const {
    return crosscheck::ComparisonDelimited(tableout::FromResult(table_, shapeName_), report_,
                                           words_, fieldSeparator, decimalSeparator_,
                                           Digits->Value());
}

void CheckDialog::CopyClick() { QGuiApplication::clipboard()->setText(Q(Delimited("\t"))); }

void CheckDialog::ExportCsvClick() {
    const QString path =
        AskExportFile(files_, this, boxes_, chinese_,
                      {Q(texts_.exportCsvCaption), Q(texts_.csvFilter), QStringLiteral("csv"),
                       LoadReportHeader(QDate::currentDate(), boxes_, chinese_).tagNumber,
                       Q(shapeName_) + u' ' + Q(texts_.fileSubject)});
    if (path.isEmpty()) return;
    WriteExportFile(path, Delimited(tableout::CsvFieldSeparator(decimalSeparator_)));
}

}  // namespace ui
