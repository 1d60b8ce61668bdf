// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scaffolding for the Table menu tests: a save dialog, a report form and a report
// printer that a test scripts, the user's configuration folder moved into the scratch
// folder, and the window started with its Table menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QPageSize>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/filedialogs.h"
#include "ui/report/report.h"
#include "ui/report/reportform.h"
#include "ui/window/tablemenu.h"
#include "window_support.h"

namespace uitest {

// Answers every save dialog with `answer` and every open dialog with `open` (empty:
// cancelled) and records the save requests.
class ScriptedFileDialogs : public ui::FileDialogs {
  public:
    QString SaveFileName(QWidget* parent, const ui::SaveFileRequest& request) override;
    QString OpenFileName(QWidget*, const ui::OpenFileRequest&) override { return open; }
    QString answer;
    QString open;
    std::vector<ui::SaveFileRequest> requests;
};

// Records the form as it was offered and answers it with `answers`, or cancels.
class ScriptedReportForms : public ui::ReportForms {
  public:
    bool Ask(QWidget* parent, bool chinese, ui::ReportKind kind, ui::ReportHeader& header) override;
    bool accept = true;
    ui::ReportHeader answers;
    std::vector<ui::ReportHeader> offered;
    std::vector<bool> offeredInChinese;
    std::vector<ui::ReportKind> kinds;
};

class RecordingReportPrinter : public ui::ReportPrinter {
  public:
    // Answers with the name of a printer of its own.
    QString Print(const ui::Report& report, const QPageSize& pageSize) override;
    std::vector<ui::Report> printed;
    std::vector<QPageSize> pageSizes;
};

// A header with every field filled, so that each can be looked for on the page.
ui::ReportHeader SampleHeader();

// The window tests' scratch folder, plus a configuration folder of the test's own.
class TableMenuTest : public WindowTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the window with its Table menu; numbers use decimalSeparator.
    ui::TForm1& StartWithMenu(const std::string& decimalSeparator = ".");
    // Types the texts into the four boxes and presses OK.
    void Compute(const QStringList& texts);
    // The text that Copy table puts on the clipboard.
    QString CopiedTable();
    QString ConfigDir() const { return config_.path(); }

    ScriptedFileDialogs files;
    ScriptedReportForms forms;
    RecordingReportPrinter reportPrinter;
    std::unique_ptr<ui::TableMenu> menu;

  private:
    QTemporaryDir config_;
};

// Triggers `item`, whose dialog hands itself to `drive` instead of showing itself; `body`
// drives the dialog, then its Close button closes it.
template <class Dialog>
void DriveDialog(QAction* item, std::function<void(Dialog&)>& drive,
                 const std::function<void(Dialog&)>& body) {
    bool ran = false;
    drive = [&](Dialog& dialog) {
        ran = true;
        body(dialog);
        dialog.CloseButton->click();
    };
    item->trigger();
    EXPECT_TRUE(ran) << "the dialog did not open";
}

// The lines of a text, split at CR LF; a last line end leaves no empty line.
QStringList CrLfLines(const QString& text);

}  // namespace uitest
