// Sharing a won slip from my bets, against quorva-backend, all by real events: two single
// slips on the two sides of the soonest market, settled by the backend's results. While the
// remote cart service has not validated the carts, sharing says so in a pop-in whose texts show
// whole; once the service's clock has passed its validation delay, the won slip's share action
// opens its ticket, whose picture is saved through the share panel; the ticket closes. The
// player accepted everything at the start; the whole road logs no warning and no error.
#include "tests/app/DependencyInjection/SettledBetsWalk.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareViewController.h"
#include "tests/app/DependencyInjection/BetShareWalk.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/app/DependencyInjection/ConsoleLog.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Feature/Tracking/Service/BatchService.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "tests/app/Utils/Components/PixelChecks.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ScopedEnvironment.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

TEST(BetShareLaunch, AWonSlipIsSharedFromMyBets_AndItsPictureIsSavedThroughTheSharePanel) {
    TemporaryDirectory data;
    TemporaryDirectory pictures;
    testsupport::ScopedEnvironment shareFolder("QUORVA_SHARE_FOLDER");
    shareFolder.set(pictures.path().string());
    testsupport::TestCertificates certificates;
    installClientCertificate(data.path(), certificates);
    constexpr int kValidationSeconds = 600;
    testsupport::BackendProcess backend({"--db-profile", "small", "--remote-config-entry", "splash_refreshSessionMinutes=0",
                                         "--cart-validation-seconds", std::to_string(kValidationSeconds)});
    ConsoleLog log;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs(AppRun::ConsentAnswer::acceptAll));
    SettledBetsWalk bets{app};
    ASSERT_NO_FATAL_FAILURE(bets.betOnBothSidesOfTheSoonestMarket());
    // Each code shown adds its stake to the push profile's total.
    const auto push = std::dynamic_pointer_cast<BatchService>(ServiceLocator::require<TrackingServiceProtocol>()->batch());
    ASSERT_TRUE(push && push->client());
    EXPECT_TRUE(app.runUntil([&] {
        const auto attributes = push->client()->attributes();
        const auto total = attributes.find(BatchService::kTotalStakeKey);
        return total != attributes.end() && total->second == platform::PushValue(4.0);
    })) << "the stakes of the two codes in the push profile";
    ASSERT_NO_FATAL_FAILURE(bets.settleAndComeBack(backend.url()));

    ASSERT_NO_FATAL_FAILURE(bets.openMyBets());
    QWidget* share = nullptr;
    ASSERT_TRUE(app.runUntil([&] { return (share = shareActionOf(app, "won")) != nullptr; })) << "the won slip's share action";
    QTest::mouseClick(share, Qt::LeftButton, {}, share->rect().center());

    // Not yet validated by the service: the pop-in says so, every text whole, its button
    // leading to the points of sale; closing it leaves my bets as it was.
    const QString pendingTitle = QString::fromStdString(R::string::cart::betShareErrorsPendingTitle());
    ASSERT_TRUE(app.runUntil([&] {
        auto* title = qobject_cast<QLabel*>(app.shown("alert.title"));
        return title && title->text() == pendingTitle && testsupport::animationsAtRest();
    })) << "the pending pop-in";
    QWidget& window = app.launch->window();
    EXPECT_TRUE(showsWholeText(window, app.shown("alert.title"), pendingTitle));
    EXPECT_TRUE(showsWholeText(window, app.shown("alert.message"),
                               QString::fromStdString(R::string::cart::betShareErrorsPendingBody())));
    EXPECT_TRUE(showsWholeText(window, app.shown("ror.ozerezuzora.ravaz.mybets.alert.primary"),
                               QString::fromStdString(R::string::cart::betShareErrorsPendingCta()), 8));
    EXPECT_TRUE(showsWholeText(window, app.shown("ror.ozerezuzora.ravaz.mybets.alert.secondary"),
                               QString::fromStdString(R::string::common::close()), 8));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mybets.alert.secondary"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("alert") && app.screen<BetShareViewController>() == nullptr; }));

    // The service's clock passes the delay: the carts read back validated.
    ASSERT_EQ(backendPost(backend.url(), "/_test/clock/advance?seconds=" + std::to_string(kValidationSeconds)), 200);
    ASSERT_TRUE(app.runUntil([&] { return (share = shareActionOf(app, "won")) != nullptr; }));
    QTest::mouseClick(share, Qt::LeftButton, {}, share->rect().center());

    // The cart check asks the remote service, then the ticket opens at a won status.
    BetShareViewController* ticket = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        ticket = app.screen<BetShareViewController>();
        return ticket && ticket->contentView() && ticket->contentView()->isVisible() &&
               ticket->contentView()->objectName().startsWith(QStringLiteral("vod.evidavozide.betShare.background.BetShare/backgroundWin"));
    })) << "the share screen with a won ticket";
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.betShare.header.catchPhrase") != nullptr; }));

    // Share, then save through the panel: a snackbar says so, the JPEG is the ticket.
    ASSERT_NO_FATAL_FAILURE(saveThroughTheSharePanel(app, QString::fromStdString(pictures.path().string())));
    // The ticket from the top of its content to the bottom of its footer, at the screen's scale.
    const QSize size(ticket->contentView()->width(), ticket->footerView()->geometry().bottom() + 1);
    const qreal scale = ticket->contentView()->devicePixelRatioF();
    const QImage saved = theSavedPicture(pictures.path());
    EXPECT_EQ(saved.size(), size * scale);
    // The ticket's width is the window's: the picture is never wider than what the player saw.
    EXPECT_LE(ticket->contentView()->width(), app.launch->window().width());
    EXPECT_TRUE(showsTheCodePicture(saved, ticket->contentView(), app.shown("vod.evidavozide.betShare.footer.qrCode")));

    // The ticket closes by its button, back to my bets.
    ASSERT_TRUE(app.click("vod.evidavozide.betShare.back.button"));
    EXPECT_TRUE(app.runUntil([&] { return app.screen<BetShareViewController>() == nullptr && app.shown("ror.ozerezuzora.ravaz.mybets"); }));

    EXPECT_EQ(log.records("ERROR"), std::vector<std::string>{});
    EXPECT_EQ(log.records("WARNING"), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorva::test
