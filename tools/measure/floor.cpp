// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the window's figures are compared with: a bare Qt Charts view with one
// line series of 21 points over fixed axes (0 to 20 across, 0 to 100 up), a two-line
// title and Qt Charts' own legend, shown maximised. Enter replaces the 21 points with
// another set, so that every press repaints the chart. It reads no files, has no
// menu, no input panel and no printing: what any chart window of this kind costs.
//
//   ostrelix-floor [--title=TEXT]
//
// TEXT replaces the title's second line, so that the floor can show the same language
// as the window it is compared with (Chinese text needs a Chinese font).
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QValueAxis>
#include <cmath>

namespace {

QList<QPointF> Points(int set) {
    QList<QPointF> points;
    for (int i = 0; i <= 20; ++i) {
        const double x = i / 20.0;
        // Alternately a concave and a convex filling curve, both from 0 to 100.
        const double y = set % 2 == 0 ? 100 * x * x : 100 * std::sqrt(x);
        points.append(QPointF(i, y));
    }
    return points;
}

class FloorView : public QChartView {
  public:
    explicit FloorView(const QString& title) {
        auto* chart = new QChart;
        chart->setTitle(QStringLiteral("Kestrom<br>") + title);
        chart->setAnimationOptions(QChart::NoAnimation);
        series_ = new QLineSeries;
        series_->setName(QStringLiteral("Set points"));
        series_->setPen(QPen(Qt::red, 1));
        series_->replace(Points(set_));
        chart->addSeries(series_);
        auto* x = new QValueAxis;
        x->setRange(0, 20);
        x->setTickCount(11);
        x->setLabelFormat(QStringLiteral("%.0f"));
        auto* y = new QValueAxis;
        y->setRange(0, 100);
        y->setTickCount(11);
        y->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series_->attachAxis(x);
        series_->attachAxis(y);
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->legend()->show();
        setChart(chart);
        setRenderHint(QPainter::Antialiasing);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            series_->replace(Points(++set_));
            return;
        }
        QChartView::keyPressEvent(event);
    }

  private:
    QLineSeries* series_;
    int set_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QString title = QStringLiteral("Quarvion Set Points");
    for (const QString& argument : QApplication::arguments()) {
        if (argument.startsWith(QStringLiteral("--title="))) title = argument.mid(8);
    }
    FloorView view(title);
    view.setWindowTitle(QStringLiteral("Floor"));
    view.showMaximized();
    return QApplication::exec();
}
