// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/digitschoice.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/common/bytetext.h"
#include "ui/common/plaintext.h"
#include "ui/common/texts.h"
#include "ui/common/usersettings.h"

namespace ui {
namespace {

const QString kKey = QStringLiteral("exports/digits");
const QString kEvery = QStringLiteral("every");
const QString kShown = QStringLiteral("shown");

}  // namespace

ostrelix::num::Digits LoadDigits(MessageBoxes& boxes, bool chinese) {
    const auto settings = OpenUserSettings(boxes, chinese);
    return SettingText(settings.get(), kKey) == kEvery ? ostrelix::num::Digits::Every
                                                       : ostrelix::num::Digits::Shown;
}

void SaveDigits(ostrelix::num::Digits digits, MessageBoxes& boxes, bool chinese) {
    if (const auto settings = OpenUserSettings(boxes, chinese)) {
        settings->setValue(kKey, digits == ostrelix::num::Digits::Every ? kEvery : kShown);
    }
}

DigitsChoice::DigitsChoice(MessageBoxes& boxes, bool chinese, QWidget* parent) : QWidget(parent) {
    const ExportTexts& texts = Texts(chinese).exports;
    List = new QComboBox(this);
    List->setObjectName(QStringLiteral("Digits"));
    List->addItem(Q(texts.digitsShown));
    List->addItem(Q(texts.digitsEvery));
    List->setCurrentIndex(LoadDigits(boxes, chinese) == ostrelix::num::Digits::Every ? 1 : 0);
    QLabel* label = PlainLabel(this, Q(texts.digits));
    label->setBuddy(List);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(List);
    connect(List, &QComboBox::currentIndexChanged, this,
            [this, &boxes, chinese] { SaveDigits(Value(), boxes, chinese); });
}

ostrelix::num::Digits DigitsChoice::Value() const {
    return List->currentIndex() == 1 ? ostrelix::num::Digits::Every : ostrelix::num::Digits::Shown;
}

}  // namespace ui
