// The pool game's follow-up of a first run against quorva-backend, all by real events: the open
// grids by sport, a grid played and validated, its code shown once (which keeps it in my bets),
// then the grid opened from my bets, read-only, where a live score the backend publishes for its
// draw reaches its match; after the backend settles the draw, the grid shows its result; and a
// grid that the backend has settled meanwhile gives its pop-in when tapped.
#include "tests/app/DependencyInjection/TombraSportsWalk.h"

#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsGridLiveTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsTableViewCell.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/BackendCall.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TestCertificates.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"

#include <QtCore/QPointer>

#include <gtest/gtest.h>

#include <map>

namespace quorva::test {
namespace {

class TombraSportsMyBetsLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start({"--db-profile", "small"}); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }
    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << testsupport::SuiteBackend::startError;
    }
};

// A control route of the backend; its status code, 0 without an answer.
int postToBackend(const std::string& url, const std::string& path) {
    const auto answer = testsupport::backendCall(url + path, platform::HttpMethod::post);
    return answer ? answer->statusCode : 0;
}

QString shownText(AppRun& app, const char* identifier) {
    auto* label = dynamic_cast<ZNTLabel*>(app.shown(identifier));
    return label ? label->text().value_or(QString()) : QString();
}

TEST_F(TombraSportsMyBetsLaunch, AValidatedGridOpensFromMyBetsReadOnly_WhereItsDrawsLiveScoreReachesItsMatch) {
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    // The pool-game code is made with the deployment's client certificate.
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);
    TombraSportsWalk pool{app};

    // The tab lists the open grids under their sport; no slip yet, so no button to them.
    auto* openGrids = pool.openTheTab();
    ASSERT_NE(openGrids, nullptr);
    const auto& firstSport = openGrids->data().front();
    EXPECT_TRUE(app.shown("vod.evidavozide.tombrasports.open.sectionheader." +
                          QString::fromStdString(firstSport.name).toLower().toStdString()));
    EXPECT_FALSE(app.shown("vod.evidavozide.tombraSports.openGrids.goToMyGrids"));

    ASSERT_NO_FATAL_FAILURE(pool.playAndValidateTheSevenMatchGrid());
    ASSERT_NO_FATAL_FAILURE(pool.openTheSlipFromMyBets());
    const auto rows = visibleUnder<TombraSportsGridDefaultTableViewCell>(pool.myBetsPage());
    EXPECT_TRUE(rows[0]->outcomeButton(0)->isChecked()) << "the line's pick on the first match";
    EXPECT_FALSE(rows[0]->outcomeButton(0)->isEnabled()) << "read-only";
    EXPECT_TRUE(visibleUnder<TombraSportsGridLiveTableViewCell>(pool.myBetsPage()).empty());

    // The backend publishes a live score for the draw's first match: a live row under it.
    const auto& bet = pool.myBets()->myGrid()->bets.front();
    std::optional<std::int64_t> firstMatch;
    for (const auto& row : bet.rows) {
        if (const auto* event = std::get_if<TombraSportsEventUIModel>(&row.value); event && !firstMatch) firstMatch = event->eventId;
    }
    ASSERT_TRUE(firstMatch);
    const auto draw = TombraSportsWalk::validatedSlips().front().numtirInterne;
    const auto path = "/livescore/ls/" + std::to_string(draw) + "/" + std::to_string(*firstMatch) + ".json";
    ASSERT_TRUE(testsupport::backendCall(testsupport::SuiteBackend::url() + path, platform::HttpMethod::put,
                                         R"({"st":2,"c":"12'","sc":"3-1"})"));
    EXPECT_TRUE(app.runUntil([&] {
        return visibleUnder<TombraSportsGridLiveTableViewCell>(pool.myBetsPage()).size() == 1 &&
               shownText(app, "vod.evidavozide.tombragrid.cell.live.score") == QStringLiteral("3-1") &&
               shownText(app, "vod.evidavozide.tombragrid.cell.live.chrono") == QStringLiteral("12'");
    })) << "shown: " << shownText(app, "vod.evidavozide.tombragrid.cell.live.score").toStdString();

    ASSERT_NO_FATAL_FAILURE(pool.closeMyBets());
}

// A backend whose app starts again after any stay in the background, so that a walk can have
// it download the databases the backend has just changed.
class TombraSportsSettledLaunch : public ::testing::Test {
protected:
    TombraSportsSettledLaunch() { installClientCertificate(data.path(), certificates); }

    // The backend settles a draw of its offer, which the offer keeps listing as open.
    void settle(std::int64_t draw, const char* status) {
        ASSERT_EQ(postToBackend(backend.url(), "/_test/databases/pool-grid?draw=" + std::to_string(draw) + "&status=" + status), 204);
    }

    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    testsupport::BackendProcess backend{{"--db-profile", "small", "--remote-config-entry", "splash_refreshSessionMinutes=0"}};
    AppRun app{data.path(), backend.url()};
    TombraSportsWalk pool{app};
};

TEST_F(TombraSportsSettledLaunch, OnceItsDrawIsResulted_AValidatedGridOpensFromMyBetsWithItsResult) {
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);
    ASSERT_NE(pool.openTheTab(), nullptr);
    ASSERT_NO_FATAL_FAILURE(pool.playAndValidateTheSevenMatchGrid());
    ASSERT_NO_FATAL_FAILURE(pool.openTheSlipFromMyBets());
    EXPECT_EQ(pool.myBets()->myGrid()->status, TombraSportsGridStatusUIModel::open);
    EXPECT_FALSE(app.shown("vod.evidavozide.tombraSports.myBets.header.results"));
    ASSERT_NO_FATAL_FAILURE(pool.closeMyBets());
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }));

    ASSERT_NO_FATAL_FAILURE(settle(TombraSportsWalk::validatedSlips().front().numtirInterne, "resulted"));
    ASSERT_NO_FATAL_FAILURE(pool.leaveAndComeBack());

    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.fabbutton"));
    ASSERT_NO_FATAL_FAILURE(pool.openTheSlipFromMyBets());
    EXPECT_TRUE(app.runUntil([&] {
        return pool.myBets()->myGrid()->status == TombraSportsGridStatusUIModel::resulted &&
               app.shown("vod.evidavozide.tombraSports.myBets.header.results");
    })) << "status " << static_cast<int>(pool.myBets()->myGrid()->status);
    // Every match ended in a home win, the line's pick on each.
    EXPECT_EQ(pool.myBets()->myGrid()->bets.front().winnerCount, "7 / 7");
    EXPECT_FALSE(app.shown("vod.evidavozide.tombraSports.myBets.header.cancel"));
    ASSERT_NO_FATAL_FAILURE(pool.closeMyBets());
}

TEST_F(TombraSportsSettledLaunch, AGridSettledMeanwhile_GivesItsPopIn_WhoseButtonReloadsTheList) {
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);
    auto* openGrids = pool.openTheTab();
    ASSERT_NE(openGrids, nullptr);
    // Two grids, each the only one of its type in the list, so that each row is found by its type.
    std::map<std::string, std::vector<std::int64_t>> drawsByType;
    for (const auto& sport : openGrids->data()) {
        for (const auto& grid : sport.tombraSports) drawsByType[grid.pictoAccessibilityIdSuffix].push_back(grid.numTirInterne);
    }
    std::vector<std::pair<std::string, std::int64_t>> single;
    for (const auto& [type, draws] : drawsByType) {
        if (draws.size() == 1) single.emplace_back(type, draws.front());
    }
    ASSERT_GE(single.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(settle(single[0].second, "cancelled"));
    ASSERT_NO_FATAL_FAILURE(settle(single[1].second, "resulted"));
    ASSERT_NO_FATAL_FAILURE(pool.leaveAndComeBack());

    struct Case {
        std::string type;
        std::string message;
    };
    const std::vector<Case> cases{{single[0].first, R::string::tombraSports::tombrasportsGridErrorCancelled()},
                                  {single[1].first, R::string::tombraSports::tombrasportsGridErrorExpired()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        openGrids = pool.openTheTab();
        ASSERT_NE(openGrids, nullptr);
        const std::string row = "vod.evidavozide.tombraSports.openGrids." + c.type;
        auto* tapped = app.shown(row);
        ASSERT_NE(tapped, nullptr) << "the offer still lists the grid";
        QTest::mouseClick(tapped, Qt::LeftButton, {}, tapped->rect().center());
        ASSERT_TRUE(app.runUntil([&] { return shownText(app, "errorAlert.body") == QString::fromStdString(c.message); }))
            << "shown: " << shownText(app, "errorAlert.body").toStdString();
        EXPECT_EQ(pool.playGrid(), nullptr) << "no play grid for a settled draw";

        // Its button closes it and reads the list again: new rows in place of the old.
        const QPointer<QWidget> before = tapped;
        ASSERT_TRUE(app.click("errorAlert.primaryButton"));
        ASSERT_TRUE(app.runUntil([&] {
            return !app.shown("errorAlert.body") && (before.isNull() || !before->isVisible()) && app.shown(row) &&
                   app.shown(row) != before.data();
        }));
    }
}

}  // namespace
}  // namespace quorva::test
