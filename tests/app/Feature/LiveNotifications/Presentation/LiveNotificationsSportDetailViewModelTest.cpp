// One sport's notification types: each switch writes its own tag at once, nothing else.
#include "app/Feature/LiveNotifications/Data/LiveNotificationsTrackingRepository.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsSettingsUseCase.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsTrackingUseCase.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsPresentationMapping.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSportDetailViewModel.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/Fakes/FakeLiveNotificationsRepository.h"
#include "tests/Support/Fakes/FakePrivacyUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Tags = std::set<std::string>;

// Tags of different sports share one collection, so a switch has to add or remove its single tag.
// Writing the whole set from this screen's rows would lose goal_600, which belongs to a sport not
// shown here.
TEST(LiveNotificationsSportDetailViewModel, EachSwitchWritesItsOwnTag) {
    const auto repository = std::make_shared<FakeLiveNotificationsRepository>();
    repository->collections["optin_sports"] = {"goal_100", "goal_600"};
    const auto analytics = std::make_shared<RecordingAnalyticsDataSource>();
    // Counts the calls of the factory given to the view model. The factory captures locals by
    // reference, so they are declared before the view model and outlive it.
    int useCases = 0;
    LiveNotificationsSportDetailViewModel viewModel(
        100, "Football us", {{"Buts", "goal_100", "bellOn", true}, {"Fin", "end_100", "bellOn", false}},
        std::make_shared<LiveNotificationsTrackingUseCase>(std::make_shared<LiveNotificationsTrackingRepository>(analytics)), [&] {
            ++useCases;
            return std::make_shared<LiveNotificationsSettingsUseCase>(repository, std::make_shared<FakePrivacyUseCase>());
        });
    EXPECT_EQ(viewModel.sportName(), "FOOTBALL US");
    ASSERT_EQ(viewModel.eventTypesRowViewModels().size(), 2u);
    EXPECT_EQ(useCases, 2) << "one use case per row";
    // Rows take their first value from the models. Passing it through the setter would send a tag
    // edit for each row on opening.
    EXPECT_EQ(repository->tagEdits, 0) << "the first values write nothing";

    viewModel.viewWillAppear();
    ASSERT_EQ(analytics->screens.size(), 1u);
    EXPECT_EQ(analytics->screens[0].name, "FOOTBALL US");
    EXPECT_EQ(analytics->screens[0].chapters, std::vector<std::string>{"notifications_live"});

    // Traced through the edits: end_100 joins goal_100 and goal_600, then goal_100 and end_100 are
    // taken out, which leaves goal_600 alone. Each result is read right after the setter, with no
    // queue to run.
    auto& end = *viewModel.eventTypesRowViewModels()[1];
    end.setIsToggleOn(true);
    EXPECT_EQ(repository->tags("optin_sports"), (Tags{"goal_100", "goal_600", "end_100"}));
    viewModel.eventTypesRowViewModels()[0]->setIsToggleOn(false);
    end.setIsToggleOn(false);
    EXPECT_EQ(repository->tags("optin_sports"), Tags{"goal_600"}) << "the other sport's tag stays";
    EXPECT_TRUE(analytics->clicks.empty()) << "the switches send no click";
}

// A and C are on and B is off, which gives 2 of 3. A sport without types still gets a row, counted
// 0 of 0 with its flag false.
TEST(LiveNotificationsPresentationMapping, CountsTheTypesOnOutOfAll) {
    const auto rows = LiveNotificationsPresentationMapping::mapSportRows(
        {{1, "Foot Ball", {{"A", "a_1", "i", true}, {"B", "b_1", "i", false}, {"C", "c_1", "i", true}}}, {2, "Golf", {}}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (LiveNotificationsGeneralSportRowUIModel{
                           1, "Foot Ball", R::string::liveNotifications::sportsRowEnableNotificationsCount(2, 3), true}));
    EXPECT_EQ(rows[1], (LiveNotificationsGeneralSportRowUIModel{
                           2, "Golf", R::string::liveNotifications::sportsRowEnableNotificationsCount(0, 0), false}));
    // The rows above are compared through the same string function that the mapping may use, so
    // the final text is also checked literally.
    EXPECT_EQ(rows[0].enabledNotificationsLabel, "2/3 activées");
}

}  // namespace
}  // namespace quorva::test
