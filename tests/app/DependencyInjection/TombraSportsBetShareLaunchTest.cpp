// Sharing a pool-game slip from my bets, against quorva-backend, all by real events: the
// seven-match grid played and validated, its code shown once (which keeps it in my bets), its
// draw settled by the backend with every match a home win; the remote cart service then reports
// the cart validated. From my bets the slip's share action opens its ticket, a winning grid,
// whose picture is saved through the share panel; the ticket closes.
#include "tests/app/DependencyInjection/TombraSportsWalk.h"

#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetShareViewController.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "tests/app/DependencyInjection/BetShareWalk.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/ScopedEnvironment.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TestCertificates.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The one share action shown on the my-bets page.
QWidget* theShareAction(AppRun& app) {
    QWidget* page = app.shown("ror.ozerezuzora.ravaz.mybets");
    if (!page) return nullptr;
    QWidget* found = nullptr;
    for (auto* widget : page->findChildren<QWidget*>(QStringLiteral("ror.ozerezuzora.ravaz.mybets.shareAction"))) {
        if (widget->isVisible()) found = widget;
    }
    return found;
}

TEST(TombraSportsBetShareLaunch, AResultedGridIsSharedFromMyBets_AndItsPictureIsSavedThroughTheSharePanel) {
    TemporaryDirectory data;
    TemporaryDirectory pictures;
    testsupport::ScopedEnvironment shareFolder("QUORVA_SHARE_FOLDER");
    shareFolder.set(pictures.path().string());
    testsupport::TestCertificates certificates;
    // The pool-game code is made with the deployment's client certificate.
    installClientCertificate(data.path(), certificates);
    testsupport::BackendProcess backend(
        {"--db-profile", "small", "--remote-config-entry", "splash_refreshSessionMinutes=0"});
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);
    TombraSportsWalk pool{app};

    ASSERT_NE(pool.openTheTab(), nullptr);
    ASSERT_NO_FATAL_FAILURE(pool.playAndValidateTheSevenMatchGrid());
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }));

    // The backend settles the draw; the app downloads it again after a stay in the background.
    const auto draw = TombraSportsWalk::validatedSlips().front().numtirInterne;
    const auto settled = testsupport::backendCall(
        backend.url() + "/_test/databases/pool-grid?draw=" + std::to_string(draw) + "&status=resulted",
        platform::HttpMethod::post);
    ASSERT_TRUE(settled && settled->statusCode == 204);
    ASSERT_NO_FATAL_FAILURE(pool.leaveAndComeBack());
    ASSERT_NO_FATAL_FAILURE(validateEveryCart(backend.url()));

    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.fabbutton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown(TombraSportsWalk::kBetsTab) || app.shown(TombraSportsWalk::kBadgedBetsTab); }));
    ASSERT_TRUE(app.click(app.shown(TombraSportsWalk::kBadgedBetsTab) ? TombraSportsWalk::kBadgedBetsTab : TombraSportsWalk::kBetsTab));
    QWidget* share = nullptr;
    ASSERT_TRUE(app.runUntil([&] { return (share = theShareAction(app)) != nullptr; })) << "the slip's share action";
    QTest::mouseClick(share, Qt::LeftButton, {}, share->rect().center());

    // The cart check asks the remote service, then the ticket opens: every pick won.
    TombraSportsBetShareViewController* ticket = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        ticket = app.screen<TombraSportsBetShareViewController>();
        auto* catchPhrase = ticket ? dynamic_cast<ZNTLabel*>(app.shown("vod.evidavozide.betShare.header.catchPhrase")) : nullptr;
        return ticket && ticket->contentView() && ticket->contentView()->isVisible() && catchPhrase &&
               catchPhrase->text().value_or(QString()) == QString::fromStdString(R::string::betShare::catchPhraseTombraSportsWin()).toUpper();
    })) << "the share screen with a winning grid";
    EXPECT_TRUE(app.shown("vod.evidavozide.betShare.tombraSports.rows"));

    ASSERT_NO_FATAL_FAILURE(saveThroughTheSharePanel(app, QString::fromStdString(pictures.path().string())));
    // The whole ticket, at the screen's scale.
    const QSize size = ticket->contentView()->size() * ticket->contentView()->devicePixelRatioF();
    EXPECT_EQ(theSavedPicture(pictures.path()).size(), size);
    // The ticket is as wide as the window, not wider.
    EXPECT_LE(ticket->contentView()->width(), app.launch->window().width());

    ASSERT_TRUE(app.click("vod.evidavozide.betShare.back.button"));
    EXPECT_TRUE(app.runUntil([&] {
        return app.screen<TombraSportsBetShareViewController>() == nullptr && app.shown("ror.ozerezuzora.ravaz.mybets");
    }));
}

}  // namespace
}  // namespace quorva::test
