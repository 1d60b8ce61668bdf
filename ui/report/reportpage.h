// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page of a report being painted: sizes in points (1/72 inch) turned into the device's
// coordinates, the report's fonts (the Chinese face first in the Chinese report, so that
// its characters come from the face that is embedded), text in one line or wrapped, rules,
// frames and shades.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace ui {

inline const QColor kRule(160, 160, 160);

// The reports' sans serif face at a size in pixels; in the Chinese report with the Chinese
// characters first, so that they come from the face that is embedded.
inline QFont ReportFont(bool chinese, int pixelSize, bool bold = false) {
    QFont font;
    QStringList families;
    if (chinese) families << QStringLiteral("WenQuanYi Micro Hei");
    families << QStringLiteral("Arial") << QStringLiteral("Liberation Sans")
             << QStringLiteral("DejaVu Sans") << QStringLiteral("WenQuanYi Micro Hei");
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    return font;
}
inline const QColor kShade(232, 232, 232);

// Draws in the device's own coordinates; P() turns points into them.
class Page {
  public:
    Page(QPainter& painter, const QRectF& sheet, const QPageSize& pageSize, bool chinese)
        : painter_(painter),
          sheet_(sheet),
          scale_(sheet.width() / pageSize.size(QPageSize::Point).width()),
          chinese_(chinese) {}

    double P(double points) const { return points * scale_; }
    QRectF Box(double x, double y, double w, double h) const {
        return {sheet_.left() + P(x), sheet_.top() + P(y), P(w), P(h)};
    }
    double WidthPt() const { return sheet_.width() / scale_; }
    double HeightPt() const { return sheet_.height() / scale_; }

    // A sans serif face; in the Chinese report one with the Chinese characters first,
    // so that they come from the face that is embedded.
    QFont Font(double points, bool bold = false) const {
        return ReportFont(chinese_, qRound(P(points)), bold);
    }

    void Text(const QRectF& box, int flags, const QString& text, const QFont& font,
              const QColor& colour = Qt::black) {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QString shown =
            QFontMetricsF(font, painter_.device()).elidedText(text, Qt::ElideRight, box.width());
        painter_.drawText(box, flags | Qt::TextSingleLine, shown);
    }

    // Text wrapped onto as many lines as it needs, at word boundaries where it can, within
    // a box `widthPt` wide from (x, y) in points; returns the height taken, in points.
    double WrappedHeight(double widthPt, const QString& text, const QFont& font) const {
        QTextLayout layout(text, font, painter_.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        double height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(P(widthPt));
            height += line.height();
        }
        layout.endLayout();
        return std::max(height, QFontMetricsF(font, painter_.device()).height()) / scale_;
    }
    void Wrapped(const QRectF& box, const QString& text, const QFont& font,
                 const QColor& colour = Qt::black) {
        painter_.setFont(font);
        painter_.setPen(colour);
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter_.drawText(box, text, option);
    }

    void Rule(const QPointF& from, const QPointF& to, double widthPt = 0.5) {
        painter_.setPen(QPen(kRule, P(widthPt)));
        painter_.drawLine(from, to);
    }

    void Frame(const QRectF& box, double widthPt = 0.5) {
        painter_.setPen(QPen(kRule, P(widthPt)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box);
    }

    void Shade(const QRectF& box) { painter_.fillRect(box, kShade); }

    // A line of text's width in points.
    double TextWidth(const QString& text, const QFont& font) const {
        return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / scale_;
    }

    QPainter& painter() { return painter_; }

  private:
    QPainter& painter_;
    QRectF sheet_;
    double scale_;
    bool chinese_;
};

}  // namespace ui
