// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/messageboxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <algorithm>

#include "ui/common/plaintext.h"

namespace ui {

namespace {

// Room the window manager's title bar takes beside the caption: the window's icon and
// its buttons, and the bar's own margins.
constexpr int kTitleBarAllowance = 140;

}  // namespace

int CaptionWidth(const QString& caption) {
    // Title bars commonly write the caption in a bold face of the desktop's font.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarAllowance;
}

std::unique_ptr<QMessageBox> QtMessageBoxes::Build(const MessageBox& box) {
    // The text is set once the box shows text as text, so that no markup in it is ever
    // read.
    auto dialog = std::make_unique<QMessageBox>(box.icon, box.caption, QString(), box.buttons);
    ShowPlain(*dialog);
    dialog->setText(box.text);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (box.defaultButton != QMessageBox::NoButton) dialog->setDefaultButton(box.defaultButton);
    // The box sizes itself to its text and buttons when shown; a row of this width
    // under them keeps it wide enough for the whole caption in the title bar.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(box.caption), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    }
    return dialog;
}

QMessageBox::StandardButton QtMessageBoxes::Show(const MessageBox& box) {
    const std::unique_ptr<QMessageBox> dialog = Build(box);
    // With standard buttons exec() answers the button that closed the box.
    return static_cast<QMessageBox::StandardButton>(dialog->exec());
}

}  // namespace ui
