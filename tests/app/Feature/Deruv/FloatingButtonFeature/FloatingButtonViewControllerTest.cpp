// The floating cart button in the app's tab bar: the count and the odds from both carts as
// outcomes are added through the cart use cases, hidden on pushed screens, and a tap that
// opens the bet slip.
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonViewController.h"

#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/CartButton.h"
#include "app/Navigation/TabBar/ZNTTabBarController.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Resources/R.h"
#include "tests/app/Feature/Deruv/CartFeature/BetSlipWalk.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class FloatingButtonWalkTest : public BetSlipWalkTest {
protected:
    CartButton* button() { return find<CartButton>("ror.ozerezuzora.ravaz.fabbutton"); }
    QString count() {
        auto* label = find<QLabel>("ror.ozerezuzora.ravaz.fabbutton.countLabel");
        return label && button()->isBadgeVisible() ? label->text() : QString();
    }
    QString odds() {
        return button()->oddsAlpha() > 0 ? oddsLabelText() : QString();
    }
    // The button's changes animate: waits for the count, the odds and the icon they end in.
    bool settlesOn(const QString& expectedCount, const QString& expectedOdds, int iconSize) {
        return testsupport::processEventsUntil([&] {
            pump();
            return count() == expectedCount && odds() == expectedOdds && button()->iconSize() == iconSize;
        });
    }
    QString oddsLabelText() {
        auto* label = static_cast<ZNTLabel*>(find<QLabel>("ror.ozerezuzora.ravaz.fabbutton.oddsLabel"));
        return label ? label->text().value_or(QString()) : QString();
    }
};

TEST_F(FloatingButtonWalkTest, CountsBothCarts_ShowsSingleOdds_AndATapOpensTheBetSlip) {
    pump();
    ASSERT_NE(button(), nullptr);
    ASSERT_TRUE(button()->isVisible());
    // Pinned 16 points inside the right edge and 16 points above the tab bar.
    QWidget* host = button()->parentWidget();
    QWidget* root = host->parentWidget();
    auto* tabs = dynamic_cast<ZNTTabBarController*>(window.rootViewController().get());
    ASSERT_NE(tabs, nullptr);
    const int barHeight = tabs->tabBar()->height();
    EXPECT_EQ(host->geometry(), QRect(root->width() - 16 - 68, root->height() - 16 - barHeight - 68, 68, 68));
    EXPECT_EQ(count(), QString());
    EXPECT_EQ(button()->iconSize(), 30);

    stack.offer->addSelection(1, 11, 1, 1.85);
    stack.offer->addSelection(2, 21, 1, 2.0);
    stack.boostedOffer->addCombination(5, 3.2, cartNow() + std::chrono::hours(24));
    ASSERT_TRUE(stack.add(11));
    pump();
    EXPECT_TRUE(settlesOn(QStringLiteral("1"), QStringLiteral("1,85"), 20));
    EXPECT_EQ(count(), QStringLiteral("1"));
    EXPECT_EQ(odds(), QStringLiteral("1,85"));
    EXPECT_EQ(button()->iconSize(), 20);
    EXPECT_EQ(button()->iconTop(), 14);

    // A boosted odd beside it: both counted, no single odds; the label keeps its last text.
    ASSERT_TRUE(stack.addBoosted(5));
    EXPECT_TRUE(settlesOn(QStringLiteral("2"), QString(), 30));
    EXPECT_EQ(count(), QStringLiteral("2"));
    EXPECT_EQ(odds(), QString());
    EXPECT_EQ(button()->iconSize(), 30);
    EXPECT_EQ(oddsLabelText(), QStringLiteral("1,85"));

    // Hidden on a pushed screen, where nothing follows the carts; back on the root it catches up.
    navigation->coordinator()->navigate(AppDestination::HowToBet{});
    pump();
    EXPECT_FALSE(button()->isVisible());
    ASSERT_TRUE(stack.add(21));
    pump();
    EXPECT_EQ(find<QLabel>("ror.ozerezuzora.ravaz.fabbutton.countLabel")->text(), QStringLiteral("2"));
    navigation->coordinator()->navigate(AppDestination::Home{});
    pump();
    ASSERT_TRUE(button()->isVisible());
    EXPECT_TRUE(settlesOn(QStringLiteral("3"), QString(), 30));
    EXPECT_EQ(count(), QStringLiteral("3"));

    // A tap on the home screen is tracked and opens the bet slip.
    click(button());
    EXPECT_TRUE(shown("ror.ozerezuzora.ravaz.demat"));
    EXPECT_EQ(floatingButtonClicks->clicks,
              (std::vector<RecordingAnalyticsDataSource::Click>{{{"ouverture_panier"}, 7, "homepage"}}));
}

TEST(CartButtonTest, BadgeAndColours_FollowCountsStatesAndAppearance) {
    testsupport::ensureApplication();
    platform::ui::Animations::setEnabled(false);
    CartButton button;
    button.updateBadge(0);
    EXPECT_FALSE(button.isBadgeVisible()) << "a hidden badge stays hidden";
    button.updateBadge(1);
    button.updateBadge(3);
    EXPECT_TRUE(button.isBadgeVisible());
    EXPECT_EQ(button.badgeScale(), 1.0);
    EXPECT_EQ(button.findChild<QLabel*>("ror.ozerezuzora.ravaz.fabbutton.countLabel")->text(), QStringLiteral("3"));
    button.updateBadge(0);
    EXPECT_FALSE(button.isBadgeVisible());
    EXPECT_DOUBLE_EQ(button.badgeScale(), 0.1);

    struct Case {
        const char* name;
        Appearance appearance;
        bool enabled;
        bool down;
        const ColorResource& face;
        bool gradient;
    };
    const Case cases[] = {
        {"highlighted dark", Appearance::dark, true, true, R::color::background_Disabled(), false},
        {"highlighted light", Appearance::light, true, true, R::color::background_Gradient2_start(), false},
        {"enabled dark", Appearance::dark, true, false, R::color::content_Primary_ZNT(), false},
        {"enabled light", Appearance::light, true, false, R::color::content_Primary_ZNT(), true},
        {"disabled", Appearance::light, false, false, R::color::background_Disabled(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCurrentAppearance(c.appearance);
        button.setEnabled(c.enabled);
        button.setDown(c.down);
        button.updateColors();
        EXPECT_EQ(button.faceColor(), ResourceLookup::color(c.face, c.appearance).value());
        EXPECT_EQ(button.isGradientShown(), c.gradient);
    }
    setCurrentAppearance(Appearance::light);
}

}  // namespace
}  // namespace quorva::test
