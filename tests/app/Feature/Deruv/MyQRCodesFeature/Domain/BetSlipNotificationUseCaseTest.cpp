#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCase.h"

#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Data/Source/UserNotification/UserNotificationDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/OddsBettingBetSlipDataModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Utils/Resources/R.h"
#include "platform/notifications/NotificationCalendar.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/RecordingMyQRCodesRepository.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace quorva::test {
namespace {

using namespace std::chrono;

platform::Date utcAt(int hh, int mm, int ss = 0) {
    return sys_days{year{2024} / May / 1} + hours{hh} + minutes{mm} + seconds{ss};
}

std::shared_ptr<OddsBettingBetSlipDataModel> storedSlip(const std::string& id, platform::Date validity) {
    return std::make_shared<OddsBettingBetSlipDataModel>(id, CartDataType::single, std::vector<CartBetDataModel>{}, 10, 10,
                                                         2, validity, std::nullopt, std::nullopt, utcAt(8, 0));
}

// The whole chain on a manual clock: use case, repository, data source and the centre's file.
// The player is in Paris (two hours ahead of UTC in May); the device's clock reads 12:00 UTC.
class BetSlipNotificationUseCaseTest : public ::testing::Test {
protected:
    BetSlipNotificationUseCaseTest() {
        auto calendar = std::make_shared<platform::NotificationCalendar>(platform::TimeZone::load("Europe/Paris").value());
        center = std::make_shared<platform::LocalNotificationCenter>(
            directory / "notifications.json", clock,
            [calendar](const platform::NotificationTriggerComponents& c) { return calendar->date(c); });
        notifications = std::make_shared<UserNotificationDataSource>(
            center, BetSlipNotificationRepository::turnedOffByPlayer(defaults));
        repository = std::make_shared<BetSlipNotificationRepository>(notifications, "Europe/Paris", defaults);
        useCase = std::make_shared<BetSlipNotificationUseCase>(repository, codes, serverDate);
    }

    void schedule(const std::string& id, platform::Date validity) {
        useCase->scheduleNotification(*OddsBettingBetSlipDomainModel::fromDataModel(*storedSlip(id, validity), 1.0));
    }
    std::vector<std::string> ids(const platform::LocalNotificationRequest& request) const {
        return request.contentUserInfo->at("betSlipIds").get<std::vector<std::string>>();
    }
    BetSlipNotificationState state() {
        std::optional<BetSlipNotificationState> answer;
        useCase->getNotificationState([&](BetSlipNotificationState s) { answer = s; });
        return answer.value();
    }

    TemporaryDirectory directory;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(utcAt(12, 0));
    std::shared_ptr<FakeServerDateRepository> serverDate = std::make_shared<FakeServerDateRepository>(clock);
    std::shared_ptr<UserDefaultsDataSource> defaults = std::make_shared<UserDefaultsDataSource>(
        std::make_shared<platform::KeyValueStore>(directory / "prefs", "standard"));
    std::shared_ptr<RecordingMyQRCodesRepository> codes = std::make_shared<RecordingMyQRCodesRepository>();
    std::shared_ptr<platform::LocalNotificationCenter> center;
    std::shared_ptr<UserNotificationDataSource> notifications;
    std::shared_ptr<BetSlipNotificationRepository> repository;
    std::shared_ptr<BetSlipNotificationUseCase> useCase;
};

TEST_F(BetSlipNotificationUseCaseTest, RemindsAnHourBeforeTheEndByTheServersClock) {
    const struct {
        const char* name;
        double serverDelta;
        platform::Date validity;
        std::optional<platform::Date> reminder;
    } cases[] = {
        {"valid until 18:30:40 in Paris", 0, utcAt(16, 30, 40), utcAt(15, 30, 40)},
        {"just over an hour left", 0, utcAt(13, 0, 1), utcAt(12, 0, 1)},
        {"exactly an hour left", 0, utcAt(13, 0), std::nullopt},
        {"less than an hour left", 0, utcAt(12, 50), std::nullopt},
        {"the server is ten minutes ahead", 600, utcAt(13, 5), std::nullopt},
        {"the server is ten minutes behind", -600, utcAt(12, 55), utcAt(11, 55)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serverDate->delta = c.serverDelta;
        EXPECT_EQ(useCase->notificationDate(c.validity), c.reminder);
    }

    serverDate->delta = 0;
    schedule("SLIP-1", utcAt(16, 30, 40));
    schedule("SLIP-LATE", utcAt(12, 50));
    const auto pending = center->pendingRequests();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].identifier, "com.krx.quorvasport.betslip.2024-05-01T15:30:00.000Z");
    EXPECT_EQ(pending[0].triggerDateComponents, (platform::NotificationTriggerComponents{2024, 5, 1, 17, 30}));
    EXPECT_EQ(pending[0].contentCategoryIdentifier, "com.krx.quorvasport.betslip");
    EXPECT_FALSE(pending[0].contentTitle);
    EXPECT_EQ(pending[0].contentBody, R::string::deruv::myQRCodesAlertMessage(1) + "18h30");
    EXPECT_EQ(ids(pending[0]), std::vector<std::string>{"SLIP-1"});
}

TEST_F(BetSlipNotificationUseCaseTest, CodesOfOneMinuteShareOneReminder) {
    schedule("FIRST", utcAt(16, 30, 5));
    schedule("SECOND", utcAt(16, 30, 50));
    schedule("OTHER-MINUTE", utcAt(16, 31, 0));
    auto pending = center->pendingRequests();
    ASSERT_EQ(pending.size(), 2u);
    const auto group = *std::find_if(pending.begin(), pending.end(),
                                     [](const auto& r) { return r.identifier.ends_with("15:30:00.000Z"); });
    EXPECT_EQ(ids(group), (std::vector<std::string>{"SECOND", "FIRST"}));
    EXPECT_EQ(group.contentBody, R::string::deruv::myQRCodesAlertMessage(2) + "18h30");
    EXPECT_EQ(group.contentBody, "Codes à valider en point de vente : 2, avant 18h30") << "the count and the hour read as one sentence";

    // The same code twice is listed twice.
    schedule("FIRST", utcAt(16, 30, 5));
    pending = center->pendingRequests();
    const auto again = *std::find_if(pending.begin(), pending.end(),
                                     [](const auto& r) { return r.identifier.ends_with("15:30:00.000Z"); });
    EXPECT_EQ(ids(again), (std::vector<std::string>{"FIRST", "SECOND", "FIRST"}));

    // Removing a code takes out every occurrence; removing the last one removes the group.
    useCase->removeExpiryNotification(*storedSlip("FIRST", utcAt(16, 30, 5)));
    pending = center->pendingRequests();
    const auto left = *std::find_if(pending.begin(), pending.end(),
                                    [](const auto& r) { return r.identifier.ends_with("15:30:00.000Z"); });
    EXPECT_EQ(ids(left), std::vector<std::string>{"SECOND"});
    EXPECT_EQ(left.contentBody, R::string::deruv::myQRCodesAlertMessage(1) + "18h30");
    useCase->removeExpiryNotification(*storedSlip("SECOND", utcAt(16, 30, 50)));
    useCase->removeExpiryNotification(*storedSlip("OTHER-MINUTE", utcAt(16, 31, 0)));
    EXPECT_TRUE(center->pendingRequests().empty());
}

TEST_F(BetSlipNotificationUseCaseTest, TheSwitchRemovesAndRestoresOnlyTheReminders) {
    platform::LocalNotificationRequest unrelated;
    unrelated.identifier = "live.reminder";
    unrelated.contentCategoryIdentifier = "live";
    unrelated.triggerDateComponents = {2024, 5, 1, 20, 0};
    ASSERT_FALSE(center->add(unrelated));
    EXPECT_EQ(state(), BetSlipNotificationState::enabled);

    schedule("KEPT-APART", utcAt(18, 0));
    useCase->disableNotifications();
    EXPECT_EQ(state(), BetSlipNotificationState::userDisabled);
    EXPECT_TRUE(defaults->boolForKey("com.krx.quorvasport.betslip.areNotificationsDisabledByUser"));
    EXPECT_EQ(center->pendingRequests(), std::vector<platform::LocalNotificationRequest>{unrelated});

    schedule("WHILE-OFF", utcAt(18, 0));
    EXPECT_EQ(center->pendingRequests().size(), 1u);

    codes->stored = {storedSlip("A", utcAt(16, 30, 5)), storedSlip("EXPIRED", utcAt(12, 30)),
                     storedSlip("B", utcAt(16, 30, 50)), storedSlip("C", utcAt(19, 0))};
    std::optional<bool> answer;
    useCase->enableNotifications([&](bool authorized) { answer = authorized; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(state(), BetSlipNotificationState::enabled);
    std::vector<std::vector<std::string>> groups;
    for (const auto& request : center->pendingRequests())
        if (request.contentCategoryIdentifier == "com.krx.quorvasport.betslip") groups.push_back(ids(request));
    EXPECT_EQ(groups, (std::vector<std::vector<std::string>>{{"B", "A"}, {"C"}}));
}

TEST_F(BetSlipNotificationUseCaseTest, RemindersTurnedOffByThePlayer_ReadAsRefusedUntilTurnedOnAgain) {
    const auto status = [&] {
        std::optional<SystemNotificationsStatus> answer;
        notifications->systemNotificationsStatus([&](SystemNotificationsStatus s) { answer = s; });
        return answer.value();
    };
    const auto authorized = [&] {
        std::optional<bool> answer;
        notifications->areSystemNotificationsAuthorized([&](bool a) { answer = a; });
        return answer.value();
    };
    EXPECT_EQ(status(), SystemNotificationsStatus::authorized);
    useCase->disableNotifications();
    EXPECT_EQ(status(), SystemNotificationsStatus::denied) << "what the live-score and forum choices read too";
    EXPECT_FALSE(authorized());
    EXPECT_EQ(state(), BetSlipNotificationState::userDisabled) << "the code list still knows it was the player";

    codes->stored = {storedSlip("SLIP-1", utcAt(18, 0))};
    std::optional<bool> answer;
    useCase->enableNotifications([&](bool a) { answer = a; });
    EXPECT_EQ(answer, true) << "turning them on is the player's consent";
    EXPECT_EQ(status(), SystemNotificationsStatus::authorized);
    EXPECT_EQ(center->pendingRequests().size(), 1u);
}

TEST_F(BetSlipNotificationUseCaseTest, ARefusedAuthorizationBlocksTheReminders) {
    center->setRefusedByPlayer(true);
    EXPECT_EQ(state(), BetSlipNotificationState::systemDisabled);
    schedule("SLIP-1", utcAt(18, 0));
    codes->stored = {storedSlip("SLIP-1", utcAt(18, 0))};
    std::optional<bool> answer;
    useCase->enableNotifications([&](bool authorized) { answer = authorized; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(state(), BetSlipNotificationState::systemDisabled) << "the player's flag is back on, the system's is not";
    EXPECT_TRUE(center->pendingRequests().empty());
}

}  // namespace
}  // namespace quorva::test
