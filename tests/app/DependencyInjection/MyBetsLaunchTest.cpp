// My bets on a first run against quorva-backend, all by real events: three outcomes tapped on a
// sport's page, a combined stake validated in the cart, its code shown (which keeps the slip in
// my bets), the bet-slip area's my-bets page reached by its badged tab, the slip expanded and
// collapsed, the "won" chip tapped twice, the slip deleted, the area closed. Then results: two
// single slips on the two sides of one market, settled by a results file the backend publishes.
#include "tests/app/DependencyInjection/SettledBetsWalk.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCaseProtocol.h"
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/Resources/R.h"
#include "tests/app/DependencyInjection/ClientCertificate.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/SuiteBackend.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/Support/TextClick.h"

#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <set>

namespace quorva::test {
namespace {

constexpr const char* kBetsTab = SettledBetsWalk::kBetsTab;
constexpr const char* kBadgedBetsTab = SettledBetsWalk::kBadgedBetsTab;

class MyBetsLaunch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::SuiteBackend::start({"--db-profile", "small"}); }
    static void TearDownTestSuite() { testsupport::SuiteBackend::stop(); }
    void SetUp() override {
        if (!testsupport::SuiteBackend::process) GTEST_FAIL() << testsupport::SuiteBackend::startError;
    }
};

// The shown widgets inside the my-bets page whose identifier starts with `prefix`.
std::size_t countOnMyBets(AppRun& app, const QString& prefix) {
    QWidget* page = app.shown("ror.ozerezuzora.ravaz.mybets");
    if (!page) return 0;
    std::size_t count = 0;
    for (auto* widget : page->findChildren<QWidget*>()) {
        count += widget->isVisible() && widget->objectName().startsWith(prefix) ? 1 : 0;
    }
    return count;
}

// The chip a person sees with this text on the my-bets page.
ChipFilterView* chip(AppRun& app, const std::string& label) {
    QWidget* page = app.shown("ror.ozerezuzora.ravaz.mybets");
    if (!page) return nullptr;
    for (auto* view : page->findChildren<ChipFilterView*>("vod.evidavozide.chipFilter.label")) {
        if (view->isVisible() && view->accessibleName() == QString::fromStdString(label)) return view;
    }
    return nullptr;
}

// The bar's last chip as the window paints it: inside the window and the bar, in its own fill.
::testing::AssertionResult lastChipPainted(AppRun& app, const std::string& step) {
    QWidget* page = app.shown("ror.ozerezuzora.ravaz.mybets");
    ChipFilterContainerView* bar = nullptr;
    for (auto* shown : page ? page->findChildren<ChipFilterContainerView*>() : QList<ChipFilterContainerView*>()) {
        if (shown->isVisible()) bar = shown;
    }
    if (!bar) return ::testing::AssertionFailure() << "no chip bar";
    ChipFilterView* last = nullptr;
    for (auto* chip : bar->findChildren<ChipFilterView*>()) {
        if (chip->isVisible() && (!last || chip->x() > last->x())) last = chip;
    }
    if (!last) return ::testing::AssertionFailure() << "no chip";
    QWidget* window = page->window();
    const QImage shot = window->grab().toImage();
    const QRect chip(last->mapTo(window, QPoint()), last->size());
    const QRect shown(bar->viewport()->mapTo(window, QPoint()), bar->viewport()->size());
    int painted = 0;
    for (int y = chip.top(); y <= chip.bottom(); ++y) {
        for (int x = chip.left(); x <= chip.right(); ++x) {
            painted += shot.rect().contains(x, y) && shot.pixelColor(x, y) == last->backgroundColor() ? 1 : 0;
        }
    }
    if (window->rect().contains(chip) && shown.contains(chip) && painted * 2 > chip.width() * chip.height()) {
        return ::testing::AssertionSuccess();
    }
    shot.save(QString::fromStdString(::testing::TempDir() + "mybets-" + step + ".png"));
    return ::testing::AssertionFailure() << "\"" << last->accessibleName().toStdString() << "\" at x " << chip.x() << " width "
                                         << chip.width() << "; bar shows x " << shown.x() << " width " << shown.width()
                                         << " in a window " << window->width() << " wide; " << painted << " pixels in its fill";
}

// A click in the middle of a slip header's title, where a person taps the header.
bool clickHeaderTitle(AppRun& app, const std::string& header) {
    QWidget* shown = app.shown(header);
    auto* title = shown ? shown->findChild<QLabel*>("ror.ozerezuzora.ravaz.qrcodes.header.title") : nullptr;
    if (!title || title->text().isEmpty()) return false;
    testsupport::clickText(*title);
    return true;
}

QString emptyText(AppRun& app) {
    auto* label = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.mybets.emptyview.firstlabel"));
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
}

TEST_F(MyBetsLaunch, AShownCodeIsKeptInMyBets_WhereItsSlipOpensAndCloses) {
    TemporaryDirectory data;
    testsupport::TestCertificates certificates;
    installClientCertificate(data.path(), certificates);
    AppRun app(data.path(), testsupport::SuiteBackend::url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    ASSERT_EQ(sports.tapOutcomesOfEvents(3).size(), 3u);
    ASSERT_NO_FATAL_FAILURE(app.enterACombinedStake(3));
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mycart.oddsbetting.validatebutton"));

    // The slip's code, shown once from the code list.
    const auto codes = ServiceLocator::require<MyQRCodesUseCaseProtocol>();
    ASSERT_TRUE(app.runUntil([&] { return codes->getValidBetSlips().size() == 1; }));
    const std::string slipId = codes->getValidBetSlips().front()->id();
    const std::string header = "ror.ozerezuzora.ravaz.qrcodes.header." + slipId;
    ASSERT_TRUE(app.runUntil([&] { return app.shown(header); }));
    // Nothing is kept in my bets before the code has been shown: no badge yet.
    EXPECT_TRUE(app.shown(kBetsTab));
    auto* actions = app.shown("ror.ozerezuzora.ravaz.qrcodes.actions." + slipId);
    ASSERT_NE(actions, nullptr);
    auto* show = actions->findChild<QWidget*>("ror.ozerezuzora.ravaz.qrcodes.actions.qrcodebutton");
    ASSERT_NE(show, nullptr);
    QTest::mouseClick(show, Qt::LeftButton, {}, show->rect().center());
    ASSERT_TRUE(app.runUntil([&] {
        auto* image = qobject_cast<QLabel*>(app.shown("ror.ozerezuzora.ravaz.qrcodes.code.image"));
        return image && !image->pixmap().isNull();
    })) << "the code the backend drew";
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.qrcodes.details.backbutton"));

    // The new bet badges the tab; the page shows the slip, collapsed, and the badge goes.
    ASSERT_TRUE(app.click(kBadgedBetsTab));
    ASSERT_TRUE(app.runUntil([&] {
        QWidget* page = app.shown("ror.ozerezuzora.ravaz.mybets");
        return page && page->findChild<QWidget*>(QString::fromStdString(header)) &&
               page->findChild<QWidget*>(QString::fromStdString(header))->isVisible();
    })) << "the slip's section on my bets";
    EXPECT_TRUE(app.runUntil([&] { return app.shown(kBetsTab) && !app.shown(kBadgedBetsTab); }));
    EXPECT_TRUE(app.shown("ror.ozerezuzora.ravaz.mybets.chipfilters"));
    ASSERT_TRUE(testsupport::animationsAtRest());
    EXPECT_TRUE(lastChipPainted(app, "first-showing")) << "the chip bar spans the page the first time it shows";
    EXPECT_EQ(countOnMyBets(app, "ror.ozerezuzora.ravaz.mybets.bet."), 0u);
    EXPECT_EQ(countOnMyBets(app, "ror.ozerezuzora.ravaz.mybets.deleteAction"), 1u);

    // Its header's title opens the three bets, and closes them again.
    ASSERT_TRUE(clickHeaderTitle(app, header));
    EXPECT_TRUE(app.runUntil([&] { return countOnMyBets(app, "ror.ozerezuzora.ravaz.mybets.bet.") == 3; }));
    ASSERT_TRUE(testsupport::animationsAtRest());
    ASSERT_TRUE(clickHeaderTitle(app, header));
    EXPECT_TRUE(app.runUntil([&] { return countOnMyBets(app, "ror.ozerezuzora.ravaz.mybets.bet.") == 0; }));

    // "Won" keeps nothing of a pending slip; a second tap shows it again.
    ChipFilterView* won = nullptr;
    ASSERT_TRUE(app.runUntil([&] { return (won = chip(app, R::string::cart::myBetsFilterWon())) != nullptr; }));
    QTest::mouseClick(won, Qt::LeftButton, {}, won->rect().center());
    EXPECT_TRUE(app.runUntil([&] {
        return emptyText(app) == QString::fromStdString(R::string::cart::myBetsEmptyFirstLabelWon()) && !app.shown(header);
    }));
    ASSERT_TRUE(app.runUntil([&] { return (won = chip(app, R::string::cart::myBetsFilterWon())) != nullptr; }));
    QTest::mouseClick(won, Qt::LeftButton, {}, won->rect().center());
    ASSERT_TRUE(app.runUntil([&] { return app.shown(header) && !app.shown("ror.ozerezuzora.ravaz.mybets.emptyview"); }));

    // Deleted, the slip leaves the page, which has nothing left to filter.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.mybets.deleteAction"));
    EXPECT_TRUE(app.runUntil([&] {
        return emptyText(app) == QString::fromStdString(R::string::cart::myBetsEmptyFirstLabel()) &&
               !app.shown("ror.ozerezuzora.ravaz.mybets.chipfilters");
    }));

    // The area closes over the tabs.
    ASSERT_TRUE(app.click("ror.ozerezuzora.ravaz.demat.closebutton"));
    EXPECT_TRUE(app.runUntil([&] { return !app.shown("ror.ozerezuzora.ravaz.demat"); }));
    EXPECT_TRUE(app.showsTabBar());
}

// Two slips on the two sides of one market, settled by a results file the backend publishes.
TEST(MyBetsResultsLaunch, TwoSlipsOnOneMarketAreShownWonAndLostOnceTheResultsArePublished) {
    TemporaryDirectory data;
    testsupport::TestCertificates certificates;
    installClientCertificate(data.path(), certificates);
    testsupport::BackendProcess backend(
        {"--db-profile", "small", "--remote-config-entry", "splash_refreshSessionMinutes=0"});
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    SettledBetsWalk bets{app};
    ASSERT_NO_FATAL_FAILURE(bets.betOnBothSidesOfTheSoonestMarket());
    ASSERT_NO_FATAL_FAILURE(bets.settleAndComeBack(backend.url()));

    ASSERT_NO_FATAL_FAILURE(bets.openMyBets());
    EXPECT_TRUE(app.runUntil([&] { return bets.shownResults() == std::multiset<std::string>{"lost", "won"}; }))
        << "one won and one lost slip; shown: " << [&] {
               std::string text;
               for (const auto& result : bets.shownResults()) text += result + " ";
               return text;
           }();
}

}  // namespace
}  // namespace quorva::test
