// A bet deleted in the cart, from a cold start against quorva-backend, all by real clicks: the
// consent accepted in its pop-in, an outcome tapped on a sport's page, the cart opened by the
// floating button, the bet's bin. The offer's removal hit for that event reaches the backend.
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "tests/app/DependencyInjection/AnalyticsHits.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/TemporaryDirectory.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

// The removal hits among them: page "retrait_panier".
std::vector<std::string> removals(const std::vector<std::string>& queries) {
    std::vector<std::string> found;
    for (const auto& query : queries) {
        if (std::regex_search(query, std::regex("(^|&)p=retrait_panier(&|$)"))) found.push_back(query);
    }
    return found;
}

TEST(CartRemoval, ABetDeletedInTheCartSendsTheOffersRemovalHitToTheBackend) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};

    // The consent pop-in answered by its "accept all" button: audience measurement is on.
    ASSERT_NO_FATAL_FAILURE(app.passOnboarding());
    ASSERT_TRUE(app.runUntil([&] { return app.showsTabBar() && app.consentPopin(); }));
    ASSERT_TRUE(app.click("vod.evidavozide.privacypopin.acceptall"));
    ASSERT_TRUE(app.consentPopinClosed());
    app.launch->window().resize(390, 2400);

    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    const auto events = sports.tapOutcomesOfEvents(1);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(app.openCartByTheFloatingButton(1));
    ASSERT_TRUE(app.runUntil([&] { return app.countShown(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel")) == 1; }));
    EXPECT_TRUE(removals(collectedQueries(backend.url())).empty()) << "no removal before the bin";

    // The bet's bin: the row goes, the floating count with it.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.binbutton"));
    ASSERT_TRUE(app.runUntil([&] { return app.countShown(QStringLiteral("ror.ozerezuzora.ravaz.mycart.oddsbetting.bet.titlelabel")) == 0; }));

    // The hit leaves on the app's own transport: the backend is asked now and then until it has it.
    std::vector<std::string> found;
    QElapsedTimer sinceAsked;
    ASSERT_TRUE(app.runUntil([&] {
        if (sinceAsked.isValid() && !sinceAsked.hasExpired(200)) return false;
        sinceAsked.start();
        found = removals(collectedQueries(backend.url()));
        return !found.empty();
    })) << "the removal hit reaches the backend; it holds:\n" << [&] {
        std::string all;
        for (const auto& query : collectedQueries(backend.url())) all += query + "\n";
        return all;
    }();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("cart_trash_panier"), std::string::npos) << found[0];

    // Closed as a player closes it.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }));
}

}  // namespace
}  // namespace quorva::test
