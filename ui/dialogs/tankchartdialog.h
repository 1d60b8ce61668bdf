// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table > Tank chart… (and the device dialog's Tank chart… button): the vessel's volume
// at every step of level from empty to full, in the length unit cubed or a volume unit
// and with a density as a mass; or the level at every step of volume. Its rows are shown
// as many as there are, copied, exported as CSV and as a PDF of as many pages as they take.
// The choices are remembered in the user's configuration (group "TankChart"), never in
// INF/.
#include <QDialog>
#include <QString>
#include <optional>
#include <string>

#include "geom/tankchart.h"
#include "geom/vessel.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace ui {

class DigitsChoice;
class FileDialogs;
class MessageBoxes;
class TankChartModel;

struct TankChartStart {
    const geom::Vessel* vessel = nullptr;  // outlives the dialog
    QString vesselName;
    std::optional<geom::Unit> unit;  // the length unit the vessel was typed in, where named
    bool chinese = false;
    std::string decimalSeparator = ".";
};

class TankChartDialog : public QDialog {
    Q_OBJECT
  public:
    TankChartDialog(const TankChartStart& start, MessageBoxes& boxes, FileDialogs& files,
                    QWidget* parent = nullptr);
    ~TankChartDialog() override;

    // The chart the choices make; none when they make none, and then Status says why.
    const std::optional<geom::TankChart>& Chart() const { return chart_; }

    void Remake();
    void CopyClick();
    void ExportCsvClick();
    void ExportPdfClick();
    void done(int result) override;

    QComboBox* Unit;
    QLineEdit* Step;
    QCheckBox* Inverse;
    QLineEdit* VolumeStep;
    QComboBox* VolumeUnit;
    QLineEdit* Density;
    QComboBox* MassUnit;
    QLabel* Status;
    QLabel* Summary;
    QTableView* Rows;
    QPushButton* CopyButton;
    QPushButton* ExportCsvButton;
    QPushButton* ExportPdfButton;
    QPushButton* CloseButton;
    DigitsChoice* Digits;

  private:
    void BuildDesign();
    void LoadChoices();
    void SaveChoices() const;
    // The choices as options; a refusal's words where they make none.
    std::optional<geom::ChartOptions> Options(QString& why) const;
    QString RefusalText(const geom::ChartRefusal& refusal) const;

    TankChartStart start_;
    MessageBoxes& boxes_;
    FileDialogs& files_;
    TankChartModel* model_;
    bool loading_ = false;
    std::optional<geom::TankChart> chart_;
};

}  // namespace ui
