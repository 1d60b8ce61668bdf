#include "ui/errorbox.h"

namespace ui {

QString ErrorBoxText(const QString& text) {
    if (text.isEmpty() || text.back().unicode() <= u'.') return text;
    return text + u'.';
}

QString ErrorTextForBox(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void ShowErrorBox(MessageBoxes& boxes, const QString& text) {
    boxes.Show({ErrorBoxText(text), QString::fromUtf8(kApplicationTitle), QMessageBox::Critical,
                QMessageBox::Ok, QMessageBox::Ok});
}

}  // namespace ui
