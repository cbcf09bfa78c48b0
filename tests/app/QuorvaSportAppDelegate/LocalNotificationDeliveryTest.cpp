// A reminder that falls due on a manual clock, shown in the window; a tap on it opens the code list.
#include "app/Data/Source/UserDefaults/UserDefaultsDataSource.h"
#include "app/Data/Source/UserNotification/UserNotificationDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepository.h"
#include "app/Utils/Resources/R.h"
#include "app/QuorvaSportAppDelegate/LocalNotificationDelivery.h"
#include "platform/notifications/NotificationCalendar.h"
#include "tests/Support/QtEventLoop.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/QuorvaSportAppDelegate/AppDelegateFixture.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <chrono>

namespace quorva::test {
namespace {

using namespace std::chrono;

const AppCoordinatorDestination kCodeList{AppDestination::Demat{DematCoordinatorDestination{DematDestination::MyQrCodes{}}}};

// Follows a reminder from the repository through the notification centre to the banner, and a tap
// from the banner to the app delegate. The application base class is built first, because Qt needs
// an application before the first QWidget member is created.
class LocalNotificationDeliveryTest : public testsupport::WithApplication, public ::testing::Test {
protected:
    LocalNotificationDeliveryTest() {
        window.resize(390, 844);
        app.delegate->didFinishLaunching({});
        auto calendar = std::make_shared<platform::NotificationCalendar>(platform::TimeZone::load("Europe/Paris").value());
        // The centre takes its time from the manual clock and its zone from the Paris calendar, so
        // due times depend on neither the clock nor the zone of the machine.
        center = std::make_shared<platform::LocalNotificationCenter>(
            directory / "notifications.json", clock,
            [calendar](const platform::NotificationTriggerComponents& c) { return calendar->date(c); });
        repository = std::make_shared<BetSlipNotificationRepository>(
            std::make_shared<UserNotificationDataSource>(center), "Europe/Paris",
            std::make_shared<UserDefaultsDataSource>(std::make_shared<platform::KeyValueStore>(directory / "prefs", "standard")));
        // A code valid until 18:30 in Paris: its reminder falls at 17:30 there, 15:30 UTC.
        repository->addNotification("SLIP-1", reminderDate, reminderDate + hours(1), nullptr);
    }

    std::unique_ptr<LocalNotificationDelivery> delivery(platform::DesktopNotificationService* desktop) {
        // Every category gets the same single button. A response is recorded before it goes to the
        // app delegate, so a test can check both what the banner sent and what the app made of it.
        return std::make_unique<LocalNotificationDelivery>(
            center, &window, desktop,
            [](const std::string&) { return std::vector<std::pair<std::string, std::string>>{{"show", "Ouvrir"}}; },
            [this](const NotificationResponse& response) {
                responses.push_back(response);
                app.delegate->didReceive(response, nullptr);
            });
    }

    // Declared first and therefore destroyed last: the notification file and the preferences of
    // the members below lie in it.
    TemporaryDirectory directory;
    AppDelegateFixture app;
    QWidget window;
    const platform::Date reminderDate = sys_days{year{2024} / May / 1} + hours{15} + minutes{30};
    // Reads reminderDate, so it must stay declared after it. The clock starts at 15:25 UTC, five
    // minutes before the reminder.
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(reminderDate - minutes(5));
    std::shared_ptr<platform::LocalNotificationCenter> center;
    std::shared_ptr<BetSlipNotificationRepository> repository;
    std::vector<NotificationResponse> responses;
};

TEST_F(LocalNotificationDeliveryTest, WithoutADesktopServiceTheBannerAloneShowsTheReminderAndItsTapOpensTheCodes) {
    // No desktop service can take the reminder here, which the next line makes sure of, so what is
    // shown comes from the banner.
    platform::DesktopNotificationService noBus(QStringLiteral("quorva.test.no-bus"), "Quorva Sport");
    ASSERT_FALSE(noBus.isAvailable());
    const auto shown = delivery(&noBus);
    window.show();
    shown->start(hours(1));
    auto* banner = window.findChild<QWidget*>(LocalNotificationBanner::kObjectName);
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->isVisible()) << "not due before 17:30";

    clock->advance(minutes(5));
    // Delivery is asked for by hand once the clock stands at 15:30 UTC, so the test need not wait
    // in real time.
    center->deliverDue();
    ASSERT_TRUE(banner->isVisible());
    const auto* body = banner->findChild<QLabel*>(QString(LocalNotificationBanner::kObjectName) + ".body");
    // The text ends with the expiry, not the reminder's own time: 15:30 UTC plus one hour is 16:30
    // UTC, which is 18h30 in Paris in May.
    EXPECT_EQ(body->text().toStdString(), R::string::deruv::myQRCodesAlertMessage(1) + "18h30");
    EXPECT_TRUE(center->pendingRequests().empty());
    // Showing the reminder must not lead anywhere by itself; the destination appears after the tap
    // below.
    EXPECT_FALSE(app.coordinator.coordinator->storedDeepLinkDestination().has_value());

    QTest::mouseClick(banner, Qt::LeftButton);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].categoryIdentifier, "com.krx.quorvasport.betslip");
    // The payload holds the slip identifiers as the text of a JSON array, even for a single slip.
    EXPECT_EQ(responses[0].notification.payload.at("betSlipIds"), R"(["SLIP-1"])");
    EXPECT_EQ(app.coordinator.coordinator->storedDeepLinkDestination(), kCodeList);
    EXPECT_FALSE(banner->isVisible());
}

}  // namespace
}  // namespace quorva::test
