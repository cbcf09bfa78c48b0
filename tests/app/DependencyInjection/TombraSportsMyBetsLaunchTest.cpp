// The pool game's follow-up of a first run against quorva-backend, all by real events: the open
// grids by sport, a grid played and validated, its code shown once (which keeps it in my bets),
// then the grid opened from my bets, read-only, and closed.
#include "tests/app/DependencyInjection/LaunchedApp.h"

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportGridOutcomeView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsGridLiveTableViewCell.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPageView.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsRootViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsOpenGridsViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TestCertificates.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"

#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr std::size_t kPoolTab = 4;

class TombraSportsMyBetsLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start({"--db-profile", "small"}); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }
    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << testsupport::SuiteBackend::startError;
    }
};

// The visible children of a kind under a widget.
template <class W>
std::vector<W*> visible(QWidget* under) {
    std::vector<W*> found;
    if (!under) return found;
    for (auto* widget : under->findChildren<W*>()) {
        if (widget->isVisible()) found.push_back(widget);
    }
    return found;
}

// The screen of a type on top of what the window presents.
template <class Screen>
Screen* presented(AppRun& app) {
    for (auto shown = app.launch->window().rootViewController(); shown; shown = shown->presentedViewController()) {
        const auto* stack = dynamic_cast<platform::ui::NavigationController*>(shown.get());
        if (auto* top = stack ? dynamic_cast<Screen*>(stack->topViewController()) : nullptr) return top;
    }
    return nullptr;
}

TEST_F(TombraSportsMyBetsLaunch, AValidatedGridOpensFromMyBetsReadOnly) {
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    // The pool-game code is made with the deployment's client certificate.
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);

    // The tab lists the open grids under their sport; no slip yet, so no button to them.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    TombraSportsOpenGridsViewController* openGrids = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        openGrids = app.screen<TombraSportsOpenGridsViewController>();
        return openGrids && !openGrids->data().empty();
    }));
    const auto& firstSport = openGrids->data().front();
    EXPECT_TRUE(app.shown("vod.evidavozide.tombrasports.open.sectionheader." +
                          QString::fromStdString(firstSport.name).toLower().toStdString()));
    EXPECT_FALSE(app.shown("vod.evidavozide.tombraSports.openGrids.goToMyGrids"));

    // A grid opens on its play screen: a single on each match, validated.
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.openGrids.tombrafoot7"));
    const auto grid = [&] {
        auto* stack = app.tabStack(kPoolTab);
        return stack ? dynamic_cast<TombraSportsPlayGridRootViewController*>(stack->topViewController()) : nullptr;
    };
    const auto playRows = [&] {
        return visible<TombraSportsGridDefaultTableViewCell>(grid() && grid()->currentPage() ? grid()->currentPage() : nullptr);
    };
    ASSERT_TRUE(app.runUntil([&] { return grid() && grid()->data() && playRows().size() == 7; }));
    for (std::size_t match = 0; match < 7; ++match) {
        auto* button = playRows()[match]->outcomeButton(0);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_TRUE(app.runUntil([&] { return playRows().size() == 7 && playRows()[match]->outcomeButton(0)->isChecked(); }));
    }
    auto* validate = app.shown("vod.evidavozide.tombragrid.validate.button");
    ASSERT_TRUE(app.runUntil([&] { return validate->isEnabled(); }));
    ASSERT_TRUE(app.click("vod.evidavozide.tombragrid.validate.button"));

    // Its code, shown once, keeps the slip in my bets.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"); }));
    const auto slips = ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>();
    ASSERT_TRUE(app.runUntil([&] { return slips->getTombraSportsValidatedBetSlips().size() == 1; }))
        << "the shown code is copied into my bets";
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));

    // From my bets, the slip's grids: its line, with the status of its matches.
    const char* betsTab = "ror.ozerezuzora.ravaz.mybets.tabheader";
    const char* badgedBetsTab = "ror.ozerezuzora.ravaz.mybets.tabheader.badge";
    ASSERT_TRUE(app.runUntil([&] { return app.shown(betsTab) || app.shown(badgedBetsTab); }));
    ASSERT_TRUE(app.click(app.shown(badgedBetsTab) ? badgedBetsTab : betsTab));
    // The grid's button of the my-bets page (the code list has its own).
    QWidget* showGrid = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        QWidget* betsPage = app.shown("ror.ozerezuzora.ravaz.mybets");
        const auto buttons = betsPage ? betsPage->findChildren<QWidget*>("ror.ozerezuzora.ravaz.qrcodes.tombrasport.gridinfo.showgrid")
                                      : QList<QWidget*>{};
        showGrid = nullptr;
        for (auto* button : buttons) {
            if (button->isVisible()) showGrid = button;
        }
        return showGrid != nullptr;
    }));
    QTest::mouseClick(showGrid, Qt::LeftButton, {}, showGrid->rect().center());
    const auto myBets = [&] { return presented<TombraSportsMyBetsRootViewController>(app); };
    const auto page = [&]() -> TombraSportsMyBetsPageView* { return myBets() ? myBets()->currentPage() : nullptr; };
    ASSERT_TRUE(app.runUntil([&] {
        return myBets() && myBets()->myGrid() && myBets()->myGrid()->bets.size() == 1 && page() &&
               visible<TombraSportsGridDefaultTableViewCell>(page()).size() == 7;
    })) << "screen " << (myBets() != nullptr) << ", model " << (myBets() && myBets()->myGrid()) << ", page "
        << (page() != nullptr) << ", rows " << (page() ? visible<TombraSportsGridDefaultTableViewCell>(page()).size() : 0u)
        << ", top " << (app.shown("vod.evidavozide.tombraSports.myBets") != nullptr) << ", my grids "
        << (app.shown("vod.evidavozide.tombraSports.myGrids") != nullptr);
    EXPECT_TRUE(app.shown("vod.evidavozide.tombraSports.myBets"));
    const auto rows = visible<TombraSportsGridDefaultTableViewCell>(page());
    EXPECT_TRUE(rows[0]->outcomeButton(0)->isChecked()) << "the line's pick on the first match";
    EXPECT_FALSE(rows[0]->outcomeButton(0)->isEnabled()) << "read-only";
    EXPECT_TRUE(visible<TombraSportsGridLiveTableViewCell>(page()).empty());

    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.myBets.back"));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.myBets"); }));
}

}  // namespace
}  // namespace quorva::test
