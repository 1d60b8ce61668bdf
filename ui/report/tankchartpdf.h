// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tank chart on as many pages as it needs, laid out as printed dip charts are: on every
// page the title, the tag and the vessel, the columns' units, then several column groups
// side by side (level and volume, and the mass with a density), the rows running down the
// first group and on in the next; in the foot the step, the program's version and "page N
// of M".
#include <QDate>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "geom/tankchart.h"

class QPainter;
class QRectF;

namespace ui {

struct TankChartPages {
    bool chinese = false;
    QString title;
    QString about;  // the tag number and the vessel
    QString units;  // the columns with their units
    QStringList columns;
    std::vector<QStringList> rows;
    // Each column's width in points: its widest text's, so that no number is cut short.
    std::vector<double> widths;
    QString foot;    // the step, the program and its version, the day
    QString pageOf;  // "page %1 of %2"
};

// The pages' contents, in the interface's language; numbers as shown, with
// decimalSeparator.
TankChartPages MakeTankChartPages(const geom::TankChart& chart, const QString& tagNumber,
                                  const QString& vessel, bool chinese,
                                  std::string_view decimalSeparator, const QDate& producedOn);

// How many rows a page holds, and how many pages the chart takes, on paper of pageSize.
int TankChartRowsPerPage(const TankChartPages& pages, const QPageSize& pageSize);
int TankChartPageCount(const TankChartPages& pages, const QPageSize& pageSize);

// Paints page `index` (from 0) into sheet, the whole page on the device.
void PaintTankChartPage(QPainter& painter, const QRectF& sheet, const QPageSize& pageSize,
                        const TankChartPages& pages, int index);

// The pages as a PDF file, written whole or not at all; throws ostrelix::Error.
void WriteTankChartPdf(const QString& path, const TankChartPages& pages, const QPageSize& pageSize);

}  // namespace ui
