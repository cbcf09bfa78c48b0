// The consent pop-in as a first launch shows it, answered each of its ways by clicks, with the
// screen animations running: the answer stored is the one the player gave, home follows, and a
// link that came while the pop-in showed is followed once the player has answered.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Resources/R.h"
#include "platform/ui/Animations.h"
#include "platform/ui/NavigationController.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <string>

namespace quorva::test {
namespace {

// A first launch on an empty data folder, up to the consent pop-in over the tab bar.
struct ConsentWalk {
    testsupport::BackendProcess backend{{"--db-profile", "small"}};
    TemporaryDirectory data;
    // Its transitions animate as in the app, only briefly.
    AppRun app{data.path(), backend.url()};

    void reachThePopin() {
        ASSERT_NO_FATAL_FAILURE(app.passOnboarding());
        ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar() && app.consentPopin(); }));
        EXPECT_FALSE(ServiceLocator::require<PrivacyUseCaseProtocol>()->hasValidConsent());
        // Over the tab bar, which stays beneath it; no close button, and the card's stack shows no bar.
        EXPECT_TRUE(app.shown("vod.evidavozide.home.view"));
        EXPECT_EQ(app.shown("vod.evidavozide.alertView.close"), nullptr);
        EXPECT_TRUE(popinStack() && popinStack()->isNavigationBarHidden());
    }
    platform::ui::NavigationController* popinStack() const {
        const auto* tabs = app.tabBar();
        return tabs ? dynamic_cast<platform::ui::NavigationController*>(tabs->presentedViewController().get()) : nullptr;
    }
    PrivacyOptins stored() const { return ServiceLocator::require<PrivacyUseCaseProtocol>()->getOptins(); }
    bool clickSwitch(const std::string& name) {
        auto* toggle = qobject_cast<QAbstractButton*>(app.shown("vod.evidavozide.managecookies." + name));
        if (!toggle) return false;
        const bool was = toggle->isChecked();
        QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
        return toggle->isChecked() != was;
    }
};

PrivacyOptins optins(OptinState audience, OptinState push, OptinState ads, OptinState personalization) {
    return {audience, push, ads, personalization};
}

TEST(ConsentLaunch, Configure_TheSwitchesAsClickedAreStoredAndHomeFollows) {
    ConsentWalk walk;
    auto& app = walk.app;
    ASSERT_NO_FATAL_FAILURE(walk.reachThePopin());

    ASSERT_TRUE(app.click("vod.evidavozide.privacypopin.configure"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.managecookies.validate") && !app.consentPopin(); }));
    // Pushed inside the pop-in's own stack, which now shows its bar and the screen's title.
    ASSERT_NE(walk.popinStack(), nullptr);
    EXPECT_FALSE(walk.popinStack()->isNavigationBarHidden());
    EXPECT_EQ(walk.popinStack()->topViewController()->title(), R::string::manageCookies::pageTitle());

    // No valid answer yet: every switch starts off. Three on, then one off again.
    for (const char* name : {"trackingswitch", "optimizeadsswitch", "pushswitch"}) {
        auto* toggle = qobject_cast<QAbstractButton*>(app.shown(std::string("vod.evidavozide.managecookies.") + name));
        ASSERT_NE(toggle, nullptr) << name;
        EXPECT_FALSE(toggle->isChecked()) << name;
        ASSERT_TRUE(walk.clickSwitch(name)) << name;
    }
    ASSERT_TRUE(walk.clickSwitch("optimizeadsswitch"));

    ASSERT_TRUE(app.click("vod.evidavozide.managecookies.validate"));
    ASSERT_TRUE(app.consentPopinClosed());
    EXPECT_EQ(app.shown("vod.evidavozide.managecookies.validate"), nullptr);
    EXPECT_TRUE(app.shown("vod.evidavozide.home.view"));
    EXPECT_EQ(walk.stored(), optins(OptinState::optin, OptinState::optin, OptinState::optout, OptinState::optout));
}

TEST(ConsentLaunch, AcceptAll_StoresEveryCategoryAndFollowsTheLinkThatWaited) {
    ConsentWalk walk;
    auto& app = walk.app;
    ASSERT_NO_FATAL_FAILURE(walk.reachThePopin());

    // A link from a second start waits for the answer.
    app.launch->delegate()->openUrl(platform::Url("quorvasport://sports"));
    EXPECT_TRUE(app.consentPopin());
    EXPECT_EQ(app.tabBar()->selectedIndex(), 0);
    // It must be answered: Escape neither closes it nor reaches what lies beneath.
    app.pressKey(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(app.consentPopin()) << "Escape leaves it up";
    EXPECT_FALSE(ServiceLocator::require<PrivacyUseCaseProtocol>()->hasValidConsent());

    ASSERT_TRUE(app.click("vod.evidavozide.privacypopin.acceptall"));
    ASSERT_TRUE(app.consentPopinClosed());
    EXPECT_EQ(walk.stored(), PrivacyOptins::all(OptinState::optin));
    ASSERT_TRUE(app.runUntil([&] { return app.tabBar()->selectedIndex() == 2 && app.shown("vod.evidavozide.sports"); }));
}

TEST(ConsentLaunch, ContinueWithoutAccepting_StoresEveryCategoryRefused) {
    ConsentWalk walk;
    auto& app = walk.app;
    ASSERT_NO_FATAL_FAILURE(walk.reachThePopin());
    ASSERT_NO_FATAL_FAILURE(app.continueWithoutAccepting());
    EXPECT_EQ(walk.stored(), PrivacyOptins::all(OptinState::optout));
    EXPECT_TRUE(app.shown("vod.evidavozide.home.view"));
}

}  // namespace
}  // namespace quorva::test
