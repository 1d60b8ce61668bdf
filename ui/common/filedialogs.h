// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's file dialogs go through FileDialogs, so that the exports can be driven
// without a person at the screen: the program uses QtFileDialogs, tests answer with a
// path of their own.
#include <QString>

class QWidget;

namespace ui {

struct SaveFileRequest {
    QString caption;
    QString suggestedFile;  // the folder and name the dialog opens with
    QString filter;         // e.g. "CSV (*.csv)"
    QString suffix;         // added to a name typed without one, e.g. "csv"
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // Asks for the file to write; empty when the user cancels.
    virtual QString SaveFileName(QWidget* parent, const SaveFileRequest& request) = 0;
};

// The toolkit's save dialog, modal to parent; it asks before replacing a file.
class QtFileDialogs : public FileDialogs {
  public:
    QString SaveFileName(QWidget* parent, const SaveFileRequest& request) override;
};

}  // namespace ui
