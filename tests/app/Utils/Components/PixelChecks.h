#pragma once

#include <QtGui/QColor>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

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

}  // namespace quorva::test
