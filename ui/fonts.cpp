#include "ui/fonts.h"

#include <QStringList>
#include <map>
#include <tuple>

namespace ui {

QFont DesignFont(const QString& family, int pixelSize, bool bold) {
    // Each design font is made once; its copies share what the font system resolved for
    // it (the face found for the family list, its metrics and glyphs).
    static std::map<std::tuple<QString, int, bool>, QFont> made;
    const auto key = std::make_tuple(family, pixelSize, bold);
    if (const auto found = made.find(key); found != made.end()) return found->second;

    QFont font;
    QStringList families{family};
    if (family == u"MS Sans Serif") families << QStringLiteral("Microsoft Sans Serif");
    families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans")
             << QStringLiteral("Nimbus Sans") << QStringLiteral("Sans Serif");
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return made.emplace(key, font).first->second;
}

}  // namespace ui
