/*
 * Checks the view helpers through what they produce: gradient colours and images, button
 * backgrounds per state, shadows, pinned subviews and titles per state. Some tests read returned
 * values or geometry, while others grab the widget and compare single pixels or whole pictures.
 * The fixture makes sure an application exists and starts each test in light, which the gradient
 * test leaves for a while and then restores.
 */
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quorva {
namespace {

class ViewHelpersTest : public ::testing::Test {
protected:
    ViewHelpersTest() {
        ZNTDesignSystem::testing::ensureApplication();
        setCurrentAppearance(Appearance::light);
    }
};

TEST_F(ViewHelpersTest, BrandGradientsTakeTheirTwoColours_AndFollowTheAppearance) {
    GradientLayer layer;
    ASSERT_TRUE(layer.applyBackgroundGradient1());
    EXPECT_EQ(layer.colors, (std::vector<QColor>{*ResourceLookup::color(R::color::background_Gradient1_start()),
                                                  *ResourceLookup::color(R::color::background_Gradient1_end())}));
    setCurrentAppearance(Appearance::dark);
    GradientLayer dark;
    ASSERT_TRUE(dark.applyBackgroundGradient2());
    // The helper goes by the current appearance, while the expected colour is asked for in dark
    // explicitly, so the two reach the value by different routes.
    EXPECT_EQ(dark.colors.front(), *ResourceLookup::color(R::color::background_Gradient2_start(), Appearance::dark));
    setCurrentAppearance(Appearance::light);
}

TEST_F(ViewHelpersTest, HorizontalGradientImageRunsFromFirstToLastColour) {
    const auto image = gradientImage({QColor(Qt::red), QColor(Qt::blue)}, true, QRect(0, 0, 100, 20));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(100, 20));
    // The end columns need not be pure red or blue, since a gradient is sampled inside each pixel;
    // 240 of 255 leaves room for that.
    EXPECT_GT(image->pixelColor(0, 10).red(), 240);
    EXPECT_GT(image->pixelColor(99, 10).blue(), 240);
    // Top and bottom of one column are equal, so the colour changes along x only.
    EXPECT_EQ(image->pixelColor(50, 0), image->pixelColor(50, 19));
    // An empty rectangle gives no image at all, not an image of size zero.
    EXPECT_EQ(gradientImage({QColor(Qt::red)}, false, QRect()), std::nullopt);
}

TEST_F(ViewHelpersTest, RoundedButtonBackgroundLeavesItsCornersClear) {
    QPushButton button;
    button.resize(80, 40);
    setBackgroundColor(button, QColor(Qt::green), ControlState::highlighted, 5);
    const auto image = backgroundImage(button, ControlState::highlighted);
    ASSERT_TRUE(image.has_value());
    // With a radius of 5 the pixel at (0, 0) lies outside the arc and stays transparent, while the
    // centre of the 80 by 40 button is filled.
    EXPECT_EQ(image->pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image->pixelColor(40, 20), QColor(Qt::green));
    // No colour means no background image for that state, which is not the same as a transparent
    // one.
    setBackgroundColor(button, std::nullopt, ControlState::selected, 0);
    EXPECT_EQ(backgroundImage(button, ControlState::selected), std::nullopt);
}

TEST_F(ViewHelpersTest, ShadowFromDesignToolValues) {
    QWidget card;
    card.resize(100, 50);
    const Shadow flat = applyShadow(card, QColor(Qt::black), false, {0, 4}, 0.3f, 8, 0);
    // The design tool's blur is twice the layer's radius, so 8 becomes 4. Without a spread no path
    // is set.
    EXPECT_DOUBLE_EQ(flat.radius, 4);
    EXPECT_EQ(flat.path, std::nullopt);
    EXPECT_DOUBLE_EQ(flat.rasterizationScale, 1);
    const Shadow spread = applyShadow(card, QColor(Qt::black), true, {0, 12}, 0.2f, 24, 2);
    // A spread of 2 moves each edge of the 100 by 50 card out by 2: the origin goes to (-2, -2)
    // and the size to 104 by 54.
    EXPECT_EQ(spread.path, QRectF(-2, -2, 104, 54));
    EXPECT_NE(card.graphicsEffect(), nullptr);
}

TEST_F(ViewHelpersTest, SubviewIsPinnedToItsParentsEdges) {
    QWidget parent;
    auto* child = new QWidget;
    addSubview(parent, child, 0, 0, 0, 0);
    parent.resize(120, 60);
    parent.show();
    // Runs the layout at once; otherwise the geometry could still be the old one until a posted
    // layout request is handled.
    parent.layout()->activate();
    EXPECT_EQ(child->geometry(), QRect(0, 0, 120, 60));
}

TEST_F(ViewHelpersTest, EverySubviewIsPinnedOnItsOwn_WithItsMargins) {
    QWidget parent;
    auto* background = new QWidget;
    auto* inset = new QWidget;
    addSubview(parent, background, 0, 0, 0, 0);
    // The margins are left, top, right and bottom. In 120 by 60 this leaves 120 - 8 - 12 = 100 by
    // 60 - 4 - 16 = 40, at (8, 4).
    addSubview(parent, inset, 8, 4, 12, 16);
    parent.resize(120, 60);
    parent.show();
    parent.layout()->activate();
    EXPECT_EQ(background->geometry(), QRect(0, 0, 120, 60));
    EXPECT_EQ(inset->geometry(), QRect(8, 4, 100, 40));
    parent.resize(200, 90);
    parent.layout()->activate();
    EXPECT_EQ(background->geometry(), QRect(0, 0, 200, 90));
    // The margins stay fixed and the size takes up the change: 200 - 20 = 180 and 90 - 20 = 70.
    EXPECT_EQ(inset->geometry(), QRect(8, 4, 180, 70));
}

// A white page with an opaque card in the middle; the shadow is sharp (no blur, no offset),
// so only the spread can show it beside the card.
TEST_F(ViewHelpersTest, ShadowSpreadIsDrawnAroundTheCard) {
    for (const double spread : {0.0, 6.0}) {
        SCOPED_TRACE(spread);
        QWidget page;
        // A filled page with a white palette gives a known colour beside the card, whatever the
        // style's own background is.
        page.setAutoFillBackground(true);
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, Qt::white);
        page.setPalette(palette);
        page.resize(200, 120);
        auto* card = new QWidget(&page);
        card->setAutoFillBackground(true);
        QPalette cardPalette = card->palette();
        cardPalette.setColor(QPalette::Window, Qt::green);
        card->setPalette(cardPalette);
        card->setGeometry(50, 35, 100, 50);
        applyShadow(*card, QColor(Qt::black), false, {0, 0}, 1.0f, 0, spread);
        const QImage shown = page.grab().toImage();
        // The card covers x 50 to 149 and y 35 to 84. So x = 47 is 3 points to its left and y = 88
        // is just below it, both within a spread of 6.
        const QColor beside = shown.pixelColor(50 - 3, 60);
        const QColor below = shown.pixelColor(100, 85 + 3);
        if (spread == 0) {
            EXPECT_EQ(beside, QColor(Qt::white));
            EXPECT_EQ(below, QColor(Qt::white));
        } else {
            EXPECT_EQ(beside, QColor(Qt::black));
            EXPECT_EQ(below, QColor(Qt::black));
            // x = 42 lies 8 points out, beyond the 6 of the spread, so the page shows again.
            EXPECT_EQ(shown.pixelColor(50 - 8, 60), QColor(Qt::white)) << "the spread ends 6 points out";
        }
        // With or without a spread, the shadow lies behind the card and must not cover it.
        EXPECT_EQ(shown.pixelColor(100, 60), QColor(Qt::green));
    }
}

// A card whose shadow was drawn once casts, after a change of its shape, the shadow a new card of
// that shape casts: the blurred shadow is kept only while the shape stays the same.
TEST_F(ViewHelpersTest, ShadowFollowsAChangeOfTheCardsShape) {
    struct Case {
        const char* name;
        std::function<void(QWidget&)> change;
    };
    const std::vector<Case> cases{
        {"taller", [](QWidget& card) { card.resize(100, 70); }},
        {"half of it opaque", [](QWidget& card) {
             card.setAutoFillBackground(false);
             auto* half = new QWidget(&card);
             half->setAutoFillBackground(true);
             half->setGeometry(0, 0, 50, 50);
             half->show();
         }},
    };
    // Each call builds a new page that owns its card, so freeing the page frees both. The card
    // gets a name because the caller finds it again with findChild.
    const auto page = [] {
        auto made = std::make_unique<QWidget>();
        made->setAutoFillBackground(true);
        QPalette palette = made->palette();
        palette.setColor(QPalette::Window, Qt::white);
        made->setPalette(palette);
        made->resize(200, 140);
        auto* card = new QWidget(made.get());
        card->setObjectName("card");
        card->setAutoFillBackground(true);
        QPalette cardPalette = card->palette();
        cardPalette.setColor(QPalette::Window, Qt::green);
        card->setPalette(cardPalette);
        card->setGeometry(50, 30, 100, 50);
        applyShadow(*card, QColor(Qt::black), true, {0, 4}, 0.3f, 8, 0);
        return made;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto drawn = page();
        const QImage first = drawn->grab().toImage();
        EXPECT_EQ(drawn->grab().toImage(), first) << "the same shape draws the same";
        // The card ends at y = 80, so this pixel is just below it, where the downward offset of 4
        // and the blur put the shadow.
        EXPECT_NE(first.pixelColor(100, 80 + 4), QColor(Qt::white)) << "a shadow under the card";
        c.change(*drawn->findChild<QWidget*>("card"));
        // The reference page is changed before its first drawing, so it has no earlier shadow that
        // could be reused.
        auto fresh = page();
        c.change(*fresh->findChild<QWidget*>("card"));
        const QImage changed = drawn->grab().toImage();
        EXPECT_NE(changed, first);
        EXPECT_EQ(changed, fresh->grab().toImage());
    }
}

TEST_F(ViewHelpersTest, TitleOfAnotherStateShowsInThatState) {
    StyledButton button;
    button.resize(160, 48);
    setTitleAndLayout(button, QString("Miser"));
    setTitleAndLayout(button, QString("Mise en cours"), ControlState::highlighted);
    EXPECT_EQ(button.title(ControlState::highlighted), QString("Mise en cours"));
    const QImage normal = button.grab().toImage();
    // setDown shows the pressed look without a mouse event, and the button stays down for the rest
    // of the test.
    button.setDown(true);
    const QImage pressed = button.grab().toImage();
    EXPECT_NE(normal, pressed);
    setTitleAndLayout(button, QString("Miser"), ControlState::highlighted);
    // Still pressed, but with the same title in both states it looks exactly like the normal
    // button, so the title alone made the difference above.
    EXPECT_EQ(button.grab().toImage(), normal);

    // The two-state buttons' capitals rule applies to every state.
    PrimaryButton primary;
    setTitleAndLayout(primary, QString("valider"), ControlState::highlighted);
    EXPECT_EQ(primary.title(ControlState::highlighted), QString("VALIDER"));
}

}  // namespace
}  // namespace quorva
