// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small form that asks what a commissioning report names in its header, and the
// memory of its answers between runs. The answers live in the user's configuration
// folder (organisation "Kestrom", application "Ostrelix", group "Report"), never
// beside the program's state files.
#include <QDate>
#include <QDialog>
#include <QString>

#include "geom/units.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace ui {

class TEdit;

class MessageBoxes;

struct ReportHeader {
    QString tagNumber;
    QString vessel;  // vessel / service
    QString location;
    QString instrument;
    QString preparedBy;
    QDate date;
    QString checkedBy;
    // The set-point report's length unit (its columns and dimensions carry it) and whether
    // it adds the vessel's exact table; a transmitter table's report has its own unit.
    geom::Unit unit = geom::Unit::None;
    bool exactTable = false;
};

// Which report the form is asked for: the set-point table's offers the unit and the exact
// table; a transmitter table's report takes them from its dialog.
enum class ReportKind { SetPoints, Device };

// The answers of the last report, with today's date: a report is dated the day it is
// made unless the user says otherwise. Each answer is held to the length the window lays
// out. Settings that cannot be kept are said once through `boxes`.
ReportHeader LoadReportHeader(const QDate& today, MessageBoxes& boxes, bool chinese);
// Remembers the answers but the date. A configuration that cannot be written is not
// an error of the report: the form then only starts empty next time.
void SaveReportHeader(const ReportHeader& header, MessageBoxes& boxes, bool chinese);

class ReportForm : public QDialog {
    Q_OBJECT
  public:
    ReportForm(const ReportHeader& header, bool chinese, ReportKind kind,
               QWidget* parent = nullptr);
    ReportHeader Header() const;

    TEdit* TagNumber;
    TEdit* Vessel;
    TEdit* Location;
    TEdit* Instrument;
    TEdit* PreparedBy;
    QDateEdit* Date;
    TEdit* CheckedBy;
    QComboBox* Unit;
    QCheckBox* ExactTable;
};

// The form goes through ReportForms, so that the report menu items can be driven
// without a person at the screen.
class ReportForms {
  public:
    virtual ~ReportForms() = default;
    // Shows the form filled with header; on OK header takes the answers and true is
    // returned, on Cancel header stays as it was.
    virtual bool Ask(QWidget* parent, bool chinese, ReportKind kind, ReportHeader& header) = 0;
};

// The form as a modal dialog.
class QtReportForms : public ReportForms {
  public:
    bool Ask(QWidget* parent, bool chinese, ReportKind kind, ReportHeader& header) override;
};

}  // namespace ui
