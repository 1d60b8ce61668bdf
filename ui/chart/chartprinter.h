// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing of the result chart goes through ChartPrinter, so that File > Print can be
// exercised without a printer.
#include <QString>
#include <functional>
#include <utility>

class QPainter;
class QPrinter;
class QRect;

namespace ui {

class TChart;

class ChartPrinter {
  public:
    virtual ~ChartPrinter() = default;
    // Prints the chart as shown (title, plot, legend and foot) in landscape.
    // Throws ostrelix::Error when it cannot.
    virtual void Print(TChart& chart) = 0;
};

// Draws what the chart shows (title, plot, legend and foot) onto a page: laid out for
// the area that leaves 15 % of the page's width at the left and at the right and 15 %
// of its height at the top and at the bottom, filling that area, with the texts in
// point sizes legible on paper.
void DrawChartPage(QPainter& painter, const QRect& page, TChart& chart);

// One print job per call, named "Chart1", landscape, started without a dialog, one page
// drawn by DrawChartPage. The job's settings belong to the job alone: the printer's
// own settings, kept by the system, are left as they were.
class QtChartPrinter : public ChartPrinter {
  public:
    // Prints on the system's default printer.
    QtChartPrinter() = default;
    // Prints the same page into a PDF file instead of on a printer.
    explicit QtChartPrinter(QString pdfFile) : pdfFile_(std::move(pdfFile)) {}

    // Without a default printer: "There is no default printer currently selected",
    // before anything is started. A failure once the job has started aborts the job
    // (a PDF file is then removed) and is reported.
    void Print(TChart& chart) override;

  protected:
    // Draws the page of a started job; page is the whole sheet in device pixels.
    virtual void DrawPage(QPainter& painter, const QRect& page, TChart& chart);

  private:
    QString pdfFile_;
};

// One print job of one page, on the system's default printer or, where pdfFile is not
// empty, into that PDF file. setUp gives the job its settings (they belong to the job
// alone: the printer's own settings, kept by the system, are left as they were); draw
// paints the page once the job has started. Without a default printer: "There is no
// default printer currently selected", before anything is started. A failure once the
// job has started aborts the job (a PDF file is then removed) and is reported as the
// printer's, except that memory running out passes on as itself.
void RunPrintJob(const QString& pdfFile, const std::function<void(QPrinter&)>& setUp,
                 const std::function<void(QPainter&, QPrinter&)>& draw);

}  // namespace ui
