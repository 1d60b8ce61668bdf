// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's file dialogs go through FileDialogs, so that the exports can be driven
// without a person at the screen: the program uses QtFileDialogs, tests answer with a
// path of their own.
#include <QDate>
#include <QString>

class QWidget;

namespace ui {

class MessageBoxes;

struct SaveFileRequest {
    QString caption;
    QString suggestedFile;  // the folder and name the dialog opens with
    QString filter;         // e.g. "CSV (*.csv)"
    QString suffix;         // added to a name typed without one, e.g. "csv"
};

struct OpenFileRequest {
    QString caption;
    QString folder;  // where the dialog opens
    QString filter;
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // Asks for the file to write; empty when the user cancels.
    virtual QString SaveFileName(QWidget* parent, const SaveFileRequest& request) = 0;
    // Asks for a file to read; empty when the user cancels.
    virtual QString OpenFileName(QWidget* parent, const OpenFileRequest& request) = 0;
};

// The toolkit's file dialogs, modal to parent; the save dialog asks before replacing a
// file, the open dialog takes only a file that exists.
class QtFileDialogs : public FileDialogs {
  public:
    QString SaveFileName(QWidget* parent, const SaveFileRequest& request) override;
    QString OpenFileName(QWidget* parent, const OpenFileRequest& request) override;
};

// The name an export is offered under: the tag number, what the file holds (the shape or
// the vessel) and the date, "LT-10234A horizontal elliptical cylinder 2026-12-13.pdf";
// characters a file name cannot hold on any desktop become "_", spaces are kept, parts
// left empty are left out.
QString ProposedFileName(const QString& tag, const QString& subject, const QDate& date,
                         const QString& suffix);

// The folder the save dialogs open in: the one an export went to last, remembered in the
// user's settings; the first time (or when it is gone) the user's Documents folder, or
// home where there is none.
QString ExportFolder(MessageBoxes& boxes, bool chinese);

// Asks for an export's file, opening in ExportFolder on ProposedFileName; the folder of a
// file chosen is remembered. Empty when the user cancels.
struct ExportFileQuestion {
    QString caption, filter, suffix;
    QString tag, subject;
};
QString AskExportFile(FileDialogs& files, QWidget* parent, MessageBoxes& boxes, bool chinese,
                      const ExportFileQuestion& question);

}  // namespace ui
