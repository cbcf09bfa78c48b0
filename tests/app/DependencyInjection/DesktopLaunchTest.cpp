// The whole app on its window, launched over one data folder as a player's machine would see
// it: a first launch against the backend, a second with the backend gone, a third once it is back.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Presentation/SplashScreenViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "platform/ui/AccessibilityIdentifier.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace quorva::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnreachableBackend = "http://127.0.0.1:9/";

// "unreachable": everything the start asks answers 503; "normal" brings the backend back.
void switchSplashState(const testsupport::BackendProcess& backend, const std::string& state) {
    const auto answer =
        testsupport::backendCall(backend.url() + "/_admin/splash-state?state=" + state, platform::HttpMethod::post);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->statusCode, 200);
}

TEST(DesktopLaunch, WithoutTheBackendTheSplashWaitsOnItsRetryAndWithItTheStoredOfferOpens) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    std::string storedEvents;
    std::optional<ino_t> installed;
    {
        AppRun first(data.path(), backend.url());
        ASSERT_NO_FATAL_FAILURE(first.passOnboarding());
        ASSERT_TRUE(first.runUntil([&] { return first.showsTabBar(); }));
        storedEvents = first.files.offerEvents();
        ASSERT_FALSE(storedEvents.empty());
        installed = first.installedOffer();
        ASSERT_TRUE(installed);
    }
    {
        // Without a fresh offer the splash offers its retry, whatever is stored.
        AppRun offline(data.path(), kUnreachableBackend);
        std::shared_ptr<SplashScreenViewController> splash;
        ASSERT_TRUE(offline.runUntil([&] {
            splash = offline.splash();
            return splash && !splash->isLoading();
        }));
        // The stored configuration carried the chain through its checks, server time and
        // adverts; only the offer is missing.
        EXPECT_EQ(splash->progressView()->progress(), 90);
        auto* retry = platform::ui::findByAccessibilityIdentifier<QAbstractButton>(&offline.launch->window(),
                                                                                   "vod.evidavozide.splashScreen.retry");
        ASSERT_NE(retry, nullptr);
        EXPECT_TRUE(retry->isVisible());
        EXPECT_FALSE(offline.showsTabBar());
        EXPECT_EQ(offline.files.offerEvents(), storedEvents) << "the stored offer is kept";
    }
    // The backend answers again, but with 503 to everything the start asks: the stored
    // configuration still carries the checks, the offer is again missing and the retry waits.
    // Once the backend is back the retry opens the stored offer, still the current one,
    // without a new download.
    switchSplashState(backend, "unreachable");
    AppRun online(data.path(), backend.url());
    std::shared_ptr<SplashScreenViewController> splash;
    ASSERT_TRUE(online.runUntil([&] {
        splash = online.splash();
        return splash && !splash->isLoading();
    }));
    EXPECT_EQ(splash->progressView()->progress(), 90);
    EXPECT_FALSE(online.showsTabBar());
    EXPECT_EQ(online.installedOffer(), installed);
    switchSplashState(backend, "normal");
    ASSERT_TRUE(online.click("vod.evidavozide.splashScreen.retry"));
    ASSERT_TRUE(online.runUntil([&] { return online.showsTabBar(); }));
    EXPECT_EQ(online.installedOffer(), installed);
    EXPECT_EQ(online.files.offerEvents(), storedEvents);
}

TEST(DesktopLaunch, TheBetSlipLinkOpensTheCartAndItsCodeListOverTheTabs) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->delegate()->openUrl(platform::Url("quorvasport://betslip"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.mycart"); }));
    EXPECT_TRUE(app.shown("ror.ozerezuzora.ravaz.demat"));

    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.tabheader"));
    // No slip yet: the code list offers to bet.
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.qrcodes.emptyview"); }));

    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }));
    EXPECT_TRUE(app.showsTabBar());
}

// From a cold start: three outcomes of three events of the downloaded offer in the cart, the
// cart opened by the floating button over home, a combined stake typed, the validation, and the
// slip in the code list.
TEST(DesktopLaunch, ThreeOutcomesOfTheOfferBecomeOneSlipInTheCodeList) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());

    struct Outcome {
        std::int64_t marketId, pos, eventId;
    };
    std::vector<Outcome> outcomes;
    ASSERT_TRUE(SqliteDbManager::query(app.files.databases.offerDatabase(), SqliteDbManager::kOfferName,
                                       "SELECT b.market_id, b.pos, m.event_id FROM buttons b JOIN market m "
                                       "ON m.market_id = b.market_id ORDER BY m.event_id, m.sort_order, b.pos",
                                       {},
                                       [&](const SqliteRow& row) {
                                           outcomes.push_back({row.integer("market_id"), row.integer("pos"),
                                                               row.integer("event_id")});
                                       })
                    .isSuccess());
    const auto cart = ServiceLocator::require<CartUseCaseProtocol>();
    std::set<std::int64_t> events;
    for (const auto& outcome : outcomes) {
        if (events.size() == 3) break;
        if (events.count(outcome.eventId)) continue;
        std::optional<bool> added;
        cart->toggleBet(outcome.marketId, outcome.pos, [&](auto result) { added = result.isSuccess(); });
        ASSERT_TRUE(app.runUntil([&] { return added.has_value(); }));
        if (*added) events.insert(outcome.eventId);
    }
    ASSERT_EQ(events.size(), 3u) << "the offer has three bettable events";

    ASSERT_NO_FATAL_FAILURE(app.enterACombinedStake(3));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));

    // The slip replaces the cart. Its code image needs the client certificate of a deployment,
    // which this data folder has not; the slip waits for it in the code list.
    const auto codes = ServiceLocator::require<MyQRCodesUseCaseProtocol>();
    ASSERT_TRUE(app.runUntil([&] { return codes->getValidBetSlips().size() == 1; }));
    EXPECT_EQ(ServiceLocator::require<CartRepositoryProtocol>()->getCart(), nullptr);
    const std::string slipId = codes->getValidBetSlips().front()->id();
    EXPECT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.qrcodes.header." + slipId); }))
        << "the slip's section in the code list";
}

}  // namespace
}  // namespace quorva::test
