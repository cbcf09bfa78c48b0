#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QPalette>

#include <memory>

class QLabel;
class QPainter;
class QStyle;
class QTextLayout;
class QWidget;

namespace quorva {

// Text drawn as QPainter::drawText(rect, flags, text) draws it, pixel for pixel, from a layout
// kept while the text, font, size and flags stay the same: a list repaints its rows at every
// scroll step, and shaping their texts again each time was most of their labels' paint. Cases
// it does not lay out itself (tabs, mnemonics, right-to-left text, decorated fonts) go to
// drawText.
class CachedText {
public:
    CachedText();
    ~CachedText();
    CachedText(CachedText&&) noexcept;
    CachedText& operator=(CachedText&&) noexcept;

    void draw(QPainter& painter, const QRect& rect, int flags, const QString& text);
    // As the Fusion style's drawItemText, in the role's brush; false under another style, which
    // may draw it otherwise, and nothing is drawn.
    bool drawItemText(QPainter& painter, const QWidget& widget, const QRect& rect, int flags, const QPalette& palette,
                      QPalette::ColorRole role, const QString& text);

    // A plain-text label's text as QLabel's own paint draws it under the Fusion style; false
    // when the label needs that paint (rich text, a pixmap, picture or movie, a frame, a buddy,
    // selectable text, another style), and nothing is drawn.
    bool drawLabel(QLabel& label, const QString& text);
    // Whether a label shows `text` as plain text drawn and measured by QLabel's own text path
    // under the Fusion style (no rich text, picture, movie, frame, buddy or selectable text).
    static bool isPlainLabel(const QLabel& label, const QString& text);
    // The style whose text drawing this reproduces.
    static bool isFusion(const QStyle* style);

private:
    void layOut(const QFont& font, const QRect& rect, int flags, const QString& text);

    QString m_text;
    QFont m_font;
    QSize m_size;
    int m_flags = 0;
    int m_dpi = 0;
    std::unique_ptr<QTextLayout> m_layout;
    double m_width = 0;
    double m_height = 0;
};

}  // namespace quorva
