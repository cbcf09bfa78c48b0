// The main road from a cold start against quorva-backend, all by real clicks: the splash, the
// sports tab, three outcomes tapped on a sport's page, the cart opened by the floating button, the
// validation, the code image, the code list, the reminder before the code expires and its tap.
// A picture of the window is kept at each step.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/QuorvaSportAppDelegate/LocalNotificationBanner.h"
#include "designsystem/core/DateFormatter.h"
#include "platform/notifications/LocalNotificationCenter.h"
#include "platform/notifications/NotificationCalendar.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ShiftedClock.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/app/DependencyInjection/TourPictures.h"

#include <QtWidgets/QLabel>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <vector>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

TEST(MainRoad, ThreeTappedOutcomesBecomeACodeWhoseReminderOpensTheCodeList) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    installClientCertificate(data.path(), certificates);
    auto clock = std::make_shared<testsupport::ShiftedClock>();
    TourPictures tour;
    AppRun app(data.path(), backend.url(), [&](AppEnvironment::Sources& sources) { sources.clock = clock; });
    SportsTabWalk sports{app};

    // A cold start: the splash first, the onboarding, then the tab bar.
    ASSERT_TRUE(app.runUntil([&] { return app.splash() || app.showsTabBar(); }));
    EXPECT_NE(app.splash(), nullptr) << "the splash comes first";
    tour.picture(app, "splash");
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.onboarding.text") != nullptr; }));
    tour.picture(app, "onboarding");
    ASSERT_NO_FATAL_FAILURE(app.reachHome());

    ASSERT_TRUE(sports.openTab());
    tour.picture(app, "sports");
    ASSERT_TRUE(sports.openFirstSport());
    tour.picture(app, "sport-page");
    ASSERT_EQ(sports.tapOutcomesOfEvents(3).size(), 3u);
    EXPECT_EQ(app.floatingCount(), "3");
    tour.picture(app, "outcomes-selected");

    // The cart opened by the floating button, a combined stake, the validation.
    ASSERT_NO_FATAL_FAILURE(app.enterACombinedStake(3));
    tour.picture(app, "cart");
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));

    // The slip replaces the cart; its code comes from the backend.
    const auto codes = ServiceLocator::require<MyQRCodesUseCaseProtocol>();
    ASSERT_TRUE(app.runUntil([&] { return codes->getValidBetSlips().size() == 1; }));
    EXPECT_EQ(ServiceLocator::require<CartRepositoryProtocol>()->getCart(), nullptr);
    const auto slip = codes->getValidBetSlips().front();
    const std::string slipId = slip->id();
    const std::string codeList = "ror.ozerezuzora.ravaz.qrcodes.header." + slipId;
    ASSERT_TRUE(app.runUntil([&] { return app.shown(codeList); })) << "the slip's section in the code list";
    auto* actions = app.shown("ror.ozerezuzora.ravaz.qrcodes.actions." + slipId);
    ASSERT_NE(actions, nullptr);
    auto* show = actions->findChild<QWidget*>("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton");
    ASSERT_NE(show, nullptr);
    QTest::mouseClick(show, Qt::LeftButton, {}, show->rect().center());
    ASSERT_TRUE(app.runUntil([&] {
        auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
        return image && !image->pixmap().isNull();
    })) << "the code image the backend made";
    tour.picture(app, "code");
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown(codeList) && !app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"); }));
    tour.picture(app, "code-list");

    // One reminder, an hour before the code's validity ends, for this slip.
    const auto center = ServiceLocator::require<platform::LocalNotificationCenter>();
    ASSERT_TRUE(app.runUntil([&] { return !center->pendingRequests().empty(); }));
    const auto pending = center->pendingRequests();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].contentCategoryIdentifier, BetSlipNotificationRepository::kCategoryIdentifier);
    EXPECT_EQ(pending[0].contentUserInfo->at(BetSlipNotificationRepository::kBetSlipIdsKey),
              nlohmann::json::array({slipId}));
    const platform::NotificationCalendar calendar(
        platform::TimeZone::load(ZNTDesignSystem::DateFormatter::systemTimeZoneId()).value());
    const auto reminder = calendar.date(pending[0].triggerDateComponents);
    ASSERT_TRUE(reminder);
    EXPECT_EQ(*reminder, std::chrono::floor<std::chrono::minutes>(slip->validityDate() - 1h));

    // The area closed, the clock at the reminder's minute: the banner, and its tap opens the list.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }));
    clock->skip(*reminder - clock->date() + 1s);
    center->deliverDue();
    auto* banner = app.shown(LocalNotificationBanner::kObjectName);
    ASSERT_NE(banner, nullptr) << "the reminder shows over the window";
    tour.picture(app, "reminder");
    QTest::mouseClick(banner, Qt::LeftButton, {}, banner->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return app.shown(codeList); })) << "the reminder opens the code list";
    EXPECT_FALSE(app.shown(LocalNotificationBanner::kObjectName));
    tour.picture(app, "code-list-from-reminder");
    tour.expectAllWritten();
}

}  // namespace
}  // namespace quorva::test
