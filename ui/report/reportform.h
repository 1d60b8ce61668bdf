// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small form that asks what a commissioning report names in its header, and the
// memory of its answers between runs. The answers live in the user's configuration
// folder (organisation "Kestrom", application "Ostrelix", group "Report"), never
// beside the program's state files.
#include <QDate>
#include <QDialog>
#include <QString>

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
};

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
    ReportForm(const ReportHeader& header, bool chinese, QWidget* parent = nullptr);
    ReportHeader Header() const;

    TEdit* TagNumber;
    TEdit* Vessel;
    TEdit* Location;
    TEdit* Instrument;
    TEdit* PreparedBy;
    QDateEdit* Date;
};

// The form goes through ReportForms, so that the report menu items can be driven
// without a person at the screen.
class ReportForms {
  public:
    virtual ~ReportForms() = default;
    // Shows the form filled with header; on OK header takes the answers and true is
    // returned, on Cancel header stays as it was.
    virtual bool Ask(QWidget* parent, bool chinese, ReportHeader& header) = 0;
};

// The form as a modal dialog.
class QtReportForms : public ReportForms {
  public:
    bool Ask(QWidget* parent, bool chinese, ReportHeader& header) override;
};

}  // namespace ui
