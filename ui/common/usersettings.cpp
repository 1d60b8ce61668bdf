// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/usersettings.h"

#include <QDir>
#include <QFileInfo>

#include "ui/common/bytetext.h"
#include "ui/common/messageboxes.h"
#include "ui/common/texts.h"

namespace ui {
namespace {

const QString kOrganisation = QStringLiteral("Kestrom");
const QString kApplication = QStringLiteral("Ostrelix");

// Whether the program has said in this run that the settings cannot be kept.
bool told = false;

}  // namespace

QString UserSettingsPath() {
    // Opening the settings reads their file at once. A probe of a name the program never
    // writes tells the folder Qt keeps them in (the user's, or the one set for tests).
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, kOrganisation,
                          kApplication + QStringLiteral(".folder-probe"));
    return QFileInfo(probe.fileName()).dir().filePath(kApplication + QStringLiteral(".ini"));
}

std::unique_ptr<QSettings> OpenUserSettings(MessageBoxes& boxes, bool chinese) {
    const QString path = UserSettingsPath();
    const QFileInfo file(path);
    // A regular file, a link to one, or nothing yet (a link leading nowhere is nothing).
    if (!file.exists() || file.isFile()) {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           kOrganisation, kApplication);
    }
    if (!told) {
        told = true;
        const InterfaceTexts& texts = Texts(chinese);
        boxes.Show({Q(texts.settingsNotKept).arg(QDir::toNativeSeparators(path)),
                    Q(texts.warningCaption), QMessageBox::Warning, QMessageBox::Ok,
                    QMessageBox::Ok});
    }
    return nullptr;
}

QString SettingText(const QSettings* settings, const QString& key) {
    if (settings == nullptr) return QString();
    QString text = settings->value(key).toString();
    if (text.size() > kShownLength) text.truncate(kShownLength);
    return text;
}

}  // namespace ui
