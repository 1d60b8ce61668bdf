// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chartprinter.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>
#include <memory>
#include <new>

#include "base/error.h"
#include "ui/chart/chartcontent.h"
#include "ui/chart/tchart.h"

namespace ui {

namespace {

constexpr int kMarginPercent = 15;

// Withdraws a started job where the printing system allows it, then ends the document
// if the printer is still printing.
void AbortJob(QPrinter& printer, QPainter& painter) noexcept {
    printer.abort();
    if (painter.isActive()) painter.end();
}

}  // namespace

void DrawChartPage(QPainter& painter, const QRect& page, TChart& chart) {
    const QRect area(page.left() + page.width() * kMarginPercent / 100,
                     page.top() + page.height() * kMarginPercent / 100,
                     page.width() * (100 - 2 * kMarginPercent) / 100,
                     page.height() * (100 - 2 * kMarginPercent) / 100);
    // The chart is laid out anew for the page area, with fonts in points at the
    // printer's resolution, rather than stretched from the screen's pixels.
    const int dotsPerInch = painter.device() != nullptr ? painter.device()->logicalDpiY() : 96;
    PaintChart(painter, QRectF(area), chart.Content(), PageChartFonts(dotsPerInch));
}

void QtChartPrinter::DrawPage(QPainter& painter, const QRect& page, TChart& chart) {
    DrawChartPage(painter, page, chart);
}

void QtChartPrinter::Print(TChart& chart) {
    RunPrintJob(
        pdfFile_,
        [](QPrinter& printer) {
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setDocName(QStringLiteral("Chart1"));
            printer.setFullPage(true);  // the margins are measured from the edges of the sheet
        },
        [this, &chart](QPainter& painter, QPrinter&) {
            DrawPage(painter, painter.viewport(), chart);
        });
}

void RunPrintJob(const QString& pdfFile, const std::function<void(QPrinter&)>& setUp,
                 const std::function<void(QPainter&, QPrinter&)>& draw) {
    // A printer object of this job's own: what is set on it is not written back to the
    // system's settings of the printer.
    std::unique_ptr<QPrinter> printer;
    if (pdfFile.isEmpty()) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull()) {
            throw ostrelix::Error(ostrelix::ErrorKind::Printer,
                                  "There is no default printer currently selected");
        }
        printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
        if (!printer->isValid())
            throw ostrelix::Error(ostrelix::ErrorKind::Printer, "Printer selected is not valid");
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
    }
    setUp(*printer);

    QPainter painter;
    if (!painter.begin(printer.get()))
        throw ostrelix::Error(ostrelix::ErrorKind::Printer, "Printing could not be started");
    auto abandon = [&]() noexcept {
        AbortJob(*printer, painter);
        if (!pdfFile.isEmpty()) QFile::remove(pdfFile);  // no half-written page is left
    };
    try {
        draw(painter, *printer);
        if (printer->printerState() == QPrinter::Error) {
            throw ostrelix::Error(ostrelix::ErrorKind::Printer, "Printing could not be completed");
        }
    } catch (const ostrelix::Error&) {
        abandon();
        throw;
    } catch (const std::bad_alloc&) {
        abandon();
        throw;  // reported as running out of memory, not as a printer's failure
    } catch (const std::exception& error) {
        abandon();
        throw ostrelix::Error(ostrelix::ErrorKind::Printer, error.what());
    }
    if (!painter.end())
        throw ostrelix::Error(ostrelix::ErrorKind::Printer, "Printing could not be completed");
}

}  // namespace ui
