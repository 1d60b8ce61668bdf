// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <exception>

#include "base/error.h"
#include "ui/chart/chartprinter.h"
#include "ui/common/bytetext.h"
#include "ui/common/errorbox.h"
#include "ui/common/exportfile.h"
#include "ui/common/texts.h"
#include "ui/report/reportpage.h"

#ifndef OSTRELIX_VERSION
#error "the build names the program's version in OSTRELIX_VERSION"
#endif

namespace ui {

namespace {

// ---------------------------------------------------------------- page layout

// Sizes on the page, in points (1/72 inch).
constexpr double kMargin = 36;
constexpr double kTopMargin = 28;  // above the title and below the foot
constexpr double kTitleHeight = 23;
constexpr double kHeaderRowHeight = 15;
constexpr double kShapeHeight = 100;
constexpr double kPictureWidth = 150;
constexpr double kTableHeaderHeight = 13;
constexpr double kTableRowHeight = 10.5;
// On a short page or under a tall header the rows close up to this, so that the chart
// keeps the room its axis labels need.
constexpr double kClosestTableRow = 9;
constexpr double kChartRoom = 258;
constexpr double kFootHeight = 12;
constexpr double kGap = 10;
constexpr std::array<double, 5> kColumnShares{0.14, 0.14, 0.24, 0.24, 0.24};

const QColor kCaption(64, 64, 64);

// The six answers in a framed block, each answer whole: two to a row while both fit on
// one line of their half, else each across the whole width, wrapped onto as many lines as
// it needs (so that a reader of the page never finds two answers' lines interleaved).
// Returns the block's height.
double DrawHeader(Page& page, double y, const Report& report, double points, bool draw) {
    const double width = page.WidthPt() - 2 * kMargin;
    const double pad = 5;
    const QFont captionFont = page.Font(8.5, true);
    const QFont answerFont = page.Font(points);
    const QFontMetricsF captions(captionFont, page.painter().device());
    const QFontMetricsF answers(answerFont, page.painter().device());
    auto labelWidth = [&](int k) {
        return captions.horizontalAdvance(report.header[k].first + u':') / page.P(1) + 4;
    };
    // One answer in a cell of `cell` points from x; returns the cell's height.
    auto answerCell = [&](int k, double x, double top, double cell) {
        const double lw = labelWidth(k);
        const double room = cell - 2 * pad - lw;
        const double height = std::max(
            kHeaderRowHeight, page.WrappedHeight(room, report.header[k].second, answerFont) + 4);
        if (draw) {
            page.Text(page.Box(x + pad, top, lw, kHeaderRowHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, report.header[k].first + u':', captionFont,
                      kCaption);
            page.Wrapped(page.Box(x + pad + lw, top + 2, room, height - 2), report.header[k].second,
                         answerFont);
        }
        return height;
    };
    auto fitsHalf = [&](int k) {
        return answers.horizontalAdvance(report.header[k].second) / page.P(1) <=
               width / 2 - 2 * pad - labelWidth(k);
    };
    double top = y;
    for (int pair = 0; pair < 3; ++pair) {
        const int k = 2 * pair;
        if (top > y && draw) {
            const QRectF line = page.Box(kMargin, top, width, 0);
            page.Rule(line.topLeft(), line.topRight());
        }
        if (fitsHalf(k) && fitsHalf(k + 1)) {
            answerCell(k, kMargin, top, width / 2);
            answerCell(k + 1, kMargin + width / 2, top, width / 2);
            if (draw) {
                const QRectF middle = page.Box(kMargin + width / 2, top, 0, kHeaderRowHeight);
                page.Rule(middle.topLeft(), middle.bottomLeft());
            }
            top += kHeaderRowHeight;
            continue;
        }
        for (int j = k; j <= k + 1; ++j) {
            if (j > k && draw) {
                const QRectF line = page.Box(kMargin, top, width, 0);
                page.Rule(line.topLeft(), line.topRight(), 0.3);
            }
            top += answerCell(j, kMargin, top, width);
        }
    }
    if (draw) page.Frame(page.Box(kMargin, y, width, top - y));
    return top - y;
}

// The picture at the left, the shape's name, dimensions and volume beside it.
void DrawShape(Page& page, double y, const Report& report) {
    if (!report.picture.isNull()) {
        const QSizeF fitted =
            QSizeF(report.picture.size()).scaled(kPictureWidth, kShapeHeight, Qt::KeepAspectRatio);
        page.painter().drawImage(page.Box(kMargin, y + (kShapeHeight - fitted.height()) / 2,
                                          fitted.width(), fitted.height()),
                                 report.picture);
    }
    const double x = kMargin + kPictureWidth + 16;
    const double width = page.WidthPt() - kMargin - x;
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    double top = y + 2;
    page.Text(page.Box(x, top, width, 14), flags,
              report.shapeCaption + QStringLiteral(": ") + report.shapeName, page.Font(10, true));
    top += 18;
    page.Text(page.Box(x, top, width, 13), flags, report.dimensionsCaption, page.Font(9, true),
              kCaption);
    top += 13;
    for (const auto& [caption, text] : report.dimensions) {
        page.Text(page.Box(x + 8, top, width - 8, 12.5), flags,
                  caption + QStringLiteral(" = ") + text, page.Font(9));
        top += 12.5;
    }
    page.Text(page.Box(x, top + 2, width, 13), flags,
              report.volumeCaption + QStringLiteral(" = ") + report.volume, page.Font(9, true));
}

// A transmitter table's facts, two to a line; returns the height taken.
double DrawFacts(Page& page, double y, const QStringList& facts) {
    const double width = page.WidthPt() - 2 * kMargin;
    const double line = 12.5;
    for (int i = 0; i < facts.size(); ++i) {
        page.Text(page.Box(kMargin + (i % 2) * width / 2, y + (i / 2) * line, width / 2 - 6, line),
                  Qt::AlignLeft | Qt::AlignVCenter, facts[i], page.Font(8.5));
    }
    return ((facts.size() + 1) / 2) * line;
}

// A header row and rows in a ruled grid the width of the page; shares: each column's
// share of the width. The first column is aligned left, the others right.
double DrawGrid(Page& page, double y, const QStringList& columns,
                const std::vector<QStringList>& rows, const std::vector<double>& shares,
                double rowHeight, double fontSize) {
    const double width = page.WidthPt() - 2 * kMargin;
    const int count = static_cast<int>(columns.size());
    std::vector<double> edges{kMargin};
    for (int c = 0; c < count; ++c) edges.push_back(edges.back() + shares[c] * width);
    const double pad = 5;
    const double height = kTableHeaderHeight + rows.size() * rowHeight;

    page.Shade(page.Box(kMargin, y, width, kTableHeaderHeight));
    const QFont headerFont = page.Font(fontSize, true);
    const QFont cellFont = page.Font(fontSize);
    for (int c = 0; c < count; ++c) {
        const int align = c == 0 ? Qt::AlignLeft : Qt::AlignRight;
        page.Text(
            page.Box(edges[c] + pad, y, edges[c + 1] - edges[c] - 2 * pad, kTableHeaderHeight),
            align | Qt::AlignVCenter, columns[c], headerFont);
        double top = y + kTableHeaderHeight;
        for (const QStringList& row : rows) {
            page.Text(page.Box(edges[c] + pad, top, edges[c + 1] - edges[c] - 2 * pad, rowHeight),
                      align | Qt::AlignVCenter, c < row.size() ? row[c] : QString(), cellFont);
            top += rowHeight;
        }
    }
    page.Frame(page.Box(kMargin, y, width, height));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QRectF line = page.Box(kMargin, y + kTableHeaderHeight + r * rowHeight, width, 0);
        page.Rule(line.topLeft(), line.topRight(), r == 0 ? 0.8 : 0.3);
    }
    for (int c = 1; c < count; ++c) {
        const QRectF line = page.Box(edges[c], y, 0, height);
        page.Rule(line.topLeft(), line.bottomLeft(), 0.3);
    }
    return height;
}

// The header row and the 21 rows of the set-point table, rowHeight apart; a sixth column
// (the volume in litres or US gallons) takes its share from the others.
double DrawTable(Page& page, double y, const Report& report, double rowHeight) {
    std::vector<double> shares(kColumnShares.begin(), kColumnShares.end());
    if (report.columns.size() == 6) shares = {0.12, 0.1, 0.18, 0.18, 0.21, 0.21};
    return DrawGrid(page, y, report.columns, report.rows, shares, rowHeight,
                    rowHeight < 10 ? 7.5 : 8.5);
}

// What the vessel's true curve says of the table, wrapped; a warning framed on a shade.
// Draws when `draw`; returns the height taken.
double DrawNotice(Page& page, double y, const ReportNotice& notice, bool draw = true) {
    const double width = page.WidthPt() - 2 * kMargin;
    const double pad = notice.warning ? 4 : 0;
    const QFont font = page.Font(8.5, notice.warning);
    const double height = page.WrappedHeight(width - 2 * pad, notice.text, font) + 2 * pad;
    if (!draw) return height;
    if (notice.warning) {
        page.Shade(page.Box(kMargin, y, width, height));
        page.painter().setPen(QPen(QColor(180, 0, 0), page.P(1.5)));
        page.painter().setBrush(Qt::NoBrush);
        page.painter().drawRect(page.Box(kMargin, y, width, height));
    }
    page.Wrapped(page.Box(kMargin + pad, y + pad, width - 2 * pad, height - 2 * pad), notice.text,
                 font, notice.warning ? QColor(150, 0, 0) : Qt::black);
    return height;
}

// The transmitter's set-up: its caption, its values two to a line and its warnings framed.
// Draws when `draw`; returns the height taken.
double DrawSetUp(Page& page, double y, const DeviceReportSection& section, bool draw = true) {
    if (section.setUp.isEmpty()) return 0;
    const double top = y;
    if (draw) {
        page.Text(page.Box(kMargin, y, page.WidthPt() - 2 * kMargin, 13),
                  Qt::AlignLeft | Qt::AlignVCenter, section.setUpCaption, page.Font(9, true));
    }
    y += 13;
    y += draw ? DrawFacts(page, y, section.setUp) : ((section.setUp.size() + 1) / 2) * 12.5;
    if (!section.setUpWarnings.isEmpty()) {
        const ReportNotice warnings{section.setUpWarnings.join(u'\n'), true};
        y += 3 + DrawNotice(page, y + 3, warnings, draw);
    }
    return y - top + 6;
}

// Who prepared and who checked the table above the foot, one below the other across the
// width: the name on 40 %, a line to sign on 35 %, a line to date on 25 %; a name too long
// for its place goes across the width, wrapped and whole, with the lines below it.
// Draws when `draw`; returns the height taken.
constexpr double kSignOffLine = 18;
double DrawSignOff(Page& page, double y, const Report& report, double points, bool draw) {
    const double width = page.WidthPt() - 2 * kMargin;
    const QFont caption = page.Font(8, true);
    const QFont name = page.Font(points);
    const QFontMetricsF captions(caption, page.painter().device());
    const QFontMetricsF names(name, page.painter().device());
    auto labelWidth = [&](const QString& label) {
        return captions.horizontalAdvance(label) / page.P(1) + 3;
    };
    double top = y;
    for (const auto& [who, answer] : report.signOff) {
        const double lw = labelWidth(who + u':');
        const bool oneLine = names.horizontalAdvance(answer) / page.P(1) <= 0.4 * width - lw - 6;
        const double nameRoom = oneLine ? 0.4 * width - lw - 6 : width - lw;
        const double nameHeight = page.WrappedHeight(nameRoom, answer, name);
        const double height = oneLine ? kSignOffLine : nameHeight + 4 + kSignOffLine;
        if (draw) {
            page.Text(page.Box(kMargin, top + 4, lw, 11), Qt::AlignLeft | Qt::AlignVCenter,
                      who + u':', caption, kCaption);
            page.Wrapped(page.Box(kMargin + lw, top + 4, nameRoom, nameHeight + 2), answer, name);
            double x = kMargin + 0.4 * width;
            const double line = top + height - 3;
            for (const auto& [label, share] : {std::pair{report.signatureCaption + u':', 0.35},
                                               std::pair{report.signedOnCaption + u':', 0.25}}) {
                const double bw = labelWidth(label);
                page.Text(page.Box(x, line - 12, bw, 11), Qt::AlignLeft | Qt::AlignVCenter, label,
                          caption, kCaption);
                const QRectF rule = page.Box(x + bw, line, share * width - bw - 6, 0);
                page.Rule(rule.topLeft(), rule.topRight(), 0.6);
                x += share * width;
            }
        }
        top += height;
    }
    return top - y;
}

// A transmitter's table: the point column narrow, the others sharing the rest; up to
// 32 rows, closer together when there are more than the set-point table's 21.
double DrawDeviceTable(Page& page, double y, const DeviceReportSection& section) {
    const int count = static_cast<int>(section.columns.size());
    const bool crowded = section.rows.size() > 21;
    const double fontSize = crowded ? 7.5 : 8.5;
    // Each column's share of the width as its widest text's (with its padding), so that a
    // table in a transmitter's terms, with more columns, keeps every name whole.
    std::vector<double> shares(count, 0);
    double total = 0;
    for (int c = 0; c < count; ++c) {
        double widest = page.TextWidth(section.columns[c], page.Font(fontSize, true));
        for (const QStringList& row : section.rows) {
            if (c < row.size())
                widest = std::max(widest, page.TextWidth(row[c], page.Font(fontSize)));
        }
        shares[c] = widest + 12;
        total += shares[c];
    }
    for (double& share : shares) share /= total;
    return DrawGrid(page, y, section.columns, section.rows, shares, crowded ? 9.5 : kTableRowHeight,
                    fontSize);
}

// ---------------------------------------------------------------- output

ostrelix::Error CannotCreate(const QString& path) {
    return ostrelix::Error(ostrelix::ErrorKind::CannotCreate,
                           "Cannot create file " + QDir::toNativeSeparators(path).toStdString());
}

}  // namespace

QString ProgramVersion() { return QStringLiteral(OSTRELIX_VERSION); }

QPageSize ReportPageSize(const QLocale& locale) {
    // The countries whose paper is US Letter.
    static const QLocale::Territory kLetter[] = {
        QLocale::Belize,       QLocale::Canada,      QLocale::Chile,      QLocale::Colombia,
        QLocale::CostaRica,    QLocale::Guatemala,   QLocale::Mexico,     QLocale::Nicaragua,
        QLocale::Panama,       QLocale::Philippines, QLocale::PuertoRico, QLocale::ElSalvador,
        QLocale::UnitedStates, QLocale::Venezuela};
    for (QLocale::Territory territory : kLetter) {
        if (locale.territory() == territory) return QPageSize(QPageSize::Letter);
    }
    return QPageSize(QPageSize::A4);
}

QLocale PaperLocale() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        // "en_US.UTF-8" names the locale en_US; the encoding does not matter here.
        if (!name.isEmpty()) return QLocale(name.section(u'.', 0, 0).section(u'@', 0, 0));
    }
    return QLocale::system();
}

int ReportPages(const Report& report) { return report.exact ? 2 : 1; }

namespace {

// The foot of every page: a rule, the program, its version and the day; the page's
// number where there are more than one.
void DrawFoot(Page& page, const Report& report, int index) {
    const double width = page.WidthPt() - 2 * kMargin;
    const double footTop = page.HeightPt() - kTopMargin - kFootHeight;
    const QRectF rule = page.Box(kMargin, footTop, width, 0);
    page.Rule(rule.topLeft(), rule.topRight());
    const QRectF box = page.Box(kMargin, footTop + 1, width, kFootHeight - 1);
    page.Text(box, Qt::AlignLeft | Qt::AlignVCenter, report.foot, page.Font(8), kCaption);
    if (ReportPages(report) > 1) {
        page.Text(box, Qt::AlignRight | Qt::AlignVCenter,
                  report.pageOf.arg(index + 1).arg(ReportPages(report)), page.Font(8), kCaption);
    }
}

// The chart goes where there is room for all its labels; under answers long enough to
// leave less, the page holds everything else whole and leaves the chart out.
constexpr double kSmallestChart = kChartRoom;
constexpr double kSmallestDeviceChart = 100;

// A page's title, centred at its top; returns where what follows it starts.
double DrawTitle(Page& page, const QString& title, double points) {
    page.Text(page.Box(kMargin, kTopMargin, page.WidthPt() - 2 * kMargin, kTitleHeight - 4),
              Qt::AlignHCenter | Qt::AlignVCenter, title, page.Font(points, true));
    return kTopMargin + kTitleHeight;
}

// The room of a transmitter table's chart that its set-up may take before the answers are
// set smaller.
constexpr double kChartRoomForSetUp = 160;

// The first page: header, vessel, table, what the true curve says, chart and sign-off.
void PaintFirstPage(Page& page, QPainter& painter, const Report& report) {
    const double width = page.WidthPt() - 2 * kMargin;
    double y = DrawTitle(page, report.title, 15);
    const double footTop = page.HeightPt() - kTopMargin - kFootHeight;
    // Answers long enough to push the table off the page are set smaller, down to 5.5
    // points, so that the page holds every answer whole.
    // (The transmitter's set-up takes the chart's room first: the chart is left out where it
    // has too little.)
    const double setUp = report.device ? DrawSetUp(page, 0, *report.device, false) : 0;
    const double rows = report.device ? report.device->rows.size() * 9.5 + 40 +
                                            std::max(0.0, setUp - kChartRoomForSetUp)
                                      : report.rows.size() * kClosestTableRow;
    const double fixed = kShapeHeight + 2 * kGap + kTableHeaderHeight + rows + 80;
    double scale = 1;
    while (scale > 0.62 && y + DrawHeader(page, y, report, 9 * scale, false) +
                                   DrawSignOff(page, 0, report, 8.5 * scale, false) + fixed >
                               footTop) {
        scale *= 0.92;
    }
    y += DrawHeader(page, y, report, 9 * scale, true) + kGap;
    DrawShape(page, y, report);
    y += kShapeHeight + kGap;
    const double signOff = DrawSignOff(page, 0, report, 8.5 * scale, false);
    const double signTop = footTop - 4 - signOff;
    if (report.device) {
        y += DrawFacts(page, y, report.device->facts) + 6;
        y += DrawSetUp(page, y, *report.device);
        y += DrawDeviceTable(page, y, *report.device) + kGap + 2;
    } else {
        const double notice = report.notice ? DrawNotice(page, 0, *report.notice, false) + 6 : 0;
        const double rows = static_cast<double>(report.rows.size());
        const double spare =
            signTop - 6 - y - kTableHeaderHeight - 5 - notice - rows * kTableRowHeight - kChartRoom;
        const double rowHeight =
            spare >= 0 ? kTableRowHeight
                       : std::max(kClosestTableRow, kTableRowHeight + spare / std::max(1.0, rows));
        y += DrawTable(page, y, report, rowHeight) + 5;
        if (report.notice) y += DrawNotice(page, y, *report.notice) + 6;
    }

    DrawSignOff(page, signTop, report, 8.5 * scale, true);
    const QRectF chartArea = page.Box(kMargin, y, width, signTop - 6 - y);
    if (report.device) {
        // The transmitter table's chart lays its own labels out in any room it is given.
        if (signTop - 6 - y >= kSmallestDeviceChart) {
            PaintDeviceChart(painter, chartArea, report.device->chart, page.Font(7), page.P(0.5));
        }
    } else if (signTop - 6 - y >= kSmallestChart) {
        // The chart's fonts, and its frames and paddings at half a point per screen pixel:
        // the small page's plot is laid out with room for every axis label.
        const ChartFonts fonts{page.Font(9), page.Font(6.5), page.Font(7), page.Font(6.5),
                               page.P(0.5)};
        PaintChart(painter, chartArea, report.chart, fonts);
    }
    DrawFoot(page, report, 0);
}

// The exact table's page: its title, the tag and vessel again, its facts, rows and chart.
void PaintExactPage(Page& page, QPainter& painter, const Report& report) {
    const double width = page.WidthPt() - 2 * kMargin;
    double y = DrawTitle(page, report.exactTitle, 13);
    const QString about = report.header[0].first + QStringLiteral(": ") + report.header[0].second +
                          QStringLiteral("   ") + report.shapeCaption + QStringLiteral(": ") +
                          report.shapeName;
    const QFont font = page.Font(9);
    const double aboutHeight = page.WrappedHeight(width, about, font);
    page.Wrapped(page.Box(kMargin, y, width, aboutHeight), about, font);
    y += aboutHeight + 6;
    y += DrawFacts(page, y, report.exact->facts) + 6;
    y += DrawDeviceTable(page, y, *report.exact) + kGap + 2;
    const double footTop = page.HeightPt() - kTopMargin - kFootHeight;
    if (footTop - 6 - y >= kSmallestDeviceChart) {
        PaintDeviceChart(painter, page.Box(kMargin, y, width, footTop - 6 - y), report.exact->chart,
                         page.Font(7), page.P(0.5));
    }
    DrawFoot(page, report, 1);
}

}  // namespace

void PaintReport(QPainter& painter, const QRectF& sheet, const QPageSize& pageSize,
                 const Report& report, int index) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Page page(painter, sheet, pageSize, report.chinese);
    if (index == 1 && report.exact) {
        PaintExactPage(page, painter, report);
    } else {
        PaintFirstPage(page, painter, report);
    }
    painter.restore();
}

void WritePagesPdf(const QString& path, const QString& title, const QPageSize& pageSize, int pages,
                   const PagePainter& paint) {
    // The pages are made in memory and then written as the file whole, or not at all.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(pageSize);
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1200);
        writer.setTitle(title);
        writer.setCreator(QString::fromUtf8(kApplicationTitle) + u' ' + ProgramVersion());
        QPainter painter;
        if (!painter.begin(&writer)) throw CannotCreate(path);
        for (int index = 0; index < pages; ++index) {
            if (index > 0) writer.newPage();
            paint(painter, QRectF(painter.viewport()), index);
        }
        if (!painter.end()) {
            throw ostrelix::Error(ostrelix::ErrorKind::StreamWrite, "Stream write error");
        }
    }
    WriteExportFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

void WriteReportPdf(const QString& path, const Report& report, const QPageSize& pageSize) {
    WritePagesPdf(path, report.title, pageSize, ReportPages(report),
                  [&](QPainter& painter, const QRectF& sheet, int index) {
                      PaintReport(painter, sheet, pageSize, report, index);
                  });
}

QString QtReportPrinter::Print(const Report& report, const QPageSize& pageSize) {
    QString printerName;
    RunPrintJob(
        pdfFile_,
        [&pageSize, &printerName](QPrinter& printer) {
            printerName = printer.outputFileName().isEmpty() ? printer.printerName()
                                                             : printer.outputFileName();
            printer.setPageSize(pageSize);
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setDocName(QStringLiteral("Report"));
            printer.setFullPage(true);  // the page's margins are measured from the sheet's edges
        },
        [&report](QPainter& painter, QPrinter& printer) {
            // The sheet the printer took, which may differ from the paper asked for.
            for (int index = 0; index < ReportPages(report); ++index) {
                if (index > 0) printer.newPage();
                PaintReport(painter, QRectF(painter.viewport()), printer.pageLayout().pageSize(),
                            report, index);
            }
        });
    return printerName;
}

}  // namespace ui
