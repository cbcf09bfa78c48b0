/*
 * Checks that OutcomeBackground's slanted fill and border give exactly the pixels of a filled
 * antialiased path and a stroked rectangle. Each case is drawn twice from the same starting image,
 * once by the reference painting and once by OutcomeBackground, and the two whole images must be
 * equal.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeBackground.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The size is in logical units: 120 by 40 at ratio 2 gives an image of 240 by 80 pixels, while the
// painter still works in 120 by 40. The background is filled before the painter exists, so the
// opacity fades only what `draw` paints.
QImage drawn(const QSize& size, qreal ratio, const QColor& background, qreal opacity,
             const std::function<void(QPainter&)>& draw) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    draw(painter);
    return image;
}

// The same pixels as the antialiased path and pen: sizes with odd and even sides, the narrow
// and short ones drawn the plain way, faded (each pixel drawn once), over opaque and
// transparent backgrounds, in both pixel ratios.
TEST(OutcomeBackground, DrawsAsTheAntialiasedPathAndPen) {
    struct Case {
        const char* name;
        QSize size;
        QRect side;
    };
    // The last two cases have an empty side and matter for the border: inset by 1 on each side, 4
    // by 3 becomes 2 by 1, and 3 by 40 becomes 1 by 38, narrower than the pen.
    const std::vector<Case> cases = {
        {"button", {120, 40}, {4, 4, 60, 32}},
        {"odd sides", {97, 41}, {4, 4, 43, 33}},
        {"tall", {133, 56}, {4, 4, 42, 48}},
        {"side narrower than its slant", {50, 40}, {4, 4, 6, 32}},
        {"border of two pixels", {4, 3}, {0, 0, 0, 0}},
        {"border thinner than its pen", {3, 40}, {0, 0, 0, 0}},
    };
    const QColor fill(0xE6, 0xF0, 0xE1);
    const QColor border(0x11, 0x77, 0x33);
    for (const qreal ratio : {1.0, 2.0}) {
        // At 0.2 a pixel painted twice would be covered by 1 - 0.8 * 0.8 = 0.36 instead of 0.2, so
        // overlapping pieces show up.
        for (const qreal opacity : {1.0, 0.2}) {
            for (const QColor& background : {QColor(Qt::white), QColor(0x1E, 0x22, 0x2B), QColor(Qt::transparent)}) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(testing::Message() << c.name << " ratio " << ratio << " opacity " << opacity << " on "
                                                    << background.name(QColor::HexArgb).toStdString());
                    const QImage side = drawn(c.size, ratio, background, opacity, [&](QPainter& p) {
                        // The path is built from a width and height alone, so the painter is moved
                        // to the side's corner; fillSlantedSide takes the placed rectangle
                        // instead.
                        p.translate(c.side.topLeft());
                        p.fillPath(OutcomeBackground::slantedSide(c.side.width(), c.side.height()), fill);
                    });
                    EXPECT_TRUE(side == drawn(c.size, ratio, background, opacity, [&](QPainter& p) {
                        OutcomeBackground::fillSlantedSide(p, c.side, fill);
                    }));
                    const QImage edge = drawn(c.size, ratio, background, opacity, [&](QPainter& p) {
                        p.setPen(QPen(border, 2));
                        // The inset is half the pen's width, so the stroke's outer edge falls on
                        // the edge of the image.
                        p.drawRect(QRectF(QRect(QPoint(), c.size)).adjusted(1, 1, -1, -1));
                    });
                    EXPECT_TRUE(edge == drawn(c.size, ratio, background, opacity, [&](QPainter& p) {
                        OutcomeBackground::drawBorder(p, QRect(QPoint(), c.size), border);
                    }));
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorva
