// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/tchart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QResizeEvent>
#include <QValueAxis>
#include <cmath>
#include <utility>

#include "calc/setpoints.h"

namespace ui {

// The plot: the fixed axes (0 to 20 across, 0 to 100 up) with their labels and grid,
// and the red line through the points, drawn by Qt Charts. The chart is laid out in
// screen pixels and painted scaled into the plot's place on the device.
class PlotView {
  public:
    PlotView()
        : chart_(new QChart),
          axisX_(new QValueAxis),
          axisY_(new QValueAxis),
          series_(new QLineSeries) {
        scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
        chart_->setAnimationOptions(QChart::NoAnimation);
        chart_->legend()->hide();  // the chart's legend is drawn around the plot
        chart_->setBackgroundVisible(false);
        chart_->setBackgroundRoundness(0);
        chart_->setDropShadowEnabled(false);
        chart_->layout()->setContentsMargins(0, 0, 0, 0);
        chart_->setMargins(QMargins());
        chart_->setPlotAreaBackgroundVisible(false);

        axisX_->setRange(0, 20);
        axisX_->setTickCount(11);
        axisX_->setLabelFormat(QStringLiteral("%.0f"));
        axisY_->setRange(0, 100);
        axisY_->setTickCount(11);
        axisY_->setLabelFormat(QStringLiteral("%.0f"));
        chart_->addAxis(axisX_, Qt::AlignBottom);
        chart_->addAxis(axisY_, Qt::AlignLeft);

        series_->setPen(QPen(Qt::red, 1));
        series_->setPointsVisible(false);
        series_->setPointLabelsVisible(false);
        chart_->addSeries(series_);
        series_->attachAxis(axisX_);
        series_->attachAxis(axisY_);
        scene_.addItem(chart_);  // the scene owns the chart, the chart its axes and series
    }

    // Puts the content's points on the plot and lays it out for a place of size
    // (device units) with axis labels in axisFont, on a device of scale device units
    // per screen pixel.
    void Set(const ChartContent& content, const QSizeF& size, const QFont& axisFont, double scale) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(content.points.size()));
        for (std::size_t i = 0; i < content.points.size(); ++i)
            points.append(QPointF(static_cast<qreal>(i), content.points[i].value));
        series_->replace(points);
        series_->setPointLabelsVisible(content.marksVisible);

        QFont font = axisFont;
        if (scale != 1) {
            if (font.pixelSize() > 0) {
                font.setPixelSize(
                    std::max(1, static_cast<int>(std::lround(font.pixelSize() / scale))));
            } else {
                font.setPointSizeF(font.pointSizeF() / scale);
            }
        }
        bool changed = false;
        if (axisX_->labelsFont() != font) {
            axisX_->setLabelsFont(font);
            axisY_->setLabelsFont(font);
            changed = true;
        }
        if (size / scale != size_) {
            size_ = size / scale;
            chart_->setGeometry(QRectF(QPointF(0, 0), size_));
            changed = true;
        }
        // The axes are laid out now rather than on the way to the next screen update,
        // and only when their place or labels changed: new points alone move the line.
        if (changed) {
            chart_->layout()->invalidate();
            chart_->layout()->activate();
        }
    }

    void Paint(QPainter& painter, const QRectF& target) {
        if (target.isEmpty()) return;
        scene_.render(&painter, target, QRectF(QPointF(0, 0), size_), Qt::IgnoreAspectRatio);
    }

  private:
    QGraphicsScene scene_;
    QChart* chart_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QLineSeries* series_;
    QSizeF size_;
};

namespace {

void PaintLaidOutChart(QPainter& painter, const ChartLayout& layout, const ChartContent& content,
                       const ChartFonts& fonts, PlotView& plot) {
    PaintChartBackground(painter, layout);
    plot.Paint(painter, layout.plot);
    PaintChartTexts(painter, layout, content, fonts);
}

}  // namespace

void PaintChart(QPainter& painter, const QRectF& area, const ChartContent& content,
                const ChartFonts& fonts) {
    const ChartLayout layout = LayOutChart(area, content, fonts, painter.device());
    PlotView plot;
    plot.Set(content, layout.plot.size(), fonts.axis, fonts.scale);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    PaintLaidOutChart(painter, layout, content, fonts, plot);
    painter.restore();
}

TFastLineSeries::TFastLineSeries(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Series1"));
}

void TFastLineSeries::Clear() {
    values_.clear();
    labels_.clear();
    emit Changed();
}

void TFastLineSeries::Add(double value, const QString& label) {
    values_.push_back(value);
    labels_.append(label);
    emit Changed();
}

double TFastLineSeries::XValue(int i) const {
    static_cast<void>(values_.at(static_cast<std::size_t>(i)));  // a point that exists
    return i;
}

void TFastLineSeries::SetMarksVisible(bool visible) {
    if (visible == marksVisible_) return;
    marksVisible_ = visible;
    emit Changed();
}

TChart::LayoutHold::LayoutHold(TChart& chart) : chart_(chart) { ++chart_.holds_; }

TChart::LayoutHold::~LayoutHold() {
    if (--chart_.holds_ > 0 || !chart_.pending_ || !chart_.isVisible()) return;
    try {
        chart_.Relayout();
    } catch (...) {
        // Out of memory: the chart keeps its last layout until its next change.
    }
}

TChart::TChart(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent),
      decimalSeparator_(std::move(decimalSeparator)),
      fonts_(ScreenChartFonts()),
      series1_(new TFastLineSeries(this)),
      plot_(std::make_unique<PlotView>()) {
    setObjectName(QStringLiteral("Chart1"));
    // The chart paints every pixel of itself, so nothing is painted under it; a repaint
    // of the window leaves the chart as it is until the chart itself changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    AddSeries(series1_);
    // The design's title, until the window's start-up prepares the chart.
    AddTitleLine(QStringLiteral("TChart"));
}

TChart::~TChart() = default;

void TChart::ClearTitle() {
    titleLines_.clear();
    Changed();
}

void TChart::AddTitleLine(const QString& line) {
    titleLines_.append(line);
    Changed();
}

void TChart::ClearFoot() {
    footLines_.clear();
    Changed();
}

void TChart::AddFootLine(const QString& line) {
    footLines_.append(line);
    Changed();
}

void TChart::RemoveAllSeries() {
    if (attached_ != nullptr) disconnect(attached_, nullptr, this, nullptr);
    attached_ = nullptr;
    Changed();
}

void TChart::AddSeries(TFastLineSeries* series) {
    if (series == attached_) return;
    RemoveAllSeries();
    attached_ = series;
    connect(series, &TFastLineSeries::Changed, this, &TChart::Changed);
    Changed();
}

void TChart::SetLegendVisible(bool visible) {
    legendVisible_ = visible;
    Changed();
}

QStringList TChart::LegendTexts() const {
    ChartContent content = Content();
    content.legendVisible = true;
    return content.LegendTexts();
}

QStringList TChart::ShownLegendTexts() {
    LayOutIfStale();
    return shown_.LegendTexts().mid(0, layout_.legendArrangement.shown);
}

int TChart::LegendColumns() {
    LayOutIfStale();
    return layout_.legendArrangement.columns;
}

int TChart::LegendRows() {
    LayOutIfStale();
    return layout_.legendArrangement.rows;
}

void TChart::LayOutIfStale() {
    if (holds_ == 0 && (pending_ || layout_.area.size() != QSizeF(size()))) Relayout();
}

void TChart::LayOutForPaint() {
    if (holds_ > 0 || (!pending_ && layout_.area.size() == QSizeF(size()))) return;
    LayOut(Content());
    pending_ = false;
}

ChartContent TChart::Content() const {
    ChartContent content;
    content.title = titleLines_;
    content.foot = footLines_;
    content.legendVisible = legendVisible_;
    if (attached_ != nullptr) {
        content.marksVisible = attached_->MarksVisible();
        content.points.reserve(static_cast<std::size_t>(attached_->Count()));
        for (int i = 0; i < attached_->Count(); ++i) {
            const double value = attached_->YValue(i);
            content.points.push_back(
                {attached_->Label(i), value,
                 QString::fromStdString(calc::LegendValue(value, decimalSeparator_))});
        }
    }
    return content;
}

void TChart::Changed() {
    pending_ = true;
    // A hidden chart is laid out when it is shown (or asked what it shows).
    if (holds_ == 0 && isVisible()) Relayout();
}

void TChart::Relayout() {
    LayOut(Content());
    pending_ = false;
    update();
}

void TChart::LayOut(ChartContent content) {
    shown_ = std::move(content);
    layout_ = LayOutChart(QRectF(rect()), shown_, fonts_, this);
    plot_->Set(shown_, layout_.plot.size(), fonts_.axis, fonts_.scale);
    ++layouts_;
}

void TChart::paintEvent(QPaintEvent*) {
    LayOutForPaint();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    PaintLaidOutChart(painter, layout_, shown_, fonts_, *plot_);
    ++paints_;
}

void TChart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    LayOutIfStale();
}

void TChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!isVisible()) return;  // laid out when shown
    // During a hold the chart goes on showing its last layout, now at the new size.
    if (holds_ == 0) {
        Relayout();
    } else {
        LayOut(shown_);
        update();
    }
}

}  // namespace ui
