// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's message boxes (questions, information and errors) all go through
// MessageBoxes, so that the window's behaviour can be driven without a person at the
// screen: the program uses QtMessageBoxes, tests use a scripted implementation.
#include <QMessageBox>
#include <QString>
#include <memory>

namespace ui {

struct MessageBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Shows the box, waits until the user closes it and returns the button pressed
    // (the box's escape answer when it was closed without a button).
    virtual QMessageBox::StandardButton Show(const MessageBox& box) = 0;
};

// Real message boxes. They are application-modal: while one is open the windows of
// the program take no input, so no second computation can start inside its wait.
class QtMessageBoxes : public MessageBoxes {
  public:
    QMessageBox::StandardButton Show(const MessageBox& box) override;

    // The box Show shows, ready to be shown: its texts, icon and buttons (their texts
    // in the application's installed translation), its default button, and at least
    // the width that the caption needs in the title bar.
    static std::unique_ptr<QMessageBox> Build(const MessageBox& box);
};

// The width a window needs for the whole caption in its title bar.
int CaptionWidth(const QString& caption);

}  // namespace ui
