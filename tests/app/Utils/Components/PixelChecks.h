#pragma once

#include <QtGui/QColor>
#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace quorva::test {

// Within rounding of a gradient's first or last row.
inline bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

// Some pixel of the picture has the colour: text shows in its colour where a glyph is solid.
inline bool shows(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), color)) return true;
        }
    }
    return false;
}

// What the window shows on the screen, as its backing store last flushed it. `QWidget::grab()`
// paints every widget afresh, so it shows a widget that the window never drew.
inline QImage onScreen(QWidget& window) {
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// `text`, wrapped and centred in `widget` inset by `padding` as a label or an alert's button
// draws it, fits inside it, and its last line is painted on the screen: a text cut at the
// widget's edge loses a line.
inline ::testing::AssertionResult showsWholeText(QWidget& window, QWidget* widget, const QString& text, int padding = 0) {
    if (!widget || !widget->isVisible()) return ::testing::AssertionFailure() << "not shown: " << text.toStdString();
    const QFontMetrics metrics(widget->font());
    const QRect inner = widget->rect().adjusted(padding, padding, -padding, -padding);
    const QRect bounds = metrics.boundingRect(QRect(inner.left(), inner.top(), inner.width(), 100000),
                                              Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, text);
    if (bounds.height() > inner.height() || bounds.width() > inner.width()) {
        return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" needs " << bounds.width() << "x"
                                             << bounds.height() << ", has " << inner.width() << "x" << inner.height();
    }
    // The last line's band, with the text block centred as it is drawn.
    const int top = inner.top() + (inner.height() - bounds.height()) / 2;
    const QRect band(widget->mapTo(&window, QPoint(inner.left(), top + bounds.height() - metrics.height())),
                     QSize(inner.width(), metrics.height()));
    const QImage shot = onScreen(window);
    const qreal scale = shot.devicePixelRatio();
    const QRect pixels(QPointF(band.topLeft() * scale).toPoint(), QSizeF(band.size() * scale).toSize());
    const QImage area = shot.copy(pixels);
    const QColor background = area.pixelColor(0, 0);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (!near(area.pixelColor(x, y), background)) return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "no ink on the last line of \"" << text.toStdString() << "\"";
}

}  // namespace quorva::test
