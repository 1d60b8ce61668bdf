// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commissioning report: a portrait page with the header the technician filled in
// (every answer whole, wrapped onto further lines), the shape's name and picture, the
// dimensions as typed and the volume, the 21-row set-point table as the window shows it
// and, below it, what the vessel's true filling curve says of the table; the chart drawn
// as vectors, the lines to sign for who prepared and who checked the table, and a foot
// naming the program, its version and the day it was made. On request a second page
// holds the vessel's exact table. It is written into a PDF file or printed on the
// default printer; both draw the same pages. The first page carries a transmitter's
// exact table instead: its vessel, span and interpolation error, its rows and its chart
// of the exact curve.
#include <QDate>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "crosscheck/crosscheck.h"
#include "geom/devicetable.h"
#include "geom/transmitter.h"
#include "geom/vessel.h"
#include "tableout/tableout.h"
#include "ui/chart/chartcontent.h"
#include "ui/chart/devicechart.h"
#include "ui/report/reportform.h"

class QPainter;
class QRectF;

namespace ui {

// A transmitter's table in place of the set-point table: its columns (as many as its
// length unit brings) and its 2 to 32 rows, the facts under the vessel (span, volume
// basis, spacing, number of points, interpolation errors; two to a line) and the chart
// of the exact curve.
struct DeviceReportSection {
    QStringList columns;
    std::vector<QStringList> rows;
    QStringList facts;
    DeviceChartContent chart;
    // The transmitter's set-up above the table, when the table is in its own terms: its
    // caption, what is typed into it (two to a line) and its warnings, framed.
    QString setUpCaption;
    QStringList setUp;
    QStringList setUpWarnings;
};

// What the vessel's true filling curve says of the set-point table, below it: framed as a
// warning where the table is off by more than 0.1 point or there is no vessel.
struct ReportNotice {
    QString text;
    bool warning = false;
};

// Everything the pages show, as the texts they show, in the report's language.
struct Report {
    bool chinese = false;
    QString title;
    std::array<std::pair<QString, QString>, 6> header;  // caption, answer
    QString shapeCaption;
    QString shapeName;
    QImage picture;  // the shape's picture; left out when null
    QString dimensionsCaption;
    std::vector<std::pair<QString, QString>> dimensions;  // caption, text as typed
    QString volumeCaption;
    QString volume;
    QStringList columns;
    std::vector<QStringList> rows;  // point 0 to 20
    std::optional<ReportNotice> notice;
    ChartContent chart;
    // Who prepared and who checked the table (caption, name), each with lines to sign and
    // date by hand.
    std::array<std::pair<QString, QString>, 2> signOff;
    QString signatureCaption;
    QString signedOnCaption;
    QString foot;
    QString pageOf;  // "page %1 of %2", on every page when there are more than one
    // A transmitter's table: its section takes the place of the columns, rows and chart
    // above.
    std::optional<DeviceReportSection> device;
    // The vessel's exact table on a page of its own, with its title.
    QString exactTitle;
    std::optional<DeviceReportSection> exact;
};

// The pages' contents from a computed table and its check against the vessel's true
// filling curve. Numbers are written with decimalSeparator, as the window shows them;
// producedOn is the day the report is made.
Report MakeReport(const tableout::Table& table, const crosscheck::TableCheck& check,
                  const ReportHeader& header, QImage picture, bool chinese,
                  std::string_view decimalSeparator, const QDate& producedOn);

// What a transmitter table's report names beside the table.
struct DeviceReportVessel {
    QString name;  // the shape's name, or "Lying drum", "Standing vessel"
    QImage picture;
    std::vector<std::pair<QString, QString>> dimensions;  // caption, text as typed
};

// A transmitter's own terms for its table: how it is mounted and its table in them.
struct DeviceReportSetUp {
    geom::Mounting mounting;
    geom::InstrumentTable instrument;
};

// The page of a transmitter table made from `vessel`, with the transmitter's set-up
// section and its columns where `setUp` is given. Numbers are written with
// decimalSeparator, rounded for reading as the dialog shows them.
Report MakeDeviceReport(const geom::Vessel& vessel, const geom::DeviceTable& table,
                        const DeviceReportVessel& about, const ReportHeader& header, bool chinese,
                        std::string_view decimalSeparator, const QDate& producedOn,
                        const DeviceReportSetUp* setUp = nullptr);

// The program's version, as the build names it ("2.0.0").
QString ProgramVersion();

// The report's paper: US Letter where the locale's country uses it, A4 elsewhere.
QPageSize ReportPageSize(const QLocale& locale);
// The locale that chooses the paper: LC_ALL, else LC_PAPER, else LANG, else the
// system's locale.
QLocale PaperLocale();

// The report's pages: 1, or 2 with the exact table.
int ReportPages(const Report& report);

// Draws page `page` (0 for the first) onto sheet (the whole sheet, in the device's
// coordinates), whose paper is pageSize.
void PaintReport(QPainter& painter, const QRectF& sheet, const QPageSize& pageSize,
                 const Report& report, int page = 0);

// Writes the report as a PDF file with Qt's PDF writer, atomically: a file that cannot be
// written leaves no file, not even part of one. Throws ostrelix::Error ("Cannot create
// file <path>", "Stream write error").
void WriteReportPdf(const QString& path, const Report& report, const QPageSize& pageSize);

// Pages painted by `paint` (page `index` from 0 into `sheet`, the whole page on the device)
// as a PDF file of `pages` pages, written whole or not at all; throws ostrelix::Error.
using PagePainter = std::function<void(QPainter& painter, const QRectF& sheet, int index)>;
void WritePagesPdf(const QString& path, const QString& title, const QPageSize& pageSize, int pages,
                   const PagePainter& paint);

// Printing of the report goes through ReportPrinter, so that Print report can be
// exercised without a printer.
class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;
    // Prints the pages in portrait and names the printer that took the job. Throws
    // ostrelix::Error when it cannot.
    virtual QString Print(const Report& report, const QPageSize& pageSize) = 0;
};

// One job per call, named "Report", portrait, started without a dialog, on the
// system's default printer; the printer's own settings are left as they were. The
// failures are those of File > Print: "There is no default printer currently
// selected" before anything is started; a failure once the job has started aborts it.
class QtReportPrinter : public ReportPrinter {
  public:
    QtReportPrinter() = default;
    // Prints the same job into a PDF file instead of on a printer.
    explicit QtReportPrinter(QString pdfFile) : pdfFile_(std::move(pdfFile)) {}

    QString Print(const Report& report, const QPageSize& pageSize) override;

  private:
    QString pdfFile_;
};

}  // namespace ui
