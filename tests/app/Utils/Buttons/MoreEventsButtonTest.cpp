/*
 * Checks a MoreEventsButton by what a person meets: its text and icon in both states, taps on its
 * inner parts, and the colour its title is drawn in. The tests reach the two inner labels through
 * titleAdd and imageAdd. The appearance is shared by the whole process, so the fixture sets it to
 * light before each test.
 */
#include "app/Utils/Buttons/MoreEventsButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva {
namespace {

class MoreEventsButtonTest : public ::testing::Test {
protected:
    MoreEventsButtonTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
    }
};

TEST_F(MoreEventsButtonTest, StartsCollapsedAndSwitchesItsTextAndIcon) {
    MoreEventsButton button;
    // Takes text and icon together, so one comparison covers both and the return to the collapsed
    // state can be checked as a whole.
    const auto look = [&] {
        return std::pair{button.titleAdd()->text().toStdString(), button.imageAdd()->pixmap().toImage()};
    };
    const auto collapsed = look();
    EXPECT_EQ(collapsed.first, R::string::home::showMore());
    EXPECT_FALSE(collapsed.second.isNull());
    EXPECT_EQ(button.height(), 40);

    button.update(true);
    EXPECT_EQ(look().first, R::string::sports::showLess());
    EXPECT_NE(look().second, collapsed.second);
    button.update(false);
    EXPECT_EQ(look(), collapsed);
}

TEST_F(MoreEventsButtonTest, ATapOnTheIconOrTheTextReachesTheButton) {
    MoreEventsButton button;
    button.resize(358, MoreEventsButton::kHeight);
    button.show();
    int taps = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++taps; });
    for (QLabel* part : {button.imageAdd(), button.titleAdd()}) {
        SCOPED_TRACE(part->objectName().toStdString());
        const QPoint centre = part->mapTo(&button, part->rect().center());
        ASSERT_TRUE(button.rect().contains(centre));
        // childAt skips widgets that are transparent for the mouse, so null means a real touch
        // here lands on the button. The click below is sent straight to the button and could not
        // show that by itself.
        EXPECT_EQ(button.childAt(centre), nullptr) << "a part takes the touch";
        QTest::mouseClick(&button, Qt::LeftButton, {}, centre);
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(MoreEventsButtonTest, TheTitleIsDrawnInItsTextStyleColourInBothAppearances) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        setCurrentAppearance(appearance);
        MoreEventsButton button;
        button.resize(358, MoreEventsButton::kHeight);
        QLabel* title = button.titleAdd();
        QImage drawn(title->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, so the picture stays transparent
        // except where the label paints.
        title->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        // The most opaque pixel of the text is drawn in the style's colour.
        QColor ink(0, 0, 0, 0);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                // Smoothed glyph edges are partly transparent and would give a weaker colour,
                // hence the search for the highest alpha.
                if (pixel.alpha() > ink.alpha()) ink = pixel;
            }
        }
        EXPECT_EQ(ink.name(), ResourceLookup::color(R::color::content_Primary_ZNT())->name());
    }
    setCurrentAppearance(Appearance::light);
}

}  // namespace
}  // namespace quorva
