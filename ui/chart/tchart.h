// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result chart: a plot of the set points over fixed axes (point 0 to 20 across,
// 0 to 100 % up), title lines centred above it, a legend listing every point under
// it and foot lines at the bottom. The chart keeps what it shows as a ChartContent and
// paints it with PaintChart, the routine that also paints the printed page. Only the
// plot itself comes from a chart library (Qt Charts), and only this class's own
// source knows which.
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ui/chart/chartcontent.h"

namespace ui {

class PlotView;

// The chart's one series: a line through the points in the order they were added; a
// point's position in the series is its X value. Each point carries a label.
class TFastLineSeries : public QObject {
    Q_OBJECT
  public:
    explicit TFastLineSeries(QObject* parent = nullptr);

    void Clear();
    // Adds a point at the next position (0, 1, 2, ...).
    void Add(double value, const QString& label);

    int Count() const { return static_cast<int>(values_.size()); }
    double XValue(int i) const;
    double YValue(int i) const { return values_.at(static_cast<std::size_t>(i)); }
    QString Label(int i) const { return labels_.at(i); }

    void SetMarksVisible(bool visible);
    bool MarksVisible() const { return marksVisible_; }

  signals:
    // The points, their labels or the marks changed.
    void Changed();

  private:
    std::vector<double> values_;
    QStringList labels_;
    bool marksVisible_ = false;
};

class TChart : public QWidget {
    Q_OBJECT
  public:
    // decimalSeparator: the separator of the legend's values (UTF-8).
    explicit TChart(std::string decimalSeparator, QWidget* parent = nullptr);
    ~TChart() override;

    QStringList TitleLines() const { return titleLines_; }
    void ClearTitle();
    void AddTitleLine(const QString& line);

    QStringList FootLines() const { return footLines_; }
    void ClearFoot();
    void AddFootLine(const QString& line);

    // The chart's series; it belongs to the chart, on it or off it.
    TFastLineSeries* Series1() const { return series1_; }
    // Takes every series off the chart; the series and its points live on.
    void RemoveAllSeries();
    // Puts the series (back) on the chart, over the fixed axes.
    void AddSeries(TFastLineSeries* series);
    bool HasSeries() const { return attached_ != nullptr; }

    void SetLegendVisible(bool visible);
    bool LegendVisible() const { return legendVisible_; }
    // Every legend entry, one per point of the series on the chart, in series order:
    // the point's label, a space and its value with "000.00%".
    QStringList LegendTexts() const;
    // The entries the legend shows as laid out at the chart's present size: rows of as
    // many equal columns as fit the width, at most ten rows; the rest is left out.
    QStringList ShownLegendTexts();
    int LegendColumns();
    int LegendRows();

    // What the chart shows now, as a value: PaintChart draws it on any device.
    ChartContent Content() const;

    // While a hold lives, changes to the chart are collected and not laid out; when
    // the last hold ends, the chart is laid out once and repainted once. Until then
    // the chart keeps showing what it was last laid out with. (A hidden chart is laid
    // out only when it is shown, or asked what its legend shows.)
    class LayoutHold {
      public:
        explicit LayoutHold(TChart& chart);
        ~LayoutHold();
        LayoutHold(const LayoutHold&) = delete;
        LayoutHold& operator=(const LayoutHold&) = delete;

      private:
        TChart& chart_;
    };

    // How often the chart was laid out and painted since it was made.
    int LayoutCount() const { return layouts_; }
    int PaintCount() const { return paints_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // A change of what the chart shows: laid out now, or when the last hold ends.
    void Changed();
    // Lays out what the chart shows now for its present size and asks for a repaint.
    void Relayout();
    // Lays out content for the chart's present size and keeps it as what it shows.
    void LayOut(ChartContent content);
    // Lays out what the chart shows now unless its layout is current (or held).
    void LayOutIfStale();
    // The same on the way to a paint, which needs no further repaint.
    void LayOutForPaint();

    std::string decimalSeparator_;
    ChartFonts fonts_;
    TFastLineSeries* series1_;
    TFastLineSeries* attached_ = nullptr;
    QStringList titleLines_;
    QStringList footLines_;
    bool legendVisible_ = true;

    // What was last laid out, and where its parts go.
    ChartContent shown_;
    ChartLayout layout_;
    std::unique_ptr<PlotView> plot_;

    int holds_ = 0;
    bool pending_ = false;  // a change waits for the end of a hold
    int layouts_ = 0;
    int paints_ = 0;
};

}  // namespace ui
