/*
 * Checks how the home coordinator moves between screens, against a fake tab bar whose stack the
 * tests read directly. A push holds a lock until the main queue is run, so a test that wants a
 * second push must turn stack.main in between. The detail text of a pushed match is also what
 * matchOf parses, so the format and the parser have to change together.
 */
#include "app/Feature/Home/Presentation/HomeCoordinator.h"

#include "tests/app/Feature/Home/HomeScreenStack.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(HomeCoordinator, GoToMatch_PushesAnEventOfTheOfferOnceATurn) {
    FakeOfferHomeStack stack;
    auto& homeStack = stack.tabBar->stacks[0];
    EXPECT_FALSE(stack.coordinator->goToMatch(99, std::nullopt, std::nullopt)) << "not in the offer";
    EXPECT_EQ(homeStack.size(), 1U);

    EXPECT_TRUE(stack.coordinator->goToMatch(3, 31, std::nullopt));
    // Event 1 is in the offer, as the later push of it shows, so the lock alone causes this
    // refusal.
    EXPECT_FALSE(stack.coordinator->goToMatch(1, std::nullopt, std::nullopt)) << "a push is under way";
    ASSERT_EQ(homeStack.size(), 2U);
    EXPECT_EQ(homeStack.back().detail, "home " + describe(HomeDestination::Match{3, 31, std::nullopt}));
    EXPECT_TRUE(stack.tabBar->lastPushHidBottomBar);

    stack.main->runUntilIdle();
    EXPECT_TRUE(stack.coordinator->goToMatch(1, std::nullopt, 0));
    EXPECT_EQ(homeStack.size(), 3U);
}

TEST(HomeCoordinator, MatchOf_ReadsBackWhatGoToMatchPushedAndNothingElse) {
    // The ids cover a negative one and 9007199254740993, which is 2^53 + 1 and would come back as
    // 9007199254740992 if it passed through a double.
    for (const auto& match : {HomeDestination::Match{3, 31, 2}, HomeDestination::Match{-4, std::nullopt, std::nullopt},
                              HomeDestination::Match{9007199254740993, std::nullopt, 0}}) {
        const AppScreen screen{AppScreen::Kind::childScreen, "home " + describe(HomeCoordinatorDestination{match})};
        SCOPED_TRACE(screen.detail);
        EXPECT_EQ(HomeCoordinator::matchOf(screen), match);
    }
    // Rejected in turn are too few arguments, a non-numeric id, a missing id, a trailing space,
    // another prefix, another destination, too many arguments and an id beyond 64 bits.
    for (const char* detail : {"home .match(3, 31)", "home .match(x, nil, nil)", "home .match(nil, nil, nil)",
                               "home .match(3, 31, 2) ", "sports .match(3, nil, nil)", "home .favoriteEvents",
                               "home .match(3, 31, 2, 4)", "home .match(99999999999999999999, nil, nil)"}) {
        SCOPED_TRACE(detail);
        EXPECT_EQ(HomeCoordinator::matchOf(AppScreen{AppScreen::Kind::childScreen, detail}), std::nullopt);
    }
    // The text is well formed, so the screen's kind has to be checked as well.
    EXPECT_EQ(HomeCoordinator::matchOf(AppScreen{AppScreen::Kind::favoriteEvents, "home .match(3, nil, nil)"}), std::nullopt);
}

TEST(HomeCoordinator, FavoriteEvents_PushedUnderTheMatchLockAndClosedOnlyFromTheTop) {
    FakeOfferHomeStack stack;
    auto& homeStack = stack.tabBar->stacks[0];
    stack.coordinator->navigate(HomeDestination::FavoriteEvents{});
    ASSERT_EQ(homeStack.size(), 2U);
    EXPECT_EQ(homeStack.back(), AppScreen{AppScreen::Kind::favoriteEvents}) << "the favourites screen itself";
    EXPECT_FALSE(stack.tabBar->lastPushHidBottomBar);
    EXPECT_FALSE(stack.coordinator->goToMatch(3, std::nullopt, std::nullopt)) << "the push lock is shared with the match";
    stack.main->runUntilIdle();

    // The favourites close through the coordinator the screen was pushed by, when on top only.
    GoToMatchCoordinatorProtocol& lists = *stack.coordinator;
    // The identity on top is set by hand and decides the outcome: with home the stack keeps its
    // two screens, with the favourites it drops to one.
    stack.tabBar->topIdentity = AppScreenIdentity::home;
    lists.closeFavoriteEvents();
    EXPECT_EQ(homeStack.size(), 2U);
    stack.tabBar->topIdentity = AppScreenIdentity::favoriteEvents;
    lists.closeFavoriteEvents();
    EXPECT_EQ(homeStack.size(), 1U);
    EXPECT_TRUE(lists.goToMatch(3));
    EXPECT_EQ(homeStack.back().detail, "home " + describe(HomeDestination::Match{3, std::nullopt, std::nullopt}));
}

TEST(HomeCoordinator, Destinations_GoneTabBarOrAppCoordinatorDoNothing) {
    FakeOfferHomeStack stack;
    // The offer check accepts any event, so the refused match below comes from the missing tab
    // bar.
    HomeCoordinator orphan({{}, {}, [](std::int64_t) { return true; }, stack.main});
    orphan.navigate(HomeDestination::PrivacyPopin{});
    orphan.navigate(HomeDestination::FavoriteEvents{});
    orphan.navigate(HomeDestination::AdvertWebView{platform::Url("https://promo.test/a")});
    EXPECT_FALSE(orphan.goToMatch(1, std::nullopt, std::nullopt));
    EXPECT_EQ(orphan.appCoordinator(), nullptr);

    // The same destination on a complete stack does reach the app coordinator, so the call itself
    // is a valid one.
    stack.coordinator->navigate(HomeDestination::PrivacyPopin{});
    EXPECT_EQ(stack.appCoordinator->log, std::vector<std::string>{"navigate " + describe(AppDestination::PrivacyPopin{})});
}

}  // namespace
}  // namespace quorva::test
