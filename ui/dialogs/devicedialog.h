// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Table > Device table…: the exact table a level transmitter holds, made from the true
// geometry of the vessel. The vessel is the window's selected shape with the dimensions
// now in its boxes (read, never stored), or a lying drum or a standing vessel with
// heads typed here. The technician chooses the number of points, their spacing, the
// transmitter's span and what its volume % is of, and reads the rows, the worst error
// of the transmitter's straight lines against the exact curve and a chart of both;
// copies the table, exports it as CSV or as a PDF report. The choices are remembered
// between runs in the user's configuration (group "DeviceTable"), never in INF/.
#include <QDialog>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/error.h"
#include "geom/devicetable.h"
#include "geom/transmitter.h"
#include "geom/vessel.h"
#include "ui/chart/vesselpicture.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace ui {

struct DeviceTexts;

class DeviceChartView;
class DigitsChoice;
class FileDialogs;
class MessageBoxes;
class ReportForms;
class TankChartDialog;
class TransmitterPart;

// What the dialog starts from: the window's selected shape and its boxes' texts.
struct DeviceDialogStart {
    int shape = 0;      // 1 to 11; 0 when none is selected
    QString shapeName;  // as the selector lists it
    std::array<std::string, 4> texts;
    bool chinese = false;
    std::string decimalSeparator = ".";
    // A vessel made elsewhere (a fitted vessel, or measured pairs joined by a curve), in
    // place of the shape's: the first source then names it.
    std::shared_ptr<geom::Vessel> given{};
    QString givenName{};
};

// Where the vessel comes from, in the order of the dialog's first choice.
enum class VesselSource { Shape, Drum, Standing };

class DeviceTableDialog : public QDialog {
    Q_OBJECT
  public:
    DeviceTableDialog(const DeviceDialogStart& start, MessageBoxes& boxes, FileDialogs& files,
                      ReportForms& forms, QWidget* parent = nullptr);
    ~DeviceTableDialog() override;

    // The vessel and the table as the choices now make them; none when they make none,
    // and then Status says why.
    const geom::Vessel* Vessel() const { return vessel_.get(); }
    const std::optional<geom::DeviceTable>& Table() const { return table_; }
    // The table in the transmitter's own terms, when its part asks for them and describes
    // the instrument whole.
    const std::optional<geom::InstrumentTable>& Instrument() const { return instrument_; }

    // Makes the vessel and the table again from the choices; every change of a choice
    // does so.
    void Remake();
    // The buttons. Errors of the exports go to the application's error box.
    void CopyClick();
    void ExportCsvClick();
    void ExportReportClick();
    // The tank chart of the vessel the dialog now holds, in its length unit where named.
    void TankChartClick();
    // Stands in for showing the tank chart's dialog (tests drive it); none: it is shown.
    std::function<void(TankChartDialog&)> tankChartRunner;
    // Remembers the choices; closing the dialog does so.
    void SaveChoices() const;
    void done(int result) override;

    // Components.
    QTabWidget* Inputs;  // the vessel and table, and the transmitter
    TransmitterPart* Transmitter;
    QComboBox* Source;
    QLabel* DiameterLabel;
    QLineEdit* Diameter;
    QLabel* StraightLabel;
    QLineEdit* Straight;
    QLabel* FirstHeadLabel;
    QComboBox* FirstHead;
    QLineEdit* FirstDepth;
    QLabel* SecondHeadLabel;
    QComboBox* SecondHead;
    QLineEdit* SecondDepth;
    QLabel* DishLabel;
    QLineEdit* DishF;
    QLabel* KnuckleLabel;
    QLineEdit* KnuckleK;
    // The second head's radii, where both heads are torispherical with radii typed.
    QLabel* SecondDishLabel;
    QLineEdit* SecondDishF;
    QLabel* SecondKnuckleLabel;
    QLineEdit* SecondKnuckleK;
    QCheckBox* ConcaveBottom;  // a standing vessel's bottom dished upward
    VesselPicture* Picture;
    QSpinBox* Points;
    QComboBox* Spacing;
    QLineEdit* Levels;
    QLineEdit* SpanLow;
    QLineEdit* SpanHigh;
    QComboBox* Basis;
    QComboBox* Unit;
    QTableWidget* Rows;
    QLabel* Status;
    QLabel* Needed;  // what is still to be typed, said quietly
    QLabel* TotalVolume;
    QLabel* WorstError;
    QLabel* Equal21Error;
    QLabel* SetUpFigures;   // what is typed into the transmitter, or what it still needs
    QLabel* SetUpWarnings;  // what the technician must look at, and a set-up value that is wrong
    DeviceChartView* Chart;
    QLineEdit* PercentIn;
    QLabel* LevelOut;
    QLineEdit* LevelIn;
    QLabel* VolumeOut;
    QPushButton* CopyButton;
    QPushButton* ExportCsvButton;
    QPushButton* ExportReportButton;
    QPushButton* TankChartButton;
    QPushButton* CloseButton;
    DigitsChoice* Digits;

  private:
    // The typed dimensions of a drum and of a standing vessel, each kept while the other
    // is shown.
    struct VesselFields {
        QString diameter, straight;
        int first = 0, second = 0;
        QString firstDepth, secondDepth, f, k, f2, k2;
        bool concave = false;
    };

    void BuildDesign();
    QGroupBox* BuildVesselInputs(const DeviceTexts& texts);
    void PlaceVesselFields(QGridLayout& grid);
    QGroupBox* BuildTableChoices(const DeviceTexts& texts);
    QVBoxLayout* BuildResults(const DeviceTexts& texts);
    QGridLayout* BuildLookups(const DeviceTexts& texts);
    QHBoxLayout* BuildButtons(const DeviceTexts& texts);
    void ConnectChanges();
    void LoadChoices();
    VesselSource CurrentSource() const;
    // The vessel as the source list names it: the shape's name, "Lying drum", ...
    QString VesselName() const;
    void SourceChanged();
    void ShowFields(const VesselFields& fields);
    VesselFields TypedFields() const;
    void EnableFields();
    geom::Built TypedVessel(VesselSource source);
    VesselDrawing TypedDrawing(VesselSource source, std::optional<ostrelix::Error>& wrong);
    geom::TableOptions ChosenOptions() const;
    void ShowTable();
    void MakeInstrument();
    void ShowSetUp(const QString& missing = QString(), const QString& wrong = QString());
    void ClearTable(const QString& why, const QString& needed = QString());
    void PointsChanged(int points);
    void ShowLookups();
    // A typed number as the boxes read it; throws ostrelix::Error naming the field.
    double Number(const QString& text, const QString& field) const;
    double Number(const QLineEdit* edit, const QString& field) const;
    // None for an empty field.
    std::optional<double> OptionalNumber(const QLineEdit* edit, const QString& field) const;

    DeviceDialogStart start_;
    QImage shapePicture_;  // the selected shape's picture; null when it cannot be read
    MessageBoxes& boxes_;
    FileDialogs& files_;
    ReportForms& forms_;
    std::array<VesselFields, 2> fields_;  // drum, standing
    VesselSource shown_ = VesselSource::Shape;
    bool loading_ = false;
    QStringList needed_;  // the typed vessel's fields still empty
    std::shared_ptr<geom::Vessel> vessel_;
    std::optional<geom::DeviceTable> table_;
    geom::Mounting mounting_;
    std::optional<geom::InstrumentTable> instrument_;
};

}  // namespace ui
