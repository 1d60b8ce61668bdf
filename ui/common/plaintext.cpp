// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/plaintext.h"

#include <QMessageBox>

namespace ui {

QLabel* PlainLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void ShowPlain(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

}  // namespace ui
