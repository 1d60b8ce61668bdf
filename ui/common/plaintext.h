// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts shown as text. Qt's labels and message boxes read a text that looks like markup
// as markup: a box text "<img src=...>" would make them open the file it names, "<h1>"
// would set it large. Every label and message box of the program shows what it is given
// letter for letter, whatever a user typed, pasted, saved or imported.
#include <QLabel>
#include <QString>

class QMessageBox;
class QWidget;

namespace ui {

// A label that shows its text as plain text.
QLabel* PlainLabel(QWidget* parent, const QString& text = QString());

// The message box shows its text as plain text.
void ShowPlain(QMessageBox& box);

}  // namespace ui
