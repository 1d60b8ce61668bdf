// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>

namespace ui {

namespace {

QFont FontOf(const QString& family, int pixelSize, bool bold) {
    QFont font;
    if (!family.isEmpty()) font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The installed family that stands for a design family: the family itself, else the
// first of its stand-ins that the system has, else none (the system's sans serif).
// Looked up once per design family in the list of installed families, so that no font
// is loaded and no alias is asked for to find it.
QString InstalledFamily(const QString& family) {
    static std::map<QString, QString> found;
    if (const auto known = found.find(family); known != found.end()) return known->second;
    QStringList candidates{family};
    if (family == u"MS Sans Serif") candidates << QStringLiteral("Microsoft Sans Serif");
    candidates << QStringLiteral("Arial") << QStringLiteral("Liberation Sans")
               << QStringLiteral("Nimbus Sans");
    // Installed families by name; a family that several foundries make is listed as
    // "Name [foundry]".
    std::map<QString, QString> installed;
    for (const QString& name : QFontDatabase::families()) {
        const qsizetype foundry = name.indexOf(QStringLiteral(" ["));
        installed.emplace((foundry < 0 ? name : name.left(foundry)).toCaseFolded(), name);
    }
    QString result;
    for (const QString& candidate : candidates) {
        if (const auto match = installed.find(candidate.toCaseFolded()); match != installed.end()) {
            result = match->second;
            break;
        }
    }
    return found.emplace(family, result).first->second;
}

}  // namespace

QFont DesignFont(const QString& family, int pixelSize, bool bold) {
    return FontOf(InstalledFamily(family), pixelSize, bold);
}

}  // namespace ui
