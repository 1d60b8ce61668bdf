// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report/tankchartpdf.h"

#include <QFontMetricsF>
#include <algorithm>

#include "tableout/tankchart.h"
#include "ui/common/bytetext.h"
#include "ui/common/errorbox.h"
#include "ui/common/texts.h"
#include "ui/report/report.h"
#include "ui/report/reportpage.h"

namespace ui {
namespace {

// Sizes on the page, in points.
constexpr double kMargin = 36;
constexpr double kTop = 28;
constexpr double kTitle = 20;
constexpr double kLine = 12;
constexpr double kHead = 12;  // a group's row of column names
constexpr double kRow = 9.5;
constexpr double kFoot = 12;
constexpr double kCellPad = 6;  // around a cell's text
constexpr double kGroupGap = 10;
constexpr double kFontSize = 7.5;

// Where the groups and rows lie on a page of pageSize.
struct Grid {
    int groups = 1;
    int rowsPerGroup = 1;
    double top = 0;
    double groupWidth = 0;
    std::vector<double> cells;  // each column's width
};

// Each column's width in points: its widest text at the pages' size, with its padding.
std::vector<double> ColumnWidths(const TankChartPages& pages) {
    // Measured at 100 pixels to the point and scaled, so that the width does not depend on
    // the device's resolution.
    const QFontMetricsF head(ReportFont(pages.chinese, 100, true));
    const QFontMetricsF cell(ReportFont(pages.chinese, 100));
    std::vector<double> widths;
    for (int c = 0; c < pages.columns.size(); ++c) {
        double widest = head.horizontalAdvance(pages.columns[c]);
        for (const QStringList& row : pages.rows) {
            if (c < row.size()) widest = std::max(widest, cell.horizontalAdvance(row[c]));
        }
        widths.push_back(widest * kFontSize / 100 + 2 * kCellPad);
    }
    return widths;
}

Grid Layout(const TankChartPages& pages, const QPageSize& pageSize) {
    const QSizeF size = pageSize.size(QPageSize::Point);
    Grid grid;
    const double width = size.width() - 2 * kMargin;
    grid.cells = pages.widths.size() == static_cast<std::size_t>(pages.columns.size())
                     ? pages.widths
                     : ColumnWidths(pages);
    grid.groupWidth = 0;
    for (double w : grid.cells) grid.groupWidth += w;
    grid.groups =
        std::max(1, static_cast<int>((width + kGroupGap) / (grid.groupWidth + kGroupGap)));
    grid.top = kTop + kTitle + 2 * kLine + 6;
    const double bottom = size.height() - kTop - kFoot - 6;
    grid.rowsPerGroup = std::max(1, static_cast<int>((bottom - grid.top - kHead) / kRow));
    return grid;
}

QString Columns(const geom::TankChart& chart, const tableout::ChartWords& words) {
    QStringList names;
    for (const std::string& name : tableout::ChartHeader(chart, words)) names << Q(name);
    return names.join(QStringLiteral(", "));
}

}  // namespace

TankChartPages MakeTankChartPages(const geom::TankChart& chart, const QString& tagNumber,
                                  const QString& vessel, bool chinese,
                                  std::string_view decimalSeparator, const QDate& producedOn) {
    const InterfaceTexts& all = Texts(chinese);
    const TankChartTexts& t = all.tankChart;
    const tableout::ChartWords words{t.level, t.volume, t.mass};
    TankChartPages pages;
    pages.chinese = chinese;
    pages.title = Q(t.caption);
    pages.about = Q(all.tagNumber) + QStringLiteral(": ") + tagNumber + QStringLiteral("    ") +
                  Q(all.vessel) + QStringLiteral(": ") + vessel;
    pages.units = Q(t.units).arg(Columns(chart, words));
    for (const std::string& name : tableout::ChartHeader(chart, words)) pages.columns << Q(name);
    pages.rows.reserve(chart.rows.size());
    for (const geom::ChartRow& row : chart.rows) {
        QStringList cells;
        for (const std::string& cell :
             tableout::ChartCells(chart, row, decimalSeparator, ostrelix::num::Digits::Shown))
            cells << Q(cell);
        pages.rows.push_back(std::move(cells));
    }
    const std::string unit = chart.options.inverse ? tableout::ChartVolumeSymbol(chart.options)
                                                   : tableout::ChartLengthSymbol(chart.options);
    // A step typed as a fraction (1/8) is shown as one; a decimal as its number.
    std::int64_t tens = chart.options.step.denominator;
    while (tens > 1 && tens % 10 == 0) tens /= 10;
    const QString step = tens == 1 ? ShownQuantity(chart.options.step.Value(), decimalSeparator)
                                   : QString::number(chart.options.step.numerator) + u'/' +
                                         QString::number(chart.options.step.denominator);
    pages.foot = Q(t.stepFoot).arg(unit.empty() ? step : step + u' ' + Q(unit)) +
                 QStringLiteral("  ·  ") +
                 Q(all.produced)
                     .arg(QString::fromUtf8(kApplicationTitle), ProgramVersion(),
                          producedOn.toString(Qt::ISODate));
    pages.pageOf = Q(all.report.pageOf);
    pages.widths = ColumnWidths(pages);
    return pages;
}

int TankChartRowsPerPage(const TankChartPages& pages, const QPageSize& pageSize) {
    const Grid grid = Layout(pages, pageSize);
    return grid.groups * grid.rowsPerGroup;
}

int TankChartPageCount(const TankChartPages& pages, const QPageSize& pageSize) {
    const int perPage = TankChartRowsPerPage(pages, pageSize);
    return std::max(1, static_cast<int>((pages.rows.size() + perPage - 1) / perPage));
}

void PaintTankChartPage(QPainter& painter, const QRectF& sheet, const QPageSize& pageSize,
                        const TankChartPages& pages, int index) {
    Page page(painter, sheet, pageSize, pages.chinese);
    const Grid grid = Layout(pages, pageSize);
    const double width = page.WidthPt() - 2 * kMargin;
    page.Text(page.Box(kMargin, kTop, width, kTitle), Qt::AlignHCenter | Qt::AlignVCenter,
              pages.title, page.Font(13, true));
    page.Text(page.Box(kMargin, kTop + kTitle, width, kLine), Qt::AlignLeft | Qt::AlignVCenter,
              pages.about, page.Font(8.5));
    page.Text(page.Box(kMargin, kTop + kTitle + kLine, width, kLine),
              Qt::AlignLeft | Qt::AlignVCenter, pages.units, page.Font(8.5));

    const int columns = static_cast<int>(pages.columns.size());
    const QFont head = page.Font(kFontSize, true);
    const QFont cell = page.Font(kFontSize);
    const std::size_t first = static_cast<std::size_t>(index) * grid.groups * grid.rowsPerGroup;
    for (int g = 0; g < grid.groups; ++g) {
        const std::size_t from = first + static_cast<std::size_t>(g) * grid.rowsPerGroup;
        if (from >= pages.rows.size()) break;
        const std::size_t to =
            std::min(pages.rows.size(), from + static_cast<std::size_t>(grid.rowsPerGroup));
        const double x = kMargin + g * (grid.groupWidth + kGroupGap);
        page.Shade(page.Box(x, grid.top, grid.groupWidth, kHead));
        // Where each column starts within its group.
        std::vector<double> left{x};
        for (double w : grid.cells) left.push_back(left.back() + w);
        for (int c = 0; c < columns; ++c) {
            page.Text(page.Box(left[c] + kCellPad / 2, grid.top, grid.cells[c] - kCellPad, kHead),
                      Qt::AlignRight | Qt::AlignVCenter, pages.columns[c], head);
        }
        double y = grid.top + kHead;
        for (std::size_t r = from; r < to; ++r) {
            for (int c = 0; c < columns && c < pages.rows[r].size(); ++c) {
                page.Text(page.Box(left[c] + kCellPad / 2, y, grid.cells[c] - kCellPad, kRow),
                          Qt::AlignRight | Qt::AlignVCenter, pages.rows[r][c], cell);
            }
            y += kRow;
            // A rule under every fifth row guides the eye along a line.
            if ((r - from) % 5 == 4 && r + 1 < to) {
                const QRectF line = page.Box(x, y, grid.groupWidth, 0);
                page.Rule(line.topLeft(), line.topRight(), 0.3);
            }
        }
        page.Frame(page.Box(x, grid.top, grid.groupWidth, y - grid.top));
    }
    const double footTop = page.HeightPt() - kTop - kFoot;
    page.Text(page.Box(kMargin, footTop, width, kFoot), Qt::AlignLeft | Qt::AlignVCenter,
              pages.foot, page.Font(7.5));
    page.Text(page.Box(kMargin, footTop, width, kFoot), Qt::AlignRight | Qt::AlignVCenter,
              pages.pageOf.arg(index + 1).arg(TankChartPageCount(pages, pageSize)), page.Font(7.5));
}

void WriteTankChartPdf(const QString& path, const TankChartPages& pages,
                       const QPageSize& pageSize) {
    WritePagesPdf(path, pages.title, pageSize, TankChartPageCount(pages, pageSize),
                  [&](QPainter& painter, const QRectF& sheet, int index) {
                      PaintTankChartPage(painter, sheet, pageSize, pages, index);
                  });
}

}  // namespace ui
