// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/dialogparts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "geom/units.h"
#include "ui/common/bytetext.h"
#include "ui/common/plaintext.h"

namespace ui {

QComboBox* NamedCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(Q(name));
    return combo;
}

QLineEdit* NamedEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(Q(name));
    return edit;
}

QPushButton* AddButton(QBoxLayout& row, QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(Q(name));
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

QLabel* AlarmLabel(QWidget* parent, const char* name) {
    QLabel* label = PlainLabel(parent);
    label->setObjectName(Q(name));
    label->setWordWrap(true);
    QPalette alarm = label->palette();
    alarm.setColor(QPalette::WindowText, QColor(190, 0, 0));
    label->setPalette(alarm);
    return label;
}

void FillLengthUnits(QComboBox& list, const QString& none) {
    list.addItem(none);
    for (const geom::LengthUnitFacts& row : geom::kLengthUnits) {
        if (row.unit != geom::Unit::None) list.addItem(Q(row.symbol));
    }
}

void CompactRows(QAbstractItemView& view) {
    if (auto* table = qobject_cast<QTableView*>(&view)) {
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
    }
}

}  // namespace ui
