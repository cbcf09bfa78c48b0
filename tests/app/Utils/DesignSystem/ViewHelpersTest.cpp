#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/Resources/R.h"

#include "tests/designsystem/DesignSystemTestSupport.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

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
    EXPECT_EQ(dark.colors.front(), *ResourceLookup::color(R::color::background_Gradient2_start(), Appearance::dark));
    setCurrentAppearance(Appearance::light);
}

TEST_F(ViewHelpersTest, HorizontalGradientImageRunsFromFirstToLastColour) {
    const auto image = gradientImage({QColor(Qt::red), QColor(Qt::blue)}, true, QRect(0, 0, 100, 20));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(100, 20));
    EXPECT_GT(image->pixelColor(0, 10).red(), 240);
    EXPECT_GT(image->pixelColor(99, 10).blue(), 240);
    EXPECT_EQ(image->pixelColor(50, 0), image->pixelColor(50, 19));
    EXPECT_EQ(gradientImage({QColor(Qt::red)}, false, QRect()), std::nullopt);
}

TEST_F(ViewHelpersTest, RoundedButtonBackgroundLeavesItsCornersClear) {
    QPushButton button;
    button.resize(80, 40);
    setBackgroundColor(button, QColor(Qt::green), ControlState::highlighted, 5);
    const auto image = backgroundImage(button, ControlState::highlighted);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image->pixelColor(40, 20), QColor(Qt::green));
    setBackgroundColor(button, std::nullopt, ControlState::selected, 0);
    EXPECT_EQ(backgroundImage(button, ControlState::selected), std::nullopt);
}

TEST_F(ViewHelpersTest, ShadowFromDesignToolValues) {
    QWidget card;
    card.resize(100, 50);
    const Shadow flat = applyShadow(card, QColor(Qt::black), false, {0, 4}, 0.3f, 8, 0);
    EXPECT_DOUBLE_EQ(flat.radius, 4);
    EXPECT_EQ(flat.path, std::nullopt);
    EXPECT_DOUBLE_EQ(flat.rasterizationScale, 1);
    const Shadow spread = applyShadow(card, QColor(Qt::black), true, {0, 12}, 0.2f, 24, 2);
    EXPECT_EQ(spread.path, QRectF(-2, -2, 104, 54));
    EXPECT_NE(card.graphicsEffect(), nullptr);
}

TEST_F(ViewHelpersTest, SubviewIsPinnedToItsParentsEdges) {
    QWidget parent;
    auto* child = new QWidget;
    addSubview(parent, child, 0, 0, 0, 0);
    parent.resize(120, 60);
    parent.show();
    parent.layout()->activate();
    EXPECT_EQ(child->geometry(), QRect(0, 0, 120, 60));
}

}  // namespace
}  // namespace quorva
