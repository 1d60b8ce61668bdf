// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts every dialog of the program is made of, each named (its objectName) so that
// tests and the measuring tools find it: lists, boxes, buttons that never take Enter for
// themselves, a line that says in red what is wrong, and tables of compact rows.
#include <QString>
#include <functional>

class QAbstractItemView;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

QComboBox* NamedCombo(QWidget* parent, const char* name);
QLineEdit* NamedEdit(QWidget* parent, const char* name);
// A button added to `row`; Enter in a box does not press it.
QPushButton* AddButton(QBoxLayout& row, QWidget* parent, const char* name, const QString& text);
// Red text, wrapped: what stands in the way.
QLabel* AlarmLabel(QWidget* parent, const char* name);
// The length units' list: `none` (no unit named), then the units of the table of units in
// its order, so that a unit's place in the list is its place in the enumeration.
void FillLengthUnits(QComboBox& list, const QString& none);
// Rows of one line of text each, so that a whole table shows.
void CompactRows(QAbstractItemView& view);

// Shows `dialog` modally, or hands it to `run` where one stands in (the tests drive the
// dialogs so).
template <class Dialog>
void ShowOrRun(Dialog& dialog, const std::function<void(Dialog&)>& run) {
    if (run) {
        run(dialog);
    } else {
        dialog.exec();
    }
}

}  // namespace ui
