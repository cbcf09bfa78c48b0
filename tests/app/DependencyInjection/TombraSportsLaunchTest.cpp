// The pool game of a first run against quorva-backend, all by real events from the tab bar:
// the open grids, a grid opened, picks on two lines, a third line filled by a weighted quick
// pick of two doubles, the not-enough-wagers answer of the quick pick, then validation into a
// code shown in the code list.
#include "tests/app/DependencyInjection/LaunchedApp.h"
#include "tests/app/DependencyInjection/PageScript.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsViewController.h"
#include "app/Feature/StatsWidget/Presentation/StatsWidgetViewController.h"
#include "app/Utils/Views/CloseBar/CloseBar.h"
#include "app/Feature/TombraSports/Presentation/TombraSportGridOutcomeView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridDefaultTableViewCell.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridPageView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridRootViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportEstimGridViewController.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportLineView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsView.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsTabViewController.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewController.h"
#include "app/Utils/Buttons/SecondaryButton.h"
#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "app/Utils/Labels/ZNTLabel.h"
#include "app/Utils/Resources/R.h"
#include "tests/Support/BackendProcess.h"
#include "tests/app/DependencyInjection/GridPagesHand.h"
#include "tests/Support/TestCertificates.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

#include <cstdio>

#include <algorithm>

#include "tests/Support/BackendCall.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

constexpr std::size_t kPoolTab = 4;

class TombraSportsLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start({"--db-profile", "small"}); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }
    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << testsupport::SuiteBackend::startError;
    }
};

// How the backend's quick-pick service answers from now on ("ok", "refused", ...).
bool setQuickPickAnswer(const std::string& mode) {
    const auto answer =
        testsupport::backendCall(testsupport::SuiteBackend::url() + "/_test/pool/answer?service=quickpick&mode=" + mode);
    return answer && answer->statusCode == 200;
}

struct PoolWalk {
    AppRun& app;

    TombraSportsPlayGridRootViewController* grid() const {
        auto* stack = app.tabStack(kPoolTab);
        return stack ? dynamic_cast<TombraSportsPlayGridRootViewController*>(stack->topViewController()) : nullptr;
    }
    TombraSportsPlayGridPageView* page() const { return grid() ? grid()->currentPage() : nullptr; }
    std::vector<TombraSportsGridDefaultTableViewCell*> rows() const {
        std::vector<TombraSportsGridDefaultTableViewCell*> found;
        if (auto* shown = page()) {
            for (auto* row : shown->findChildren<TombraSportsGridDefaultTableViewCell*>()) {
                if (row->isVisible()) found.push_back(row);
            }
        }
        return found;
    }
    // The text a label shows, styled or plain.
    QString text(const char* identifier) {
        QWidget* widget = app.shown(identifier);
        if (auto* styled = dynamic_cast<ZNTLabel*>(widget)) return styled->text().value_or(QString());
        auto* label = qobject_cast<QLabel*>(widget);
        return label ? label->text() : QString();
    }
    // Taps the outcome `index` of match `match` of the line on screen, once the rows are there,
    // and waits for the redrawn row to show it picked.
    bool pick(std::size_t match, std::size_t index) {
        if (!app.runUntil([&] { return rows().size() > match; })) return false;
        auto* button = rows()[match]->outcomeButton(index);
        const bool before = button->isChecked();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return app.runUntil([&] {
            const auto shown = rows();
            return shown.size() > match && shown[match]->outcomeButton(index)->isChecked() != before;
        });
    }
    // A single on every match of the line on screen, plus a second outcome on the first match.
    bool fillLine(bool doubleOnFirst) {
        if (!app.runUntil([&] { return !rows().empty(); })) return false;
        const std::size_t matches = rows().size();
        for (std::size_t match = 0; match < matches; ++match) {
            if (!pick(match, 0)) return false;
        }
        return !doubleOnFirst || pick(0, 1);
    }
    // The first type's open grid, reached from the pool tab with its seven matches.
    bool openFoot7Grid() {
        return app.click("vod.evidavozide.tombrasports.tabbar.item") &&
               app.click("vod.evidavozide.tombraSports.openGrids.tombrafoot7") &&
               app.runUntil([&] { return grid() && grid()->data() && rows().size() == 7; });
    }
    // The page of the pool tab on screen once its move has ended, by the tab selected above it.
    std::optional<TombraSportsTabViewController::PageIndex> shownPage() const {
        auto* tab = app.screen<TombraSportsTabViewController>();
        if (!tab || tab->pageViewController().isScrolling() || !tab->segmentedControl()) return std::nullopt;
        const auto index = TombraSportsTabViewController::pageIndex(tab->segmentedControl()->selectedTabIndex());
        if (!index || tab->pageViewController().selectedViewController() != tab->pages().at(static_cast<std::size_t>(*index))) {
            return std::nullopt;
        }
        return index;
    }
    bool addLine(std::size_t lines) {
        return app.click("vod.evidavozide.tombragrid.betadd.button") &&
               app.runUntil([&] { return grid()->data() && grid()->data()->bets.size() == lines && rows().size() > 0; });
    }
};

TEST_F(TombraSportsLaunch, FromThePoolTab_PicksAWeightedQuickPickAndValidationBecomeACode) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);
    PoolWalk walk{app};

    // The tab lists the open grids, one per type; the first type's grid opens.
    ASSERT_TRUE(walk.openFoot7Grid());
    EXPECT_FALSE(app.shown("vod.evidavozide.tombragrid.validate.button")->isEnabled());
    EXPECT_EQ(walk.text("vod.evidavozide.tombragrid.header.title"), QStringLiteral("TOMBRA FOOT 7"));

    // Line 1: seven singles (1 €); line 2: a double on the first match (2 €).
    ASSERT_TRUE(walk.fillLine(false));
    ASSERT_TRUE(app.runUntil([&] { return walk.text("vod.evidavozide.tombragrid.bet.value") == QStringLiteral("1 €"); }));
    ASSERT_TRUE(walk.addLine(2));
    ASSERT_TRUE(walk.fillLine(true));
    ASSERT_TRUE(app.runUntil([&] { return walk.text("vod.evidavozide.tombragrid.bet.value") == QStringLiteral("2 €"); }));

    // Line 3: the weighted quick pick, two doubles (4 €), chosen in its pop-in.
    ASSERT_TRUE(walk.addLine(3));
    ASSERT_TRUE(app.click("vod.evidavozide.tombragrid.quindo.button"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.quickPick.weight.twoDoubles"));
    ASSERT_TRUE(app.runUntil([&] {
        return walk.text("vod.evidavozide.tombragrid.bet.value") == QStringLiteral("4 €") &&
               !app.shown("vod.evidavozide.tombraSports.quickPick.weight");
    })) << "the line's stake after the quick pick";
    EXPECT_EQ(walk.text("vod.evidavozide.tombragrid.cell.double.value"), QStringLiteral("2"));
    EXPECT_EQ(walk.text("vod.evidavozide.tombragrid.totalstake.value"), QStringLiteral("7 €"));
    EXPECT_TRUE(app.shown("vod.evidavozide.tombragrid.quindo.refresh.button")) << "a weighted line can be drawn again";

    // Too few wagers in the pool: the quick pick's pop-in, closed by its button; the line stays.
    ASSERT_TRUE(setQuickPickAnswer("refused"));
    ASSERT_TRUE(app.click("vod.evidavozide.tombragrid.audacieux.button"));
    ASSERT_TRUE(app.runUntil([&] {
        return walk.text("errorAlert.body") == QString::fromStdString(R::string::tombraSports::tombrasportsQuickPickErrorNotEnoughWagers());
    }));
    ASSERT_TRUE(app.click("errorAlert.primaryButton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("errorAlert.body"); }));
    EXPECT_EQ(walk.text("vod.evidavozide.tombragrid.bet.value"), QStringLiteral("4 €"));
    ASSERT_TRUE(setQuickPickAnswer("ok"));

    // Validation: the grid becomes a slip with its code, shown in the code list.
    auto* validate = app.shown("vod.evidavozide.tombragrid.validate.button");
    ASSERT_TRUE(app.runUntil([&] { return validate->isEnabled(); }));
    ASSERT_TRUE(app.click("vod.evidavozide.tombragrid.validate.button"));
    const auto codes = ServiceLocator::require<MyQRCodesUseCaseProtocol>();
    ASSERT_TRUE(app.runUntil([&] { return codes->getValidBetSlips().size() == 1; }));
    const std::string slipId = codes->getValidBetSlips().front()->id();
    ASSERT_TRUE(app.runUntil([&] { return app.shown("ror.ozerezuzora.ravaz.qrcodes.header." + slipId); }))
        << "the grid's slip in the code list";
    EXPECT_EQ(walk.grid(), nullptr) << "the pool-game stack is back on its root";

    // "Voir la grille": the slip's three lines, read-only, then back to the code list.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.tombrasport.gridinfo.showgrid"));
    // The screen on top of whatever is presented over the window.
    const auto myGrids = [&]() -> TombraSportsMyGridsViewController* {
        for (auto shown = app.launch->window().rootViewController(); shown; shown = shown->presentedViewController()) {
            const auto* stack = dynamic_cast<platform::ui::NavigationController*>(shown.get());
            auto* top = stack ? dynamic_cast<TombraSportsMyGridsViewController*>(stack->topViewController()) : nullptr;
            if (top) return top;
        }
        return nullptr;
    };
    ASSERT_TRUE(app.runUntil([&] { return myGrids() && myGrids()->data() && myGrids()->data()->bets.size() == 3; }));
    const auto page = [&] { return myGrids()->currentPage(); };
    const auto pageRows = [&] {
        std::vector<TombraSportsGridDefaultTableViewCell*> found;
        for (auto* row : page()->findChildren<TombraSportsGridDefaultTableViewCell*>()) {
            if (row->isVisible()) found.push_back(row);
        }
        return found;
    };
    ASSERT_TRUE(app.runUntil([&] { return page() && pageRows().size() == 7; }));
    EXPECT_TRUE(pageRows()[0]->outcomeButton(0)->isChecked()) << "the first line's single on match 1";
    EXPECT_FALSE(pageRows()[0]->outcomeButton(0)->isEnabled()) << "read-only";
    EXPECT_EQ(walk.text("vod.evidavozide.tombragrid.bet.value"), QStringLiteral("1 €"));
    EXPECT_EQ(walk.text("vod.evidavozide.tombragrid.totalstake.value"), QStringLiteral("7 €"));

    // The second line from the selector: its double on match 1.
    ASSERT_TRUE(app.runUntil([&] { return app.countShown(QStringLiteral("vod.evidavozide.tombragrid.bet.button")) == 3; }));
    std::vector<QWidget*> bullets;
    for (auto* bullet : myGrids()->view()->findChildren<QWidget*>(QStringLiteral("vod.evidavozide.tombragrid.bet.button"))) {
        if (bullet->isVisible()) bullets.push_back(bullet);
    }
    std::sort(bullets.begin(), bullets.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    // A validated slip has no incomplete line: the other bullets are ready, none grey.
    GridPagesHand hand{app.launch->window(), myGrids()->view()};
    using Bullet = GridPagesHand::Bullet;
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(hand.paintedBullets(), (std::vector<Bullet>{Bullet::current, Bullet::validable, Bullet::validable}));
    QTest::mouseClick(bullets[1], Qt::LeftButton, {}, bullets[1]->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return walk.text("vod.evidavozide.tombragrid.bet.value") == QStringLiteral("2 €"); }));
    EXPECT_EQ(myGrids()->selectedBetId(), myGrids()->data()->bets[1].betId);
    ASSERT_TRUE(app.runUntil([&] { return pageRows().size() == 7 && pageRows()[0]->outcomeButton(1)->isChecked(); }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(hand.paintedBullets(), (std::vector<Bullet>{Bullet::validable, Bullet::current, Bullet::validable}));

    // A drag to the third line: the selector and the line's stake follow.
    ASSERT_TRUE(hand.swipe(true, 0.7));
    ASSERT_TRUE(app.runUntil([&] { return myGrids()->selectedBetId() == myGrids()->data()->bets[2].betId; }));
    EXPECT_TRUE(app.runUntil([&] { return walk.text("vod.evidavozide.tombragrid.bet.value") == QStringLiteral("4 €"); }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(hand.paintedBullets(), (std::vector<Bullet>{Bullet::validable, Bullet::validable, Bullet::current}));

    // A match's statistics open over the grids, and closing them comes back onto the grids.
    auto* stats = pageRows()[0]->findChild<QWidget*>("vod.evidavozide.tombragrid.cell.betradar.button");
    ASSERT_NE(stats, nullptr);
    QTest::mouseClick(stats, Qt::LeftButton, {}, stats->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.statsWidgetTabs"); })) << "the statistics over the grids";
    EXPECT_NE(myGrids(), nullptr) << "the grids stay under the statistics";
    ASSERT_TRUE(app.click(CloseBar::kAccessibilityIdentifier));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.statsWidgetTabs"); }));
    ASSERT_NE(myGrids(), nullptr);
    EXPECT_TRUE(myGrids()->view()->isVisible()) << "back on the grids, not on the pool tab";
    EXPECT_TRUE(app.runUntil([&] { return page() && pageRows().size() == 7; }));

    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.myGrids.back"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.tombraSports.myGrids"); }));
    EXPECT_TRUE(app.shown("ror.ozerezuzora.ravaz.qrcodes.header." + slipId)) << "back on the code list";
}

// The lines of a grid turn under the finger: a drag across the rows turns to the line beside,
// the selector's bullets follow as painted, and a short drag springs back without a change.
TEST_F(TombraSportsLaunch, ADragAcrossTheRowsTurnsTheLines_AndTheSelectorsBulletsFollow) {
    testsupport::ShortAnimations animations;
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    QWidget& window = app.launch->window();
    window.resize(390, 1000);
    PoolWalk walk{app};
    using Bullet = GridPagesHand::Bullet;

    ASSERT_TRUE(walk.openFoot7Grid());
    ASSERT_TRUE(walk.fillLine(false));
    ASSERT_TRUE(walk.addLine(2));
    GridPagesHand hand{window, walk.grid()->view()};
    const auto lines = walk.grid()->data()->bets;
    ASSERT_EQ(lines.size(), 2u);
    const auto selected = [&] { return walk.grid()->data()->selectedBetId; };
    ASSERT_EQ(selected(), lines[1].betId) << "a new line is shown";
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(hand.paintedBullets(), (std::vector<Bullet>{Bullet::validable, Bullet::current})) << "the first line is complete";
    EXPECT_EQ(hand.pages()->currentIndex(), 1);

    // Back to the first line by a drag to the right: the page turns and reports its line.
    ASSERT_TRUE(hand.swipe(false, 0.7));
    ASSERT_TRUE(app.runUntil([&] { return selected() == lines[0].betId; })) << "the page change reached the grid";
    EXPECT_EQ(hand.pages()->currentIndex(), 0);
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(hand.paintedBullets(), (std::vector<Bullet>{Bullet::current, Bullet::unfulfilled}))
        << "the second line has no pick yet";
    EXPECT_EQ(walk.text("vod.evidavozide.tombragrid.bet.value"), QStringLiteral("1 €")) << "the first line's stake";

    // A short drag springs back: same page, same line.
    ASSERT_TRUE(hand.swipe(true, 0.2));
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(hand.pages()->currentIndex(), 0);
    EXPECT_EQ(selected(), lines[0].betId);

    // Forward again to the second line.
    ASSERT_TRUE(hand.swipe(true, 0.7));
    ASSERT_TRUE(app.runUntil([&] { return selected() == lines[1].betId; }));
    EXPECT_EQ(hand.pages()->currentIndex(), 1);
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_EQ(hand.paintedBullets(), (std::vector<Bullet>{Bullet::validable, Bullet::current}));

    // A finger on a touch screen turns them back the same way.
    ASSERT_TRUE(hand.touchSwipe(false, 0.7));
    ASSERT_TRUE(app.runUntil([&] { return selected() == lines[0].betId; })) << "a touch swipe turns the page too";
    EXPECT_EQ(hand.pages()->currentIndex(), 0);

    // A bullet tap turns the pages forward, animated, to the second line.
    const auto bullets = hand.bullets();
    ASSERT_EQ(bullets.size(), 2u);
    QTest::mouseClick(bullets[1], Qt::LeftButton, {}, bullets[1]->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return selected() == lines[1].betId && testsupport::animationsAtRest(); }));
    EXPECT_EQ(hand.pages()->currentIndex(), 1);
    EXPECT_EQ(walk.rows().size(), 7u) << "the second line's rows on screen";
    EXPECT_FALSE(walk.rows()[0]->outcomeButton(0)->isChecked()) << "not the first line's picks";
}

// The estimator of an open grid reached from the pool tab: every match picked, the ranks
// estimated, then the picks copied into the play grid as its line.
TEST_F(TombraSportsLaunch, TheEstimatorEstimatesThePicksAndCopiesThemIntoThePlayGrid) {
    testsupport::TestCertificates certificates;
    TemporaryDirectory data;
    // The estimated shares are asked with the deployment's client certificate.
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    // Short enough that the footer starts below the rows on screen.
    app.launch->window().resize(390, 560);
    PoolWalk walk{app};
    const auto estimator = [&] {
        auto* stack = app.tabStack(kPoolTab);
        return stack ? dynamic_cast<TombraSportsReportEstimGridViewController*>(stack->topViewController()) : nullptr;
    };
    const auto estimatorRows = [&] {
        std::vector<TombraSportsGridDefaultTableViewCell*> rows;
        if (auto* screen = estimator()) {
            for (auto* row : screen->view()->findChildren<TombraSportsGridDefaultTableViewCell*>()) {
                if (row->isVisible()) rows.push_back(row);
            }
        }
        return rows;
    };

    // The estimator is the tab's third page, and nowhere on the open grids.
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.openGrids.tombrafoot7"); }));
    EXPECT_EQ(app.shown("vod.evidavozide.tombraSports.openGrids.reportEstimator"), nullptr);
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.3THTabButton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.shownPage() == TombraSportsTabViewController::PageIndex::reportEstimator; }));
    // The backend's grids waiting for their results make the second section.
    EXPECT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.reportEstimator.grid.1.tombrafoot7"); }))
        << "the seven-match grid waiting for its results";
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.reportEstimator.grid.0.tombrafoot7"));
    ASSERT_TRUE(app.runUntil([&] { return estimatorRows().size() == 7; }));
    auto* play = app.shown("vod.evidavozide.tombraSports.reportEstimator.playGridButton");
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isEnabled());

    // An estimate before every match is picked asks for the rest.
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.reportEstimator.estimateButton"));
    ASSERT_TRUE(app.runUntil([&] {
        return walk.text("errorAlert.body") == QString::fromStdString(R::string::tombraSports::tombrasportsReportEstimatorErrorFillBody());
    }));
    ASSERT_TRUE(app.click("errorAlert.primaryButton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("errorAlert.body"); }));

    for (std::size_t match = 0; match < 7; ++match) {
        auto* button = estimatorRows()[match]->outcomeButton(match % 3);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        ASSERT_TRUE(app.runUntil([&] {
            const auto rows = estimatorRows();
            return rows.size() == 7 && rows[match]->outcomeButton(match % 3)->isChecked();
        }));
    }
    ASSERT_TRUE(app.runUntil([&] { return play->isEnabled(); }));
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.reportEstimator.estimateButton"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.reportEstimator.report.rank.value"); }))
        << "the estimated ranks";
    EXPECT_EQ(app.countShown(QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.report.rank.value")), 4u);
    EXPECT_NE(dynamic_cast<SecondaryButton*>(app.shown("vod.evidavozide.tombraSports.reportEstimator.estimateButton")), nullptr)
        << "the estimate button is the light one";
    // The ranks scrolled into view once the scroll has ended, their amounts painted.
    ASSERT_TRUE(testsupport::animationsAtRest());
    auto* reports = estimator()->view()->findChild<TombraSportsReportsView*>();
    ASSERT_NE(reports, nullptr);
    QWidget* viewport = estimator()->scrollView()->viewport();
    const QRect inViewport(reports->mapTo(viewport, QPoint(0, 0)), reports->size());
    EXPECT_TRUE(viewport->rect().contains(inViewport))
        << "reports at " << inViewport.top() << ".." << inViewport.bottom() << ", viewport " << viewport->height();
    for (auto* line : reports->lines()) {
        EXPECT_TRUE(showsWholeText(app.launch->window(), line->amountLabel(), line->amountLabel()->text().value_or(QString())));
    }

    // The picks become a line of the play grid of that type.
    ASSERT_TRUE(app.click("vod.evidavozide.tombraSports.reportEstimator.playGridButton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.grid() && walk.grid()->data() && walk.rows().size() == 7; }));
    EXPECT_EQ(walk.grid()->data()->bets.size(), 1u);
    for (std::size_t match = 0; match < 7; ++match) {
        EXPECT_TRUE(walk.rows()[match]->outcomeButton(match % 3)->isChecked()) << "match " << match;
    }
    EXPECT_EQ(walk.text("vod.evidavozide.tombragrid.bet.value"), QStringLiteral("1 €"));

    // Back from the play grid: the open grids, not the estimator.
    ASSERT_TRUE(app.click("navigation.back"));
    ASSERT_TRUE(app.runUntil([&] { return !walk.grid() && !estimator(); }));
    EXPECT_TRUE(app.runUntil([&] { return walk.shownPage() == TombraSportsTabViewController::PageIndex::openGrids; }));
    EXPECT_TRUE(app.shown("vod.evidavozide.tombraSports.openGrids.tombrafoot7"));
}

// With the estimator turned off remotely, the tab has two pages and no way to the estimator.
TEST(TombraSportsEstimatorOffLaunch, TheTabHasNoEstimatorAnywhere) {
    testsupport::BackendProcess backend{{"--db-profile", "small", "--remote-config-entry", "tombra_isEstimatedSharesEnabled=false"}};
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);
    PoolWalk walk{app};
    ASSERT_TRUE(app.click("vod.evidavozide.tombrasports.tabbar.item"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.tombraSports.openGrids.tombrafoot7"); }));
    EXPECT_TRUE(app.shown("vod.evidavozide.tombra.2NDTabButton"));
    EXPECT_EQ(app.shown("vod.evidavozide.tombra.3THTabButton"), nullptr);
    EXPECT_EQ(app.shown("vod.evidavozide.tombraSports.openGrids.reportEstimator"), nullptr);
    auto* tab = app.screen<TombraSportsTabViewController>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->pages().size(), 2u);

    // The results page is the last one.
    ASSERT_TRUE(app.click("vod.evidavozide.tombra.2NDTabButton"));
    ASSERT_TRUE(app.runUntil([&] { return walk.shownPage() == TombraSportsTabViewController::PageIndex::gridResults; }));
    EXPECT_EQ(tab->pageViewController().afterViewController(), nullptr) << "nothing to swipe to after the results";
    EXPECT_EQ(app.countShown(QStringLiteral("vod.evidavozide.tombraSports.reportEstimator.list")), 0u);
}

// A match's statistics button on the grid opens its statistics tabs, one per widget of its sport
// in the offer's order; the first page loads the backend's widget; the close bar closes them.
TEST_F(TombraSportsLaunch, AMatchStatisticsButtonOpensItsStatisticsTabsAndTheCloseBarClosesThem) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    TemporaryDirectory data;
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    app.launch->window().resize(390, 1600);
    PoolWalk walk{app};
    ASSERT_TRUE(walk.openFoot7Grid());

    auto* stats = walk.rows().front()->findChild<QWidget*>("vod.evidavozide.tombragrid.cell.betradar.button");
    ASSERT_NE(stats, nullptr);
    QTest::mouseClick(stats, Qt::LeftButton, {}, stats->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.statsWidgetTabs"); }));
    auto* screen = app.screen<StatsWidgetTabsViewController>();
    ASSERT_NE(screen, nullptr);
    // Football's widgets: head to head, line-ups and the live table.
    ASSERT_EQ(screen->pages().size(), 3u);
    EXPECT_TRUE(app.shown("vod.evidavozide.match.tab.head-to-head"));
    EXPECT_TRUE(app.shown("vod.evidavozide.match.tab.live-table"));
    auto* first = dynamic_cast<StatsWidgetViewController*>(screen->pages().front().get());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->widgetParams().trackingInfo.tombraSportType.value_or("").size() > 0) << "the grid's type is tracked";
    EXPECT_TRUE(app.runUntil([&] { return first->viewState() == StatsWidgetViewState::didShowSuccessfully; }));

    ASSERT_TRUE(app.click(CloseBar::kAccessibilityIdentifier));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.statsWidgetTabs") && walk.grid(); }));
}

// The play grid's help button, against a backend that serves its pages over TLS as the local run
// does: the help page comes from that backend, and its close button leads back to the grid.
TEST(TombraSportsHelpLaunch, TheGridsHelpButtonLoadsTheHelpPageOfTheLocalBackend) {
    testsupport::TestCertificates certificates;
    // The local run's web engine takes the backend's certificate by its key, as here.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            QByteArray("--ignore-certificate-errors-spki-list=") + QByteArray::fromStdString(certificates.serverPublicKeyPin()));
    testsupport::BackendProcess backend({"--db-profile", "small", "--tls-port", "0", "--tls-cert",
                                         certificates.serverCertificateFile.string(), "--tls-key",
                                         certificates.serverKeyFile.string(), "--tls-client-ca",
                                         certificates.caCertificateFile.string(), "--tls-pages", "open"});
    ASSERT_TRUE(backend.tlsUrl());
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    ASSERT_NO_FATAL_FAILURE(app.reachHome());
    PoolWalk walk{app};
    ASSERT_TRUE(walk.openFoot7Grid());

    ASSERT_TRUE(app.click("vod.evidavozide.tombragrid.help.button"));
    ZNTWebViewController* page = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        page = app.screen<ZNTWebViewController>();
        return page && page->view()->isVisible();
    })) << "the help page over the grid";
    EXPECT_EQ(page->model().url.absoluteString(), *backend.tlsUrl() + "/pages/tuto-tombra-sports");
    EXPECT_TRUE(pageShows(app, page->webView(), QStringLiteral("document.getElementById('title') ? "
                                                               "document.getElementById('title').textContent : ''"),
                          QStringLiteral("Comment jouer à Tombra Sports")))
        << "the page loaded, not the unavailable page";

    ASSERT_TRUE(app.click("vod.evidavozide.webview.closeButton"));
    ASSERT_TRUE(app.runUntil([&] { return !app.screen<ZNTWebViewController>() && walk.grid() && walk.rows().size() == 7; }));
}

}  // namespace
}  // namespace quorva::test
