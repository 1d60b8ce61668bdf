// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table > Check against exact geometry: the set points of the kept table beside the
// vessel's true filling curve, point by point, with the verdict, the notes on what a
// transmitter will object to, the error of a transmitter's straight lines, and a chart of
// both curves and their difference. The dialog reads the table it was given and writes
// only the clipboard and the CSV file the user names.
#include <QDialog>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/computation.h"
#include "crosscheck/comparison.h"
#include "crosscheck/crosscheck.h"
#include "geom/check.h"

class QLabel;
class QPainter;
class QPushButton;
class QTableWidget;

namespace ui {

class DigitsChoice;
class FileDialogs;
class MessageBoxes;
struct CheckTexts;

// What the comparison chart shows; x is the level in % of the full level.
struct CheckChartContent {
    std::vector<QPointF> setPoints;    // the 21 points (level %, set point %)
    std::vector<QPointF> exact;        // the true curve, finely sampled; empty without a vessel
    std::vector<QPointF> differences;  // (level %, set point - exact in points); likewise
};

// The chart's content for a table, its check and its vessel (null when there is none).
CheckChartContent MakeCheckChartContent(const calc::TableResult& table,
                                        const geom::CheckReport& report,
                                        const geom::Vessel* vessel);

// Draws both curves over 0 to 100 % in the upper part of `area` and the differences on a
// scale of their own in the lower part, with the legend from `texts`.
void PaintCheckChart(QPainter& painter, const QRectF& area, const CheckChartContent& content,
                     const CheckTexts& texts);

class CheckChart : public QWidget {
    Q_OBJECT
  public:
    CheckChart(CheckChartContent content, const CheckTexts& texts, QWidget* parent = nullptr);
    const CheckChartContent& Content() const { return content_; }
    QSize sizeHint() const override { return {420, 360}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CheckChartContent content_;
    const CheckTexts& texts_;
};

class CheckDialog : public QDialog {
    Q_OBJECT
  public:
    // shapeName: the shape as the selector lists it; chinese: the interface language;
    // decimalSeparator: the locale's, for the numbers in the table, the copy and the file;
    // makeExactTable: opens the device table on the same vessel over the dialog it is given
    // (the button is shown only with it).
    CheckDialog(const calc::TableResult& table, const std::string& shapeName, bool chinese,
                MessageBoxes& boxes, FileDialogs& files, std::string decimalSeparator,
                std::function<void(QWidget*)> makeExactTable = {}, QWidget* parent = nullptr);
    ~CheckDialog() override;

    const crosscheck::TableCheck& Report() const { return report_; }

    // The buttons' handlers. Errors go to the application's error box.
    void CopyClick();
    void ExportCsvClick();
    // What Copy and CSV write: the lines of what the check found, then the rows, in the
    // digits chosen.
    std::string Delimited(std::string_view fieldSeparator) const;

    // Components.
    QLabel* Summary;
    QTableWidget* Points;
    QLabel* Verdict;
    QLabel* Transmitter;
    QLabel* Notes;
    CheckChart* Chart;
    QPushButton* CopyButton;
    QPushButton* ExportCsvButton;
    QPushButton* CloseButton;
    QPushButton* ExactTableButton;  // null without makeExactTable
    DigitsChoice* Digits;

  private:
    void BuildPoints();
    void BuildWords(bool chinese);

    calc::TableResult table_;
    std::string shapeName_;
    bool chinese_;
    crosscheck::TableCheck report_;
    const CheckTexts& texts_;
    MessageBoxes& boxes_;
    FileDialogs& files_;
    std::string decimalSeparator_;
    crosscheck::ComparisonWords words_;  // what the check found, in the dialog's language
};

}  // namespace ui
