// The match screen of the launched app against quorva-backend, opened from a sport's page as a
// player does: chips, a section opened, an explanation, a starred market type and two outcomes;
// and by a link from outside naming a market and a tab; a tap on a market that a new offer
// withdrew while the match stayed open.
#include "tests/app/DependencyInjection/NewOfferWalk.h"
#include "tests/app/DependencyInjection/RowsInView.h"
#include "tests/app/DependencyInjection/SportsTabWalk.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepositoryProtocol.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSourceProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTableHeaderView.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewController.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewController.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeLabel.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCaseProtocol.h"
#include "app/Utils/ChipFilter/ChipFilterContainerView.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "tests/Support/BackendProcess.h"
#include "tests/Support/QtMessageLog.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Utils/Components/PixelChecks.h"

#include "platform/ui/NavigationBar.h"

#include <QtCore/QPointer>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

struct MatchWalk {
    AppRun& app;
    SportsTabWalk& sports;

    MatchTabsViewController* screen() const { return dynamic_cast<MatchTabsViewController*>(sports.top()); }
    MatchViewController* markets() const {
        auto* tabs = screen();
        return tabs && !tabs->pages().empty() ? dynamic_cast<MatchViewController*>(tabs->pages().front().get()) : nullptr;
    }
    bool loaded() {
        const bool done = app.runUntil([&] {
            auto* page = markets();
            return page && page->isViewLoaded() && page->view()->isVisible() && !page->fullData().empty();
        });
        if (done) markets()->tableView()->layoutIfNeeded();
        return done;
    }
    template <class Cell>
    std::vector<Cell*> cells() const {
        std::vector<Cell*> found;
        for (auto* cell : markets()->tableView()->visibleCells()) {
            if (auto* typed = dynamic_cast<Cell*>(cell); typed && typed->isVisible()) found.push_back(typed);
        }
        return found;
    }
    // The first event of the sport's page, by its header row.
    std::int64_t openFirstEvent() {
        auto headers = sports.cells<EventDetailsTableViewCell>();
        if (headers.empty()) return 0;
        const auto eventId = headers.front()->eventInformationsView()->eventInformationsModel->eventId;
        auto* button = headers.front()->eventInformationsView()->fullViewButton();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return eventId;
    }
    // The first event of the first sport the tab lists, opened from the sport's page and loaded;
    // its id, 0 when it did not open.
    std::int64_t openTheFirstSportsFirstEvent() {
        if (!sports.openTab() || !sports.openFirstSport()) return 0;
        const auto eventId = openFirstEvent();
        return eventId != 0 && app.runUntil([&] { return screen() != nullptr; }) && loaded() ? eventId : 0;
    }
    std::vector<ChipFilterView*> chips() const {
        std::vector<ChipFilterView*> found;
        if (auto* bar = markets()->headerView()->chipFilterView()) {
            for (auto* chip : bar->findChildren<ChipFilterView*>("vod.evidavozide.chipFilter.label")) found.push_back(chip);
        }
        return found;
    }
};

TEST(MatchLaunch, FromASportPage_ChipsSectionTooltipStarredTypeAndTwoOutcomes) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    MatchWalk match{app, sports};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    testsupport::QtMessageLog log;
    const auto eventId = match.openTheFirstSportsFirstEvent();
    ASSERT_NE(eventId, 0) << "the match screen is shown";
    EXPECT_EQ(match.screen()->eventId(), eventId);
    // Football has statistics: the tab row, with the markets tab shown first.
    EXPECT_TRUE(match.screen()->tabRow()->isVisible());
    EXPECT_EQ(match.screen()->selectedPageIndex(), 0);
    EXPECT_TRUE(app.shown("vod.evidavozide.match.header.match"));
    EXPECT_TRUE(app.shown("vod.evidavozide.match.endValidity"));
    EXPECT_EQ(log.containing({"Negative sizes"}), std::vector<std::string>{}) << "the list's header is sized as it opens";

    // A market-group chip, then the same chip again.
    const auto allSections = match.markets()->fullData().size();
    ASSERT_FALSE(match.chips().empty()) << "the offer groups this event's markets";
    const auto chip = match.chips().front()->filter();
    QTest::mouseClick(match.chips().front(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return match.markets()->selectedGroupIdentifier() == chip.id; }));
    EXPECT_LE(match.markets()->fullData().size(), allSections);
    QTest::mouseClick(match.chips().front(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return !match.markets()->selectedGroupIdentifier(); }));
    EXPECT_EQ(match.markets()->fullData().size(), allSections);
    match.markets()->tableView()->layoutIfNeeded();

    // A section opened by its show-more row.
    const auto more = match.cells<ShowMoreOrLessTableViewCell>();
    ASSERT_FALSE(more.empty()) << "a market type with more than three outcome rows";
    const auto opened = *more.front()->identifier;
    QTest::mouseClick(more.front()->showMoreButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return match.markets()->expandedEventIds() == std::vector<long long>{opened}; }));
    match.markets()->tableView()->layoutIfNeeded();

    // The explanation of a market type, closed by its button.
    MatchMarketSectionTableViewCell* explained = nullptr;
    for (auto* header : match.cells<MatchMarketSectionTableViewCell>()) {
        if (!explained && header->toolTipButton()->isVisible()) explained = header;
    }
    ASSERT_NE(explained, nullptr) << "a market type with a description";
    QTest::mouseClick(explained->toolTipButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return app.shown("vod.evidavozide.match.tooltip.description"); }));
    ASSERT_TRUE(app.click("vod.evidavozide.alertView.close"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("vod.evidavozide.match.tooltip.description"); }));

    // Two outcomes of different markets: the rows are patched in place, not reloaded.
    ASSERT_TRUE(testsupport::animationsAtRest());
    RowsInView inView(match.markets()->tableView());
    std::vector<std::int64_t> markets;
    for (auto* row : match.cells<OutcomesTableViewCell>()) {
        if (markets.size() == 2 || !row->marketId) continue;
        if (std::find(markets.begin(), markets.end(), *row->marketId) != markets.end()) continue;
        for (auto* button : row->outcomeViews()) {
            if (button->isVisible() && button->isEnabled() && !button->isSelected()) {
                markets.push_back(*row->marketId);
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
                const auto cart = ServiceLocator::require<CartRepositoryProtocol>();
                ASSERT_TRUE(app.runUntil([&] { return cart->getCart() && cart->getCart()->betList.size() == markets.size(); }));
                break;
            }
        }
    }
    ASSERT_EQ(markets.size(), 2u);
    EXPECT_EQ(ServiceLocator::require<CartRepositoryProtocol>()->getCart()->betList.size(), 2u);
    EXPECT_TRUE(app.runUntil([&] { return app.floatingCount() == "2"; })) << "the cart button counts both";
    EXPECT_EQ(inView.rebuilt(), std::vector<platform::ui::IndexPath>{}) << "every row stayed in its cell, shown all along";

    // The star of the last market type shown: first at the next opening of the event.
    auto headers = match.cells<MatchMarketSectionTableViewCell>();
    ASSERT_GE(headers.size(), 2u);
    auto* starred = headers.back();
    const auto starredType = *starred->identifier;
    QTest::mouseClick(starred->favoriteSwitch(), Qt::LeftButton);
    const auto favorites = ServiceLocator::require<FavoriteMarketTypeRepositoryProtocol>();
    ASSERT_TRUE(app.runUntil([&] {
        for (const auto& type : favorites->getFavoriteMarketTypes()) {
            if (type.id == starredType) return true;
        }
        return false;
    }));
    QTest::mouseClick(app.tabStack(SportsTabWalk::kSportsTab)->navigationBar()->backButton(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return sports.sportPage() != nullptr && match.screen() == nullptr; }));
    ASSERT_TRUE(sports.listLoaded());
    ASSERT_EQ(match.openFirstEvent(), eventId);
    ASSERT_TRUE(app.runUntil([&] { return match.screen() != nullptr; }));
    ASSERT_TRUE(match.loaded());
    EXPECT_EQ(match.markets()->fullData().front().model.identifier, starredType);
}

// The outcome buttons in view whose label shows otherwise than on a new button of the same
// texts and size: what a reused button that kept its old layout shows.
std::vector<std::string> staleOutcomeLabels(MatchWalk& match) {
    std::vector<std::string> stale;
    for (auto* row : match.cells<OutcomesTableViewCell>()) {
        for (auto* button : row->outcomeViews()) {
            if (!button->isVisible()) continue;
            BaseOutcome fresh;
            fresh.configure(button->oddsLabel()->text(), button->outcomeLabel()->text(), button->pos(), button->isEnabled(),
                            button->isSelected());
            fresh.resize(button->size());
            fresh.show();
            const auto shown = [](BaseOutcome& b) { return qobject_cast<OutcomeLabel*>(b.outcomeLabel())->shownLines(); };
            if (shown(*button) != shown(fresh) || button->leftSideView()->geometry() != fresh.leftSideView()->geometry()) {
                stale.push_back(button->outcomeLabel()->text().toStdString() + " shown as " +
                                shown(*button).join(' ').toStdString());
            }
        }
    }
    return stale;
}

// On a phone-sized window: the event's long name on one line over the competition's, and the
// outcome buttons of the rows the list reuses, after a chip and back and after a selection and
// back, laid out for their own labels.
TEST(MatchLaunch, ALongEventNameFitsOneLine_AndReusedOutcomeButtonsShowTheirOwnLabels) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    MatchWalk match{app, sports};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_NE(match.openTheFirstSportsFirstEvent(), 0);
    app.launch->window().resize(390, 844);
    ASSERT_TRUE(testsupport::animationsAtRest());
    match.markets()->tableView()->layoutIfNeeded();

    // The name on one line, whole or cut with an ellipsis, above the competition's line and
    // clear of the back button and the star.
    auto* title = qobject_cast<QLabel*>(app.shown("vod.evidavozide.match.header.match"));
    auto* competition = app.shown("vod.evidavozide.match.header.compet");
    auto* back = app.tabStack(SportsTabWalk::kSportsTab)->navigationBar()->backButton();
    auto* star = app.shown("vod.evidavozide.match.header.favoritebutton");
    ASSERT_TRUE(title && competition && star);
    const QImage painted = onScreen(app.launch->window());
    const QFontMetrics metrics(title->font());
    const QString name = title->accessibleName();
    EXPECT_EQ(name, QStringLiteral("Tottenham - Manchester United")) << "the event with the long name";
    EXPECT_TRUE(title->text() == name || title->text().endsWith(QChar(0x2026))) << title->text().toStdString();
    EXPECT_LE(metrics.horizontalAdvance(title->text()), title->width()) << "one line holds it";
    EXPECT_LT(title->height(), 2 * metrics.lineSpacing()) << "one line high";
    EXPECT_FALSE(onWindow(title).intersects(onWindow(competition))) << "above the competition's line";
    const int textWidth = metrics.horizontalAdvance(title->text());
    const QRect text(onWindow(title).center().x() - textWidth / 2, onWindow(title).top(), textWidth, title->height());
    EXPECT_FALSE(text.intersects(onWindow(back)));
    EXPECT_FALSE(text.intersects(onWindow(star)));
    const QColor white = ResourceLookup::fontAndColor(ZNTTextStyle::m_16_semibold_white).second.value_or(Qt::white);
    EXPECT_TRUE(shows(painted.copy(text), white)) << "the name painted";
    EXPECT_TRUE(shows(painted.copy(onWindow(competition)), white)) << "the competition painted";
    if (::testing::Test::HasFailure()) painted.save(QStringLiteral("/tmp/match-header.png"));

    // The markets painted once the push is over: each market type's title whose row lies in the
    // list's view, down to the bottom of the window.
    const QRect list = onWindow(match.markets()->tableView()->viewport());
    const QColor titleColor = ResourceLookup::color(R::color::content_Reverse1()).value_or(Qt::black);
    int titlesPainted = 0;
    int lowest = 0;
    for (auto* header : match.cells<MatchMarketSectionTableViewCell>()) {
        const QRect title = onWindow(header->marketTitleLabel());
        if (!list.contains(title)) continue;
        EXPECT_TRUE(shows(painted.copy(title), titleColor)) << header->marketTitleLabel()->text().value_or(QString()).toStdString();
        ++titlesPainted;
    }
    for (auto* cell : match.markets()->tableView()->visibleCells()) lowest = std::max(lowest, onWindow(cell).bottom());
    EXPECT_GE(titlesPainted, 2) << "the first screenful holds market types";
    EXPECT_GE(lowest, list.bottom()) << "rows down to the bottom of the list's view";
    if (::testing::Test::HasFailure()) painted.save(QStringLiteral("/tmp/match-markets.png"));

    EXPECT_EQ(staleOutcomeLabels(match), std::vector<std::string>{}) << "as first shown";

    const auto chip = match.chips().front()->filter();
    QTest::mouseClick(match.chips().front(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return match.markets()->selectedGroupIdentifier() == chip.id; }));
    match.markets()->tableView()->layoutIfNeeded();
    EXPECT_EQ(staleOutcomeLabels(match), std::vector<std::string>{}) << "a chip chosen";
    QTest::mouseClick(match.chips().front(), Qt::LeftButton);
    ASSERT_TRUE(app.runUntil([&] { return !match.markets()->selectedGroupIdentifier(); }));
    match.markets()->tableView()->layoutIfNeeded();
    EXPECT_EQ(staleOutcomeLabels(match), std::vector<std::string>{}) << "the chip left";

    // An outcome put in the cart and taken out again, by two clicks on its label.
    BaseOutcome* tapped = nullptr;
    for (auto* row : match.cells<OutcomesTableViewCell>()) {
        for (auto* button : row->outcomeViews()) {
            if (!tapped && button->isVisible() && button->isEnabled() && !button->isSelected()) tapped = button;
        }
    }
    ASSERT_NE(tapped, nullptr);
    const QPoint label = tapped->outcomeLabel()->geometry().center() + tapped->leftSideView()->pos();
    QTest::mouseClick(tapped, Qt::LeftButton, {}, label);
    ASSERT_TRUE(app.runUntil([&] { return app.floatingCount() == "1"; }));
    match.markets()->tableView()->layoutIfNeeded();
    EXPECT_EQ(staleOutcomeLabels(match), std::vector<std::string>{}) << "an outcome selected";
    QTest::mouseClick(tapped, Qt::LeftButton, {}, label);
    ASSERT_TRUE(app.runUntil([&] { return app.floatingCount().isEmpty(); }));
    match.markets()->tableView()->layoutIfNeeded();
    EXPECT_EQ(staleOutcomeLabels(match), std::vector<std::string>{}) << "the outcome taken out";
}

// A link from outside (a mail, a browser) to an event's market and first tab: home shows the
// match on its stack, on that tab, with the list brought to the market's section.
TEST(MatchLaunch, ALinkWithAMarketAndATabOpensTheMatchThereOnHome) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    ASSERT_TRUE(sports.openTab());
    ASSERT_TRUE(sports.openFirstSport());
    ASSERT_TRUE(sports.listLoaded());
    auto headers = sports.cells<EventDetailsTableViewCell>();
    ASSERT_FALSE(headers.empty());
    const auto eventId = headers.front()->eventInformationsView()->eventInformationsModel->eventId;
    // The link's market: the event's last one, far down its page.
    const auto markets = ServiceLocator::require<OddsBettingOfferDataSourceProtocol>()->getMarkets(eventId, std::nullopt);
    ASSERT_TRUE(markets.isSuccess());
    ASSERT_GT(markets.value().size(), 2u);
    const auto marketId = markets.value().back().marketId;

    // Back to the window's own size, where the event's page is longer than the list's height.
    app.launch->window().resize(390, 844);
    app.launch->delegate()->openUrl(platform::Url("quorvasport://event/" + std::to_string(eventId) +
                                                  "?marketId=" + std::to_string(marketId) + "&tab=1"));
    MatchTabsViewController* match = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        auto* home = app.tabStack(0);
        match = home ? dynamic_cast<MatchTabsViewController*>(home->topViewController()) : nullptr;
        return match && match->view()->isVisible() && match->eventId() == eventId;
    })) << "the match on home's stack";
    EXPECT_EQ(match->selectedPageIndex(), 0);
    auto* page = dynamic_cast<MatchViewController*>(match->pages().front().get());
    ASSERT_NE(page, nullptr);
    std::string seen;
    ASSERT_TRUE(app.runUntil([&] {
        auto* table = page->tableView();
        if (!table || page->fullData().empty()) return false;
        table->layoutIfNeeded();
        // The list has moved down to the section holding the market: at the top, or about as far
        // as the list goes when the section is among the last (the list's end can still settle).
        for (int section = 0; section < table->numberOfSections(); ++section) {
            bool holds = false;
            for (const auto& row : page->fullData()[static_cast<std::size_t>(section)].elements(true)) {
                holds = holds || row.containsOutcome(marketId, 1);
            }
            if (!holds) continue;
            const double top = table->rectForHeader(section).top() - table->contentOffset().y();
            const double offset = table->contentOffset().y();
            const double bottom = table->contentSize().height() - table->viewport()->height();
            seen = "section " + std::to_string(section) + " top " + std::to_string(top) + " offset " + std::to_string(offset) +
                   " bottom " + std::to_string(bottom) + " viewport " + std::to_string(table->viewport()->height());
            return section > 0 && offset > 0 && top >= -2 && top < table->viewport()->height() &&
                   (top <= 2 || offset >= bottom - 16);
        }
        return false;
    })) << "the list brought to the market's section: " << seen;
}

// Links from outside to a match: football's, naming its second tab, opens on its first
// statistics page under the tab row; then an event of a sport without statistics widgets, the
// forum being off, opens on its markets alone, without a tab row.
TEST(MatchLaunch, ALinkOpensTheTabItNames_AndAnEventWithoutStatisticsShowsItsMarketsAlone) {
    testsupport::BackendProcess backend({"--db-profile", "small"});
    TemporaryDirectory data;
    AppRun app(data.path(), backend.url());
    SportsTabWalk sports{app};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());
    const auto offer = ServiceLocator::require<OddsBettingOfferDataSourceProtocol>();
    const auto widgets = ServiceLocator::require<StatsWidgetUseCaseProtocol>();
    std::optional<std::int64_t> withWidgets;
    std::optional<std::int64_t> without;
    const auto sportsOnOffer = offer->getSportsWithEvents();
    ASSERT_TRUE(sportsOnOffer.isSuccess());
    for (const auto& sport : sportsOnOffer.value()) {
        const auto events = offer->getEvents(1, std::nullopt, std::vector<std::int64_t>{sport.sportId}, std::nullopt);
        if (!events.isSuccess() || events.value().empty()) continue;
        const auto eventId = events.value().front().eventId;
        auto& found = widgets->availableWidgets(eventId).empty() ? without : withWidgets;
        if (!found) found = eventId;
    }
    ASSERT_TRUE(withWidgets && without) << "the offer has sports with and without statistics widgets";

    const auto shownMatch = [&](std::int64_t eventId) -> MatchTabsViewController* {
        auto* home = app.tabStack(0);
        auto* match = home ? dynamic_cast<MatchTabsViewController*>(home->topViewController()) : nullptr;
        return match && match->view()->isVisible() && match->eventId() == eventId ? match : nullptr;
    };
    app.launch->delegate()->openUrl(platform::Url("quorvasport://event/" + std::to_string(*withWidgets) + "?tab=2"));
    ASSERT_TRUE(app.runUntil([&] { return shownMatch(*withWidgets) != nullptr; }));
    auto* match = shownMatch(*withWidgets);
    EXPECT_EQ(match->selectedPageIndex(), 1) << "the second tab, the first statistics page";
    EXPECT_GT(match->pages().size(), 1u);
    EXPECT_TRUE(match->tabRow()->isVisible());

    // Once that match has slid in (home takes one push at a time).
    ASSERT_TRUE(testsupport::animationsAtRest());
    app.launch->delegate()->openUrl(platform::Url("quorvasport://event/" + std::to_string(*without) + "?tab=2"));
    ASSERT_TRUE(app.runUntil([&] { return shownMatch(*without) != nullptr; })) << [&] {
        auto* home = app.tabStack(0);
        auto* top = home ? home->topViewController() : nullptr;
        auto* shown = dynamic_cast<MatchTabsViewController*>(top);
        return "home holds " + std::to_string(home ? home->viewControllers().size() : 0) + " screens, the top one " +
               (shown ? "the match of " + std::to_string(shown->eventId()) : std::string("another screen")) +
               ", appearance " + std::to_string(top ? static_cast<int>(top->appearanceState()) : -1);
    }();
    match = shownMatch(*without);
    ASSERT_EQ(match->pages().size(), 1u) << "the markets alone";
    EXPECT_EQ(match->selectedPageIndex(), 0) << "a tab beyond the pages shows the markets";
    EXPECT_FALSE(match->tabRow()->isVisible());
    auto* markets = dynamic_cast<MatchViewController*>(match->pages().front().get());
    ASSERT_NE(markets, nullptr);
    EXPECT_TRUE(app.runUntil([&] { return markets->view()->isVisible() && !markets->fullData().empty(); }))
        << "the markets shown, not a blank screen";

    // Its back button takes the player back to home.
    QTest::mouseClick(app.tabStack(0)->navigationBar()->backButton(), Qt::LeftButton);
    EXPECT_TRUE(app.runUntil([&] { return shownMatch(*without) == nullptr; }));
}

// The backend's big fixture opened by a link; a new offer, installed while the match stays open,
// withdraws one of its markets. A tap on that market's outcome is refused by the cart: the list
// is read again, the withdrawn row goes, no outcome shows selected and the cart stays empty.
TEST(MatchLaunch, AnOutcomeOfAMarketANewOfferWithdrew_IsRefusedAndTheListShowsTheCartAgain) {
    testsupport::BackendProcess backend(NewOfferWalk::backendOptions());
    TemporaryDirectory data;
    auto clock = std::make_shared<testsupport::ShiftedClock>();
    AppRun app(data.path(), backend.url(), [&](AppEnvironment::Sources& sources) { sources.clock = clock; });
    SportsTabWalk sports{app};
    NewOfferWalk newOffer{app, *clock, backend.url()};
    ASSERT_NO_FATAL_FAILURE(sports.reachTheTabs());

    std::int64_t eventId = 0;
    ASSERT_TRUE(SqliteDbManager::query(app.files.databases.offerDatabase(), SqliteDbManager::kOfferName,
                                       "SELECT event_id FROM offer_1n2 ORDER BY market_count DESC LIMIT 1", {},
                                       [&](const SqliteRow& row) { eventId = row.integer("event_id"); })
                    .isSuccess());
    ASSERT_NE(eventId, 0);
    app.launch->delegate()->openUrl(platform::Url("quorvasport://event/" + std::to_string(eventId)));
    MatchViewController* page = nullptr;
    ASSERT_TRUE(app.runUntil([&] {
        auto* match = app.screen<MatchTabsViewController>();
        page = match && !match->pages().empty() ? dynamic_cast<MatchViewController*>(match->pages().front().get()) : nullptr;
        return page && page->isViewLoaded() && page->view()->isVisible() && !page->fullData().empty() &&
               match->eventId() == eventId;
    })) << "the big fixture's markets";
    const QPointer<MatchViewController> shownPage(page);

    ASSERT_NO_FATAL_FAILURE(newOffer.publishAndComeBackLater());
    // Anywhere in the installed offer: a market id of the old offer may name another event's market now.
    const auto stillOffered = [&](std::int64_t marketId) {
        bool found = true;
        EXPECT_TRUE(SqliteDbManager::query(app.files.databases.offerDatabase(), SqliteDbManager::kOfferName,
                                           "SELECT count(*) AS n FROM market WHERE market_id = ?", {marketId},
                                           [&](const SqliteRow& row) { found = row.integer("n") > 0; })
                        .isSuccess());
        return found;
    };

    // The rows still shown; one of them belongs to a market the new offer no longer has.
    ASSERT_FALSE(shownPage.isNull());
    page->tableView()->layoutIfNeeded();
    QPointer<BaseOutcome> tapped;
    std::int64_t withdrawn = 0;
    for (auto* cell : page->tableView()->visibleCells()) {
        auto* row = dynamic_cast<OutcomesTableViewCell*>(cell);
        if (tapped || !row || !row->isVisible() || !row->marketId || stillOffered(*row->marketId)) continue;
        for (auto* button : row->outcomeViews()) {
            if (!tapped && button->isVisible() && button->isEnabled() && !button->isSelected()) {
                tapped = button;
                withdrawn = *row->marketId;
            }
        }
    }
    ASSERT_FALSE(tapped.isNull()) << "an outcome of a withdrawn market still shown";
    QTest::mouseClick(tapped, Qt::LeftButton, {}, tapped->rect().center());

    const auto shows = [&](std::int64_t marketId) {
        for (const auto& section : page->fullData()) {
            for (const auto& row : section.elements(true)) {
                if (row.containsOutcome(marketId, 1)) return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(app.runUntil([&] { return !shownPage.isNull() && !page->fullData().empty() && !shows(withdrawn); }))
        << "the list read again, without the withdrawn market";
    page->tableView()->layoutIfNeeded();
    for (auto* cell : page->tableView()->visibleCells()) {
        if (auto* row = dynamic_cast<OutcomesTableViewCell*>(cell); row && row->isVisible()) {
            for (auto* button : row->outcomeViews()) EXPECT_FALSE(button->isVisible() && button->isSelected());
        }
    }
    const auto cart = ServiceLocator::require<CartRepositoryProtocol>()->getCart();
    EXPECT_TRUE(!cart || cart->betList.empty()) << "the cart took nothing";
    EXPECT_TRUE(app.floatingCount().isEmpty());
}

}  // namespace
}  // namespace quorva::test
