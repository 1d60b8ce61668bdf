#include "ui/fonts.h"

#include <QFontInfo>
#include <QStringList>
#include <map>
#include <tuple>

namespace ui {

namespace {

QFont FontOf(const QStringList& families, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The installed face that stands for a design family: the family itself, else the
// first of its stand-ins that the system has. Looked up once per design family, so
// that each further size or weight goes straight to that face.
QString InstalledFamily(const QString& family) {
    static std::map<QString, QString> found;
    if (const auto known = found.find(family); known != found.end()) return known->second;
    QStringList families{family};
    if (family == u"MS Sans Serif") families << QStringLiteral("Microsoft Sans Serif");
    families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans")
             << QStringLiteral("Nimbus Sans") << QStringLiteral("Sans Serif");
    return found.emplace(family, QFontInfo(FontOf(families, 12, false)).family()).first->second;
}

}  // namespace

QFont DesignFont(const QString& family, int pixelSize, bool bold) {
    // Each design font is made once; its copies share what the font system resolved
    // for it (its face, metrics and glyphs).
    static std::map<std::tuple<QString, int, bool>, QFont> made;
    const auto key = std::make_tuple(family, pixelSize, bold);
    if (const auto known = made.find(key); known != made.end()) return known->second;
    return made.emplace(key, FontOf({InstalledFamily(family)}, pixelSize, bold)).first->second;
}

}  // namespace ui
