// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/report.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <exception>

#include "base/error.h"
#include "base/numbers.h"
#include "calc/setpoints.h"
#include "tableout/devicetable.h"
#include "ui/chart/chartprinter.h"
#include "ui/common/bytetext.h"
#include "ui/common/devicedisplay.h"
#include "ui/common/errorbox.h"
#include "ui/common/exportfile.h"
#include "ui/common/texts.h"

#ifndef OSTRELIX_VERSION
#error "the build names the program's version in OSTRELIX_VERSION"
#endif

namespace ui {

namespace {

QString DateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

// ---------------------------------------------------------------- page layout

// Sizes on the page, in points (1/72 inch).
constexpr double kMargin = 36;
constexpr double kTitleHeight = 26;
constexpr double kHeaderRowHeight = 15;
constexpr double kShapeHeight = 100;
constexpr double kPictureWidth = 150;
constexpr double kTableHeaderHeight = 13;
constexpr double kTableRowHeight = 11;
constexpr double kFootHeight = 12;
constexpr double kGap = 10;
constexpr std::array<double, 5> kColumnShares{0.14, 0.14, 0.24, 0.24, 0.24};

const QColor kRule(160, 160, 160);
const QColor kShade(232, 232, 232);
const QColor kCaption(64, 64, 64);

// Draws in the device's own coordinates; P() turns points into them.
class Page {
  public:
    Page(QPainter& painter, const QRectF& sheet, const QPageSize& pageSize, bool chinese)
        : painter_(painter),
          sheet_(sheet),
          scale_(sheet.width() / pageSize.size(QPageSize::Point).width()),
          chinese_(chinese) {}

    double P(double points) const { return points * scale_; }
    QRectF Box(double x, double y, double w, double h) const {
        return {sheet_.left() + P(x), sheet_.top() + P(y), P(w), P(h)};
    }
    double WidthPt() const { return sheet_.width() / scale_; }
    double HeightPt() const { return sheet_.height() / scale_; }

    // A sans serif face; in the Chinese report one with the Chinese characters first,
    // so that they come from the face that is embedded.
    QFont Font(double points, bool bold = false) const {
        QFont font;
        QStringList families;
        if (chinese_) families << QStringLiteral("WenQuanYi Micro Hei");
        families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans")
                 << QStringLiteral("DejaVu Sans") << QStringLiteral("WenQuanYi Micro Hei");
        font.setFamilies(families);
        font.setStyleHint(QFont::SansSerif);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setPixelSize(std::max(1, qRound(P(points))));
        font.setBold(bold);
        return font;
    }

    void Text(const QRectF& box, int flags, const QString& text, const QFont& font,
              const QColor& colour = Qt::black) {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QString shown =
            QFontMetricsF(font, painter_.device()).elidedText(text, Qt::ElideRight, box.width());
        painter_.drawText(box, flags | Qt::TextSingleLine, shown);
    }

    void Rule(const QPointF& from, const QPointF& to, double widthPt = 0.5) {
        painter_.setPen(QPen(kRule, P(widthPt)));
        painter_.drawLine(from, to);
    }

    void Frame(const QRectF& box, double widthPt = 0.5) {
        painter_.setPen(QPen(kRule, P(widthPt)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box);
    }

    void Shade(const QRectF& box) { painter_.fillRect(box, kShade); }

    QPainter& painter() { return painter_; }

  private:
    QPainter& painter_;
    QRectF sheet_;
    double scale_;
    bool chinese_;
};

// The six answers in a framed block of three rows and two columns.
void DrawHeader(Page& page, double y, const Report& report) {
    const double width = page.WidthPt() - 2 * kMargin;
    const double cell = width / 2;
    const double pad = 5;
    const QFont captionFont = page.Font(8.5, true);
    const QFont answerFont = page.Font(9);
    for (int k = 0; k < 6; ++k) {
        const double x = kMargin + (k % 2) * cell;
        const double top = y + (k / 2) * kHeaderRowHeight;
        const auto& [caption, answer] = report.header[k];
        const QString label = caption + QStringLiteral(":");
        const double labelWidth =
            QFontMetricsF(captionFont, page.painter().device()).horizontalAdvance(label) /
                page.P(1) +
            4;
        page.Text(page.Box(x + pad, top, labelWidth, kHeaderRowHeight),
                  Qt::AlignLeft | Qt::AlignVCenter, label, captionFont, kCaption);
        page.Text(
            page.Box(x + pad + labelWidth, top, cell - 2 * pad - labelWidth, kHeaderRowHeight),
            Qt::AlignLeft | Qt::AlignVCenter, answer, answerFont);
    }
    page.Frame(page.Box(kMargin, y, width, 3 * kHeaderRowHeight));
    for (int row = 1; row < 3; ++row) {
        const QRectF line = page.Box(kMargin, y + row * kHeaderRowHeight, width, 0);
        page.Rule(line.topLeft(), line.topRight());
    }
    const QRectF middle = page.Box(kMargin + cell, y, 0, 3 * kHeaderRowHeight);
    page.Rule(middle.topLeft(), middle.bottomLeft());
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

// The header row and the 21 rows of the set-point table.
double DrawTable(Page& page, double y, const Report& report) {
    QStringList columns;
    for (const QString& column : report.columns) columns << column;
    std::vector<QStringList> rows;
    for (const auto& row : report.rows) rows.emplace_back(row.begin(), row.end());
    return DrawGrid(page, y, columns, rows,
                    std::vector<double>(kColumnShares.begin(), kColumnShares.end()),
                    kTableRowHeight, 8.5);
}

// A transmitter's table: the point column narrow, the others sharing the rest; up to
// 32 rows, closer together when there are more than the set-point table's 21.
double DrawDeviceTable(Page& page, double y, const DeviceReportSection& section) {
    const int count = static_cast<int>(section.columns.size());
    std::vector<double> shares(count, count > 1 ? 0.92 / (count - 1) : 1.0);
    if (count > 1) shares[0] = 0.08;
    const bool crowded = section.rows.size() > 21;
    return DrawGrid(page, y, section.columns, section.rows, shares, crowded ? 9.5 : kTableRowHeight,
                    crowded ? 7.5 : 8.5);
}

// ---------------------------------------------------------------- output

ostrelix::Error CannotCreate(const QString& path) {
    return ostrelix::Error(ostrelix::ErrorKind::CannotCreate,
                           "Cannot create file " + QDir::toNativeSeparators(path).toStdString());
}

}  // namespace

namespace {

// What every report page carries: its title, the header the technician filled in, the
// captions and the foot.
Report ReportFrame(const ReportHeader& header, bool chinese, const QDate& producedOn) {
    const InterfaceTexts& texts = Texts(chinese);
    Report report;
    report.chinese = chinese;
    report.title = Q(texts.reportTitle);
    report.header = {{{Q(texts.tagNumber), header.tagNumber},
                      {Q(texts.vessel), header.vessel},
                      {Q(texts.location), header.location},
                      {Q(texts.instrument), header.instrument},
                      {Q(texts.preparedBy), header.preparedBy},
                      {Q(texts.date), DateText(header.date)}}};
    report.shapeCaption = Q(texts.shape);
    report.dimensionsCaption = Q(texts.dimensions);
    report.volumeCaption = Q(texts.volume);
    report.foot =
        Q(texts.produced)
            .arg(QString::fromUtf8(kApplicationTitle), ProgramVersion(), DateText(producedOn));
    return report;
}

}  // namespace

Report MakeReport(const tableout::Table& table, const ReportHeader& header, QImage picture,
                  bool chinese, std::string_view decimalSeparator, const QDate& producedOn) {
    Report report = ReportFrame(header, chinese, producedOn);
    report.shapeName = Q(table.name);
    report.picture = std::move(picture);
    for (std::size_t k = 0; k < table.captions.size(); ++k) {
        if (!table.captions[k].empty())
            report.dimensions.emplace_back(Q(table.captions[k]), Q(table.texts[k]));
    }
    report.volume = Q(ostrelix::num::Shortest(table.volume, decimalSeparator));
    const tableout::Header columns = ColumnHeader(chinese);
    for (std::size_t c = 0; c < columns.size(); ++c) report.columns[c] = Q(columns[c]);

    ChartContent& chart = report.chart;
    chart.title = {QStringLiteral("Kestrom"),
                   QStringLiteral("Quarvion Set Points [") + report.shapeName + u']'};
    for (const tableout::Row& row : table.rows) {
        report.rows.push_back({Q(row.label), QString::number(row.levelPercent),
                               Q(ostrelix::num::Shortest(row.level, decimalSeparator)),
                               Q(ostrelix::num::Shortest(row.volumePercent, decimalSeparator)),
                               Q(ostrelix::num::Shortest(row.volume, decimalSeparator))});
        const double value = static_cast<double>(row.volumePercent);
        chart.points.push_back(
            {Q(row.label), value, Q(calc::LegendValue(value, decimalSeparator))});
    }
    for (const auto& [caption, text] : report.dimensions) chart.foot << caption + u'=' + text;
    chart.foot << Q(table.volumeText) + QStringLiteral(" Unit");
    chart.legendVisible = true;
    return report;
}

Report MakeDeviceReport(const geom::Vessel& vessel, const geom::DeviceTable& table,
                        const DeviceReportVessel& about, const ReportHeader& header, bool chinese,
                        std::string_view decimalSeparator, const QDate& producedOn) {
    const DeviceTexts& words = Texts(chinese).device;
    Report report = ReportFrame(header, chinese, producedOn);
    report.shapeName = about.name;
    report.picture = about.picture;
    report.dimensions = about.dimensions;
    const char* unit = geom::UnitSymbol(table.unit);
    auto length = [&](double value) {
        QString text = SignificantText(value, 7, decimalSeparator);
        if (*unit != '\0') text += u' ' + Q(unit);
        return text;
    };
    report.volume = SignificantText(vessel.TotalVolume(), 7, decimalSeparator);
    if (*unit != '\0') report.volume += u' ' + Q(unit) + QStringLiteral("³");

    DeviceReportSection section;
    section.columns = DeviceHeaderTexts(table, chinese);
    for (const geom::TableRow& row : table.rows)
        section.rows.push_back(DeviceRowTexts(table, row, decimalSeparator));
    const char* spacing = table.spacing == geom::Spacing::Equal   ? words.spacingEqual
                          : table.spacing == geom::Spacing::Bends ? words.spacingBends
                                                                  : words.spacingList;
    auto fact = [](const char* caption, const QString& text) {
        return Q(caption) + QStringLiteral(": ") + text;
    };
    section.facts
        << fact(words.span, Q(words.spanRange).arg(length(table.spanLow), length(table.spanHigh)))
        << fact(words.volumeBasis,
                Q(table.basis == geom::VolumeBasis::Span ? words.basisSpan : words.basisVessel))
        << fact(words.spacing, Q(spacing)) << fact(words.points, QString::number(table.rows.size()))
        << Q(words.worstError)
               .arg(ErrorText(table.worst.points, decimalSeparator), length(table.worst.level))
        << Q(words.equal21Error).arg(ErrorText(table.equal21.points, decimalSeparator));
    section.chart = MakeDeviceChart(vessel, table, chinese);
    report.device = std::move(section);
    return report;
}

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

void PaintReport(QPainter& painter, const QRectF& sheet, const QPageSize& pageSize,
                 const Report& report) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Page page(painter, sheet, pageSize, report.chinese);
    const double width = page.WidthPt() - 2 * kMargin;

    double y = kMargin;
    page.Text(page.Box(kMargin, y, width, kTitleHeight - 4), Qt::AlignHCenter | Qt::AlignVCenter,
              report.title, page.Font(15, true));
    y += kTitleHeight;
    DrawHeader(page, y, report);
    y += 3 * kHeaderRowHeight + kGap;
    DrawShape(page, y, report);
    y += kShapeHeight + kGap;
    if (report.device) {
        y += DrawFacts(page, y, report.device->facts) + 6;
        y += DrawDeviceTable(page, y, *report.device) + kGap + 2;
    } else {
        y += DrawTable(page, y, report) + kGap + 2;
    }

    const double footTop = page.HeightPt() - kMargin - kFootHeight;
    const QRectF chartArea = page.Box(kMargin, y, width, footTop - 6 - y);
    if (report.device) {
        PaintDeviceChart(painter, chartArea, report.device->chart, page.Font(7), page.P(0.5));
    } else {
        // The chart's fonts, and its frames and paddings at half a point per screen pixel:
        // the small page's plot is laid out with room for every axis label.
        const ChartFonts fonts{page.Font(9), page.Font(6.5), page.Font(7), page.Font(6.5),
                               page.P(0.5)};
        PaintChart(painter, chartArea, report.chart, fonts);
    }

    const QRectF rule = page.Box(kMargin, footTop, width, 0);
    page.Rule(rule.topLeft(), rule.topRight());
    page.Text(page.Box(kMargin, footTop + 1, width, kFootHeight - 1),
              Qt::AlignLeft | Qt::AlignVCenter, report.foot, page.Font(8), kCaption);
    painter.restore();
}

void WriteReportPdf(const QString& path, const Report& report, const QPageSize& pageSize) {
    // The page is made in memory and then written as the file whole, or not at all.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(pageSize);
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1200);
        writer.setTitle(report.title);
        writer.setCreator(QString::fromUtf8(kApplicationTitle) + u' ' + ProgramVersion());
        QPainter painter;
        if (!painter.begin(&writer)) throw CannotCreate(path);
        PaintReport(painter, QRectF(painter.viewport()), pageSize, report);
        if (!painter.end()) {
            throw ostrelix::Error(ostrelix::ErrorKind::StreamWrite, "Stream write error");
        }
    }
    WriteExportFile(path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

void QtReportPrinter::Print(const Report& report, const QPageSize& pageSize) {
    RunPrintJob(
        pdfFile_,
        [&pageSize](QPrinter& printer) {
            printer.setPageSize(pageSize);
            printer.setPageOrientation(QPageLayout::Portrait);
            printer.setDocName(QStringLiteral("Report"));
            printer.setFullPage(true);  // the page's margins are measured from the sheet's edges
        },
        [&report](QPainter& painter, QPrinter& printer) {
            // The sheet the printer took, which may differ from the paper asked for.
            PaintReport(painter, QRectF(painter.viewport()), printer.pageLayout().pageSize(),
                        report);
        });
}

}  // namespace ui
