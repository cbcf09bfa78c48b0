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
