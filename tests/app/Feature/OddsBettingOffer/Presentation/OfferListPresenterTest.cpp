#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"

#include "app/Feature/OddsBettingOffer/Presentation/OfferVisibleDataHelper.h"
#include "tests/Support/Fakes/RecordingOfferListView.h"
#include "tests/app/Feature/Deruv/CartFeature/FakeCartOfferDB.h"
#include "tests/app/Feature/OddsBettingOffer/OfferCartStack.h"

#include "platform/concurrency/CancellationToken.h"

#include <gtest/gtest.h>

#include <utility>

namespace quorva::test {
namespace {

// Event 1 with a three-way market 11 and event 2 with market 21, both open tomorrow; the cart
// offer knows the same outcomes.
class OfferListPresenterTest : public ::testing::Test {
protected:
    OfferListPresenterTest() {
        for (std::int64_t pos = 1; pos <= 3; ++pos) {
            m_offer->addSelection(1, 11, pos, 1.5);
            m_offer->addSelection(2, 21, pos, 2.5, pos == 3 ? 1 : 2);
        }
        m_presenter = makePresenter();
    }

    std::shared_ptr<OfferListPresenter> makePresenter() {
        auto useCase = std::make_shared<OfferListUseCase>(
            [this]() -> platform::Result<std::vector<EventDataModel>, DBError> {
                ++m_queries;
                if (m_duringQuery) std::exchange(m_duringQuery, nullptr)();
                const auto* token = platform::CancellationToken::current();
                m_calledOff.push_back(token && token->isCancelled());
                // A statement called off stops as the offer's reads do.
                if (m_calledOff.back()) return platform::err(DBError::cancelled());
                if (m_failQuery) return platform::err(DBError::access());
                auto events = std::vector{event(1, 11), event(2, 21)};
                events[0].markets[0].outcomes[0].odds = m_firstOdds;
                return platform::ok(std::move(events));
            },
            m_cart.repository, [this] { return m_favorites; });
        OfferListPresenter::Dependencies dependencies{
            useCase, m_cart.useCase, {}, std::make_shared<OfferListDays>(m_clock, "Europe/Paris"), m_main, m_worker,
            true};
        dependencies.didShow = [this](const std::vector<DateSectionHeaderUIModel>& days) { m_shownDays.push_back(days); };
        auto presenter = std::make_shared<OfferListPresenter>(std::move(dependencies));
        presenter->attachView(&m_view);
        return presenter;
    }

    static EventDataModel event(std::int64_t eventId, std::int64_t marketId) {
        EventDataModel event;
        event.eventId = eventId;
        event.finTs = cartNow() + std::chrono::hours(24);
        event.marketCount = 1;
        MarketEventDataModel market;
        market.marketId = marketId;
        market.templateId = 3;
        for (std::int64_t pos = 1; pos <= 3; ++pos) market.outcomes.push_back({1.5, "o", pos, 2, 0, std::nullopt});
        event.markets = {market};
        return event;
    }

    void runQueues() {
        m_worker->runUntilIdle();
        m_main->runUntilIdle();
    }

    std::vector<bool> selection(std::int64_t marketId) const {
        std::vector<bool> selected;
        const auto update = m_view.lastOf<UpdateOfferData>();
        if (!update) return selected;
        for (const auto& section : OfferVisibleDataHelper::displaySections(update->sections, {})) {
            for (const auto& row : section.elements) {
                const auto* three = row.as<ThreeColumnsOneLineUIModel>();
                if (!three || three->marketId != marketId) continue;
                for (const auto& outcome : three->outcomes) selected.push_back(outcome && outcome->isSelected);
            }
        }
        return selected;
    }

    std::shared_ptr<FakeCartOfferDB> m_offer = std::make_shared<FakeCartOfferDB>();
    OfferCartStack m_cart{m_offer, m_offer};
    std::shared_ptr<platform::ManualClock> m_clock = std::make_shared<platform::ManualClock>(cartNow());
    std::shared_ptr<platform::ManualQueue> m_main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> m_worker = std::make_shared<platform::ManualQueue>();
    std::set<std::int64_t> m_favorites;
    // The odds of event 1's first outcome.
    double m_firstOdds = 1.5;
    // The days told to `didShow`, per call.
    std::vector<std::vector<DateSectionHeaderUIModel>> m_shownDays;
    bool m_failQuery = false;
    int m_queries = 0;
    // Run inside the next statement, as the main thread acting while the worker reads.
    std::function<void()> m_duringQuery;
    // Per statement run: whether its thread's token was cancelled by its end.
    std::vector<bool> m_calledOff;
    RecordingOfferListView m_view;
    std::shared_ptr<OfferListPresenter> m_presenter;
};

TEST_F(OfferListPresenterTest, Reload_LoaderFirstThenTheRowsWithTheCartAndFavourites) {
    bool added = false;
    m_cart.useCase->toggleBet(11, 2, [&](const auto& result) { added = result.isSuccess(); });
    ASSERT_TRUE(added);
    m_favorites = {2};

    m_presenter->reload();
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"loader"}));
    EXPECT_EQ(m_queries, 0) << "the statement runs on the worker queue";
    runQueues();
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"loader", "data"}));
    EXPECT_EQ(selection(11), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(selection(21), (std::vector<bool>{false, false, false}));
    const auto& events = m_view.lastOf<UpdateOfferData>()->sections.at(0).events;
    EXPECT_FALSE(events.at(0).model.eventDetails.isFavorite);
    EXPECT_TRUE(events.at(1).model.eventDetails.isFavorite);
}

// The rows of a large list take frames of their own to build: they come built with the days,
// off the main queue, every event collapsed, so that the view only has to take them.
TEST_F(OfferListPresenterTest, Reload_TheRowsComeBuiltWithTheDays) {
    m_presenter->reload();
    runQueues();
    const auto update = m_view.lastOf<UpdateOfferData>();
    ASSERT_TRUE(update);
    const auto expected = OfferVisibleDataHelper::displaySections(update->sections, {});
    ASSERT_EQ(update->collapsedRows.size(), expected.size());
    ASSERT_FALSE(expected.empty());
    for (std::size_t day = 0; day < expected.size(); ++day) {
        EXPECT_EQ(update->collapsedRows[day].model, expected[day].model);
        EXPECT_EQ(update->collapsedRows[day].elements, expected[day].elements);
    }
}

TEST_F(OfferListPresenterTest, Reload_AnOlderLoadStillRunningIsDropped) {
    m_presenter->reload();
    m_presenter->reload();
    runQueues();
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"loader", "loader", "data"}));
    EXPECT_EQ(m_queries, 1) << "the dropped load, still queued, never reads";
}

// The worker queue is shared by every list: a load left behind (a newer load, the page popped,
// the presenter gone) is called off, whether still queued (it never reads) or already reading
// (its statement sees its token cancelled and stops); only the newer load is shown, no error.
TEST_F(OfferListPresenterTest, Reload_ALoadLeftBehindIsCalledOff) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        std::vector<std::string> kinds;
    };
    const std::vector<Case> cases{
        {"newer load", [this] { m_presenter->reload(); }, {"loader", "loader", "data"}},
        {"page popped", [this] { m_presenter->detachView(); }, {"loader"}},
        {"presenter gone", [this] { m_presenter.reset(); }, {"loader"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool whileReading : {false, true}) {
            SCOPED_TRACE(whileReading ? "while reading" : "still queued");
            m_view.clearCalls();
            m_presenter = makePresenter();
            m_queries = 0;
            m_calledOff.clear();
            m_presenter->reload();
            if (whileReading) {
                m_duringQuery = c.leave;
            } else {
                c.leave();
            }
            runQueues();
            EXPECT_EQ(m_view.kinds(), c.kinds);
            const bool newer = m_presenter && m_view.kinds().size() > 2;
            std::vector<bool> expected;
            if (whileReading) expected.push_back(true);
            if (newer) expected.push_back(false);
            EXPECT_EQ(m_calledOff, expected) << "a queued load left behind never reads; a reading one is called off";
        }
    }
}

// Coming back to a screen reads its list again, most often the same as the one shown: the view
// is then not given it again (a large list's reload held the main thread for frames), though the
// screen still hears of the days. Anything the rows show that changed gives the view the list.
TEST_F(OfferListPresenterTest, Reload_AListReadAgainTheSameIsNotGivenToTheViewAgain) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool reloadsView;
    };
    const std::vector<Case> cases{
        {"nothing changed", [] {}, false},
        {"an odd changed", [this] { m_firstOdds = 1.75; }, true},
        {"an outcome picked in the bet slip", [this] { m_cart.useCase->toggleBet(21, 2, [](const auto&) {}); }, true},
        {"a favourite", [this] { m_favorites = {2}; }, true},
        {"a new day", [this] { m_clock->advance(std::chrono::hours(24)); }, true},
        {"a promotion", [this] { m_presenter->setPromotion(PromoPageUIModel{"p", "Promo", "", "", std::nullopt, 0}); }, true},
        // The view marked the rows itself; the bet slip then took the outcome out again, so the
        // list read is the one first given, but no longer the rows shown.
        {"picked in the rows, then taken out elsewhere",
         [this] {
             m_presenter->didTapOutcome(11, 1, 1, true);
             runQueues();
             m_cart.useCase->toggleBet(11, 1, [](const auto&) {});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_presenter = makePresenter();
        m_presenter->reload();
        runQueues();
        ASSERT_EQ(m_view.kinds().back(), "data");
        const auto first = m_shownDays.back();

        m_view.clearCalls();
        m_shownDays.clear();
        c.change();
        m_presenter->reload();
        runQueues();
        EXPECT_EQ(m_view.kinds(), c.reloadsView ? std::vector<std::string>{"data"} : std::vector<std::string>{});
        ASSERT_EQ(m_shownDays.size(), 1U) << "the screen hears of the days either way";
        if (!c.reloadsView) EXPECT_EQ(m_shownDays.back(), first);

        // Whatever was given last is what a further unchanged read is measured against.
        m_view.clearCalls();
        m_presenter->reload();
        runQueues();
        EXPECT_TRUE(m_view.kinds().empty());

        // The changes stay: each case measures against the list its own first load gave.
        m_presenter->detachView();
        m_view.clearCalls();
        m_shownDays.clear();
    }
}

TEST_F(OfferListPresenterTest, Reload_AFailedStatementShowsTheError) {
    m_failQuery = true;
    m_presenter->reload();
    runQueues();
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"loader", "error"}));
}

// A list with a statement for its first events: while it shows no rows, a load shows those first
// (the same rows as the whole list's), then completes them with the whole list; a start that is
// the whole list, or empty, is shown once or not at all; once rows are shown, a load reads the
// whole list alone and leaves them on screen meanwhile, until a statement of other rows comes.
TEST_F(OfferListPresenterTest, Reload_AnEmptyListShowsItsFirstEventsBeforeTheRest) {
    struct Row {
        const char* name;
        std::vector<std::int64_t> firstEvents;
        std::vector<std::string> kinds;
        std::vector<std::vector<std::int64_t>> shown;
    };
    const std::vector<Row> rows{
        {"start", {1}, {"loader", "data", "rest"}, {{1}, {1, 2}}},
        {"start is the whole list", {1, 2}, {"loader", "data"}, {{1, 2}}},
        {"empty start", {}, {"loader", "data"}, {{1, 2}}},
    };
    const auto shownEvents = [](const RecordingOfferListView& view) {
        std::vector<std::vector<std::int64_t>> shown;
        const auto add = [&shown](const std::vector<EventsSectionUIModel>& sections) {
            shown.emplace_back();
            for (const auto& day : sections) {
                for (const auto& e : day.events) shown.back().push_back(e.model.eventId);
            }
        };
        for (const auto& call : view.calls()) {
            if (const auto* update = std::get_if<UpdateOfferData>(&call)) add(update->sections);
            if (const auto* rest = std::get_if<CompleteOfferData>(&call)) add(rest->sections);
        }
        return shown;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_favorites.clear();
        int firstQueries = 0;
        auto useCase = std::make_shared<OfferListUseCase>(
            [] { return platform::Result<std::vector<EventDataModel>, DBError>(platform::ok(std::vector{event(1, 11), event(2, 21)})); },
            m_cart.repository, [this] { return m_favorites; },
            [&firstQueries, ids = row.firstEvents]() -> platform::Result<std::vector<EventDataModel>, DBError> {
                ++firstQueries;
                std::vector<EventDataModel> events;
                for (const auto id : ids) events.push_back(event(id, id * 10 + 1));
                return platform::ok(std::move(events));
            });
        auto presenter = std::make_shared<OfferListPresenter>(OfferListPresenter::Dependencies{
            useCase, m_cart.useCase, {}, std::make_shared<OfferListDays>(m_clock, "Europe/Paris"), m_main, m_worker, true});
        RecordingOfferListView view;
        presenter->attachView(&view);
        presenter->reload();
        EXPECT_EQ(firstQueries, 0) << "the statements run on the worker queue";
        runQueues();
        EXPECT_EQ(view.kinds(), row.kinds);
        EXPECT_EQ(shownEvents(view), row.shown);

        // A favourite changed meanwhile, so that the list read differs from the one shown.
        view.clearCalls();
        m_favorites = {1};
        presenter->reload();
        runQueues();
        EXPECT_EQ(firstQueries, 1) << "rows are shown: the whole list alone";
        EXPECT_EQ(view.kinds(), (std::vector<std::string>{"data"})) << "the rows shown stay, without the loader, until then";

        // Another filter's statement lists other rows: its first events come first again.
        view.clearCalls();
        presenter->setOfferListUseCase(useCase, true);
        presenter->reload();
        runQueues();
        EXPECT_EQ(firstQueries, 2);
        EXPECT_EQ(view.kinds(), row.kinds);
        presenter->detachView();
    }
}

TEST_F(OfferListPresenterTest, TapOutcome_AddsThenRemovesThroughTheCart) {
    m_presenter->didTapOutcome(11, 1, 1, true);
    m_presenter->didTapOutcome(21, 2, 2, true);
    EXPECT_EQ(m_cart.betCount(), 2U);
    m_presenter->didTapOutcome(11, 1, 1, false);
    EXPECT_EQ(m_cart.betCount(), 1U);
    EXPECT_TRUE(m_view.kinds().empty()) << "accepted taps leave the list as the buttons drew it";
}

TEST_F(OfferListPresenterTest, TapOutcome_ARefusedSelectionReloadsTheList) {
    // Outcome 3 of market 21 is suspended: the cart refuses it and the list shows the cart again.
    m_presenter->didTapOutcome(21, 2, 3, true);
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"loader"}));
    runQueues();
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"loader", "data"}));
    EXPECT_EQ(selection(21), (std::vector<bool>{false, false, false}));
}

TEST_F(OfferListPresenterTest, TapOutcome_ACartChangedElsewhereReloadsTheList) {
    // The bet slip took outcome 1 after the list was drawn: the list's tap removes it, unlike
    // what its button shows, so the list is drawn again from the cart, over its rows.
    m_presenter->reload();
    runQueues();
    m_cart.useCase->toggleBet(11, 1, [](const auto&) {});
    m_view.clearCalls();
    m_presenter->didTapOutcome(11, 1, 1, true);
    runQueues();
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"data"}));
    EXPECT_EQ(selection(11), (std::vector<bool>{false, false, false}));
}

TEST_F(OfferListPresenterTest, DetachedView_HearsNothing) {
    m_presenter->reload();
    m_presenter->detachView();
    runQueues();
    m_presenter->didTapOutcome(11, 1, 1, true);
    EXPECT_EQ(m_view.kinds(), (std::vector<std::string>{"loader"}));
    EXPECT_EQ(m_cart.betCount(), 1U);
}

TEST_F(OfferListPresenterTest, ChangeFavorite_GoesToTheFavourites) {
    std::vector<std::pair<std::int64_t, bool>> changes;
    auto presenter = std::make_shared<OfferListPresenter>(OfferListPresenter::Dependencies{
        nullptr, m_cart.useCase, [&](std::int64_t id, bool on) { changes.emplace_back(id, on); },
        std::make_shared<OfferListDays>(m_clock, "Europe/Paris"), m_main, m_worker, true});
    presenter->didChangeFavorite(4, true);
    presenter->didChangeFavorite(4, false);
    m_presenter->didChangeFavorite(4, true);  // none given: nothing to call
    EXPECT_EQ(changes, (std::vector<std::pair<std::int64_t, bool>>{{4, true}, {4, false}}));
}

}  // namespace
}  // namespace quorva::test
