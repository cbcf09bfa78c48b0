// The onboarding of the launched app against quorva-backend: passed at the first launch over an
// empty data folder, never shown again at the next launch over the same folder.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Feature/Onboarding/Presentation/OnboardingViewController.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorva::test {
namespace {

TEST(OnboardingLaunch, TheArrowKeysTurnWholePagesAsTheDotsDo) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    std::shared_ptr<OnboardingViewController> onboarding;
    ASSERT_TRUE(app.runUntil([&] {
        onboarding = std::dynamic_pointer_cast<OnboardingViewController>(app.launch->window().rootViewController());
        return onboarding && onboarding->view()->isVisible() && onboarding->pages().size() > 1;
    })) << "the onboarding after the splash";
    auto& pager = onboarding->pageViewController();
    // A click on the page first, as a person's hand goes to the window before the keyboard.
    QWidget* surface = pager.scrollView()->viewport();
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
    const int last = static_cast<int>(onboarding->pages().size()) - 1;

    struct Step {
        const char* name;
        Qt::Key key;
        int page;
    };
    std::vector<Step> steps{{"right", Qt::Key_Right, 1}, {"left", Qt::Key_Left, 0}, {"left on the first", Qt::Key_Left, 0}};
    for (int page = 1; page <= last; ++page) steps.push_back({"right", Qt::Key_Right, page});
    steps.push_back({"right on the last", Qt::Key_Right, last});
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.name) + " to page " + std::to_string(step.page));
        app.pressKey(step.key);
        ASSERT_TRUE(app.runUntil([&] { return !pager.isScrolling() && platform::ui::Animations::running() == 0; }));
        EXPECT_EQ(onboarding->currentPageIndex(), step.page);
        EXPECT_EQ(pager.pageControl()->currentPage(), step.page) << "the dots follow";
        // The page fills the pager: no neighbour half in view.
        const QWidget* shown = pager.selectedViewController()->view();
        EXPECT_EQ(QRect(shown->mapTo(pager.view(), QPoint(0, 0)), shown->size()), pager.view()->rect());
    }
    EXPECT_TRUE(onboarding->closeButton()->isVisible()) << "the last page's close button";
    ASSERT_TRUE(app.click("vod.evidavozide.onboarding.close"));
    ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar(); }));
}

TEST(OnboardingLaunch, ShownAtTheFirstLaunchOnly) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    {
        AppRun first(data.path(), backend.url());
        ASSERT_NO_FATAL_FAILURE(first.reachHome());
    }
    AppRun next(data.path(), backend.url());
    bool onboardingSeen = false;
    // Every turn of the run loop from the launch to the tab bar, and the home page's first rows.
    ASSERT_TRUE(next.runUntil([&] {
        onboardingSeen |= std::dynamic_pointer_cast<OnboardingViewController>(next.launch->window().rootViewController()) != nullptr;
        return next.showsTabBar() && next.shown("vod.evidavozide.home.view") != nullptr;
    }));
    EXPECT_FALSE(onboardingSeen);
    EXPECT_EQ(next.shown("vod.evidavozide.onboarding.pageControl"), nullptr);
    EXPECT_EQ(next.consentPopin(), nullptr) << "the consent was answered at the first launch";
}

}  // namespace
}  // namespace quorva::test
