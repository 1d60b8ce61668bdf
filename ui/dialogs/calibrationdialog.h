// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table > Measured calibration…: pairs of level and volume measured on a real tank (a
// calibration certificate, or a metered filling) read from a CSV file and shown beside a
// lying drum's or a standing vessel's exact curve with each pair's residual and what must
// be looked at; the vessel's dimensions and the level's zero fitted to them, each with its
// standard error; and a transmitter table made from the fitted vessel or from the pairs
// themselves. The choices are remembered in the user's configuration (group
// "Calibration"), never in INF/.
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "calibration/fit.h"
#include "calibration/measured.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {

class DeviceTableDialog;
class FileDialogs;
class MessageBoxes;
class ReportForms;

class CalibrationDialog : public QDialog {
    Q_OBJECT
  public:
    CalibrationDialog(bool chinese, std::string decimalSeparator, MessageBoxes& boxes,
                      FileDialogs& files, ReportForms& forms, QWidget* parent = nullptr);
    ~CalibrationDialog() override;

    // What the file and the choices now give: the pairs, the fit.
    const std::optional<calibration::Measured>& Measured() const { return measured_; }
    const std::optional<calibration::Fit>& Fitted() const { return fit_; }

    void Remake();
    void OpenClick();
    void DeviceTableClick();
    void done(int result) override;
    // Stands in for showing the device table's dialog (tests drive it); none: it is shown.
    std::function<void(DeviceTableDialog&)> deviceRunner;

    QComboBox* Kind;
    QLineEdit* Diameter;
    QLabel* StraightLabel;
    QLineEdit* Straight;
    QComboBox* FirstHead;
    QComboBox* SecondHead;
    QLineEdit* Depth;
    QLineEdit* DishF;
    QLineEdit* KnuckleK;
    QComboBox* Unit;
    QLabel* File;
    QPushButton* OpenButton;
    QCheckBox* Increments;
    QCheckBox* Fit;
    QLabel* Status;
    QLabel* FitSummary;
    QTableWidget* Pairs;
    QComboBox* From;
    QPushButton* DeviceTableButton;
    QPushButton* CloseButton;

  private:
    void BuildDesign();
    void LoadChoices();
    void SaveChoices() const;
    // The vessel the fields describe; throws ostrelix::Error for a field that is no number.
    geom::VesselDescription Guess() const;
    void ShowPairs(const calibration::CheckedPairs& checked);
    void ShowFit();
    // Why pairs give nothing, in the interface's language.
    QString RefusalText(const calibration::Refusal& refusal) const;

    bool chinese_;
    std::string sep_;
    MessageBoxes& boxes_;
    FileDialogs& files_;
    ReportForms& forms_;
    QString path_;
    bool loading_ = false;
    std::optional<calibration::Measured> measured_;
    std::optional<calibration::Fit> fit_;
};

}  // namespace ui
