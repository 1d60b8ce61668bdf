// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Digits: as shown / every digit" beside Copy and CSV: what the exports write, the digits
// the window shows or every digit the program holds. One choice for the window and the
// dialogs, remembered in the user's settings.
#include <QWidget>

#include "base/numbers.h"

class QComboBox;

namespace ui {

class MessageBoxes;

// The remembered choice (as shown until the user chose otherwise), and keeping a new one.
ostrelix::num::Digits LoadDigits(MessageBoxes& boxes, bool chinese);
void SaveDigits(ostrelix::num::Digits digits, MessageBoxes& boxes, bool chinese);

// A label and a list of the two choices (objectName "Digits"), set to the remembered
// choice; a change is remembered at once.
class DigitsChoice : public QWidget {
    Q_OBJECT
  public:
    DigitsChoice(MessageBoxes& boxes, bool chinese, QWidget* parent = nullptr);
    ostrelix::num::Digits Value() const;
    QComboBox* List;
};

}  // namespace ui
