/*
 * Draws a MoreMarketsButton and a flat, style-sheeted QPushButton into images and expects the same
 * pixels. Both buttons go through the same two phases: a first title that is painted, then the
 * case's title, icon and size, so that layout kept from the first paint is put to the test. Each
 * case runs at pixel ratios 1 and 2, on plain buttons that are never shown in a window.
 */
#include "app/Feature/OddsBettingOffer/Presentation/MoreMarketsButton.h"

#include "tests/designsystem/DesignSystemTestSupport.h"
#include "designsystem/ZNTFontRegistry.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <vector>

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The image has the widget's logical size times the ratio, so 80 by 20 at ratio 2 gives 160 by 40
// pixels. The ratio must be set before the render for the widget to go on drawing in logical
// units.
QImage rendered(QWidget& widget, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0xF4, 0xF6, 0xFA));
    widget.render(&image);
    return image;
}

QIcon chevron(const QColor& color) {
    QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2));
    painter.drawLine(QPointF(4, 2), QPointF(8, 6));
    painter.drawLine(QPointF(8, 6), QPointF(4, 10));
    return QIcon(QPixmap::fromImage(image));
}

// The button looks as the flat push button under its style sheet draws: the title and icon
// centred together at the button's own size and wider or taller, a title or icon changed after a paint,
// and the states it leaves to QPushButton (disabled, pressed, a mnemonic), in both pixel ratios.
TEST(MoreMarketsButton, DrawsAsTheStyleSheetButton_AcrossTitlesSizesAndStates) {
    ZNTDesignSystem::testing::ensureFonts();
    struct Case {
        const char* name;
        QString title;
        QSize extra;
        bool enabled;
        bool down;
        bool newIcon = false;
    };
    const std::vector<Case> cases = {
        {"count", "+3 paris", {0, 0}, true, false},
        {"long count, wider", "+128 paris", {23, 0}, true, false},
        {"show, taller", "Afficher", {0, 9}, true, false},
        {"odd widths", "+1 paris", {7, 3}, true, false},
        {"disabled", "+3 paris", {0, 0}, false, false},
        {"pressed", "+3 paris", {4, 0}, true, true},
        {"mnemonic", "P&aris", {0, 0}, true, false},
        {"another icon", "+3 paris", {0, 0}, true, false, true},
    };
    const QIcon icon = chevron(QColor(0x20, 0x80, 0x40));
    const QIcon other = chevron(QColor(0xC0, 0x30, 0x20));
    for (const qreal ratio : {1.0, 2.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at ratio " << ratio);
            QPushButton reference;
            reference.setFlat(true);
            // Right to left makes QPushButton put the icon after the title. The button under test
            // is given no direction here, so it must reach that arrangement by itself.
            reference.setLayoutDirection(Qt::RightToLeft);
            reference.setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
            MoreMarketsButton button;
            for (QPushButton* each : {&reference, static_cast<QPushButton*>(&button)}) {
                each->setFont(ZNTDesignSystem::ZNTFontRegistry::uiFont(ZNTDesignSystem::ZNTTextStyle2::text_bold_12));
                QPalette palette = each->palette();
                palette.setColor(QPalette::ButtonText, QColor(0x00, 0x8C, 0x4A));
                each->setPalette(palette);
                each->setIcon(icon);
                each->setText("+99 paris");
                each->setEnabled(c.enabled);
                each->setDown(c.down);
                each->resize(each->sizeHint());
            }
            rendered(button, ratio);  // a first title, measured and laid out
            for (QPushButton* each : {&reference, static_cast<QPushButton*>(&button)}) {
                each->setText(c.title);
                if (c.newIcon) each->setIcon(other);
                // The size follows the hint of the new title, so the extra is pure slack to centre
                // in; an odd slack such as 7 by 3 does not halve evenly at ratio 1.
                each->resize(each->sizeHint() + c.extra);
            }
            const QImage expected = rendered(reference, ratio);
            EXPECT_EQ(button.sizeHint(), reference.sizeHint());
            EXPECT_TRUE(rendered(button, ratio) == expected);
            // The second comparison covers a repaint with nothing changed, which must match the
            // paint that followed the change.
            EXPECT_TRUE(rendered(button, ratio) == expected);
        }
    }
}

}  // namespace
}  // namespace quorva
