// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's Table menu: the table of the last successful computation taken out of
// the program, as tab-separated text on the clipboard, as a CSV file, as a PDF
// commissioning report or as the same report printed. The items act on the table the
// window keeps beside its chart; they never compute.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "calc/computation.h"

namespace tableout {
struct Table;
}

namespace ui {

class FileDialogs;
class MessageBoxes;
class ReportForms;
class ReportPrinter;
struct Report;
struct ReportHeader;
class DeviceTableDialog;
class TankChartDialog;
class CalibrationDialog;
class TForm1;

class TableMenu : public QObject {
    Q_OBJECT
  public:
    // Connects the window's Table items to the handlers below. Numbers are written
    // with decimalSeparator (the locale's), except in a CSV file where the field
    // separator would clash with it. Errors go to the application's error box.
    TableMenu(TForm1& form, MessageBoxes& boxes, FileDialogs& files, ReportForms& forms,
              ReportPrinter& printer, std::string decimalSeparator);

    // Handlers; each does nothing when the window keeps no table.
    void CopyTable1Click();
    void ExportCsv1Click();
    void ExportPdf1Click();
    void PrintReport1Click();
    // Opens the check of the kept table against the exact geometry, modal to the window.
    void CheckExact1Click();

  private:
    tableout::Table KeptTable() const;
    // The report of the kept table with its check, for the header given.
    Report KeptReport(const ReportHeader& header) const;

    TForm1& form_;
    MessageBoxes& boxes_;
    FileDialogs& files_;
    ReportForms& forms_;
    ReportPrinter& printer_;
    std::string decimalSeparator_;
};

// The window's Table > Device table… item: opens the dialog on the window's selected
// shape and boxes. run shows the dialog and returns when it is closed (tests replace it
// to drive the dialog); by default it runs it modally.
class DeviceTableItem : public QObject {
    Q_OBJECT
  public:
    using Runner = std::function<void(DeviceTableDialog&)>;
    DeviceTableItem(TForm1& form, MessageBoxes& boxes, FileDialogs& files, ReportForms& forms,
                    std::string decimalSeparator, Runner run = {});
    void DeviceTable1Click();

  private:
    TForm1& form_;
    MessageBoxes& boxes_;
    FileDialogs& files_;
    ReportForms& forms_;
    std::string decimalSeparator_;
    Runner run_;
};

// Table > Tank chart…: the chart of the selected shape with the texts now in its boxes
// (read, never stored). `run` stands in for showing the dialog, as for the device table.
class TankChartItem : public QObject {
    Q_OBJECT
  public:
    using Runner = std::function<void(TankChartDialog&)>;
    TankChartItem(TForm1& form, MessageBoxes& boxes, FileDialogs& files,
                  std::string decimalSeparator, Runner run = {});
    void TankChart1Click();

  private:
    TForm1& form_;
    MessageBoxes& boxes_;
    FileDialogs& files_;
    std::string decimalSeparator_;
    Runner run_;
};

// Table > Measured calibration…: pairs measured on a tank, a vessel fitted to them and a
// transmitter table from either. `run` stands in for showing the dialog.
class CalibrationItem : public QObject {
    Q_OBJECT
  public:
    using Runner = std::function<void(CalibrationDialog&)>;
    CalibrationItem(TForm1& form, MessageBoxes& boxes, FileDialogs& files, ReportForms& forms,
                    std::string decimalSeparator, Runner run = {});
    void Calibration1Click();

  private:
    TForm1& form_;
    MessageBoxes& boxes_;
    FileDialogs& files_;
    ReportForms& forms_;
    std::string decimalSeparator_;
    Runner run_;
};

}  // namespace ui
