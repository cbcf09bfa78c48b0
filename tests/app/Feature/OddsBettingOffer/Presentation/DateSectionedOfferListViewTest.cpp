/*
 * Drives the day-sectioned offer list from generated offer rows up to taps on its buttons, with a
 * real presenter, use case and cart behind it. A reload queues the read on the worker, its result
 * comes back on the main queue, and the list then rebuilds its rows. The queues do not run by
 * themselves: the tests drain them by hand, so they can look at the state between two steps. Taps
 * go the other way, through the presenter into the cart, whose stored bets decide which buttons
 * show selected.
 */
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"

#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferCellSpares.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomesTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Utils/Loaders/AnimatedLoader.h"
#include "app/Utils/Resources/R.h"
#include "app/Utils/Resources/ResourceDescriptors.h"

#include "tests/Support/GeneratedOfferScreen.h"
#include "tests/app/Feature/OddsBettingOffer/OfferCartStack.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The sport list of a generated offer, with the real cart behind its buttons.
class DateSectionedOfferListViewTest : public ::testing::Test {
protected:
    DateSectionedOfferListViewTest() {
        auto repository = std::make_shared<OddsBettingOfferRepository>(std::make_shared<OddsBettingOfferDataSource>(
            m_offer.manager, [] { return cartNow(); }, [] { return true; }));
        // The first events with all their markets, so that some hide markets behind "Voir plus".
        const auto events = [repository]() -> platform::Result<std::vector<EventDataModel>, DBError> {
            // Asks for twelve events, then fills in markets and outcomes with one call per event
            // and per market; a failed event read is passed on unchanged.
            auto events = repository->getEvents(12, std::nullopt, std::nullopt, std::nullopt);
            if (!events.isSuccess()) return events;
            for (auto& event : events.value()) {
                // A failed market read leaves the event with no markets instead of failing the
                // whole list.
                event.markets = repository->getMarkets(event.eventId, std::nullopt).valueOr({});
                for (auto& market : event.markets) market.outcomes = repository->getOutcomes(market.marketId);
            }
            return events;
        };
        // The favourites source here is an empty set, so a star seen through the fixture's
        // presenter comes from the list itself.
        auto useCase = std::make_shared<OfferListUseCase>(
            events,
            m_cart.repository, [] { return std::set<std::int64_t>{}; });
        // The clock stands still at the cart's own date, so the day sections do not depend on when
        // the test runs.
        m_presenter = std::make_shared<OfferListPresenter>(OfferListPresenter::Dependencies{
            useCase, m_cart.useCase, {},
            std::make_shared<OfferListDays>(std::make_shared<platform::ManualClock>(cartNow()), "Europe/Paris"), m_main,
            m_worker, true});
        m_view = std::make_unique<DateSectionedOfferListView>(m_presenter);
        m_view->resize(390, 2400);
        m_view->show();
    }

    // The loader covers an empty list while the statement runs; rows shown stay in view instead.
    void load() {
        const bool empty = m_view->data().empty();
        m_presenter->reload();
        EXPECT_EQ(m_view->loader() != nullptr, empty) << "the loader shows while the statement runs, over no rows";
        settle();
        EXPECT_EQ(m_view->loader(), nullptr);
    }
    // Drains the worker before the main queue, so that a result handed over is applied in the same
    // call, and then the cart's queue. Deferred deletes are sent by hand because no event loop
    // runs here to do it; the layout comes last, when the rows are final.
    void settle() {
        m_worker->runUntilIdle();
        m_main->runUntilIdle();
        m_cart.environment.queue->runUntilIdle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_view->tableView()->layoutIfNeeded();
    }

    // The visible, enabled outcome buttons, row by row.
    std::vector<BaseOutcome*> buttons() const {
        std::vector<BaseOutcome*> found;
        for (auto* cell : m_view->tableView()->visibleCells()) {
            auto* row = dynamic_cast<OutcomesTableViewCell*>(cell);
            if (!row || !row->isVisible()) continue;
            for (auto* button : row->outcomeViews()) {
                if (button->isVisible() && button->isEnabled()) found.push_back(button);
            }
        }
        return found;
    }
    // Finds a button by its label's name within one market's row, since rows may be rebuilt and
    // earlier pointers may no longer be theirs. A row without a market id is skipped, and null
    // means no match is in view.
    BaseOutcome* button(const QString& oddsName, std::int64_t marketId) const {
        for (auto* cell : m_view->tableView()->visibleCells()) {
            auto* row = dynamic_cast<OutcomesTableViewCell*>(cell);
            if (!row || row->marketId != marketId) continue;
            for (auto* b : row->outcomeViews()) {
                if (b->isVisible() && b->oddsLabel()->objectName() == oddsName) return b;
            }
        }
        return nullptr;
    }
    // Climbs two parents from the button to its row, so the button must sit in an outcomes row
    // that carries a market id.
    std::int64_t marketOf(BaseOutcome* button) const {
        return *dynamic_cast<OutcomesTableViewCell*>(button->parentWidget()->parentWidget())->marketId;
    }

    // The cart below is built from this object's manager, so the order of these two members
    // matters.
    GeneratedOfferScreen m_offer{cartNow()};
    OfferCartStack m_cart{std::make_shared<SqliteOfferDBDataSource>(m_offer.manager),
                          std::make_shared<BoostedOddsCartDbDataSource>(m_offer.manager)};
    std::shared_ptr<platform::ManualQueue> m_main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> m_worker = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<OfferListPresenter> m_presenter;
    // Declared last and so destroyed first, while the presenter and the queues it works with still
    // exist.
    std::unique_ptr<DateSectionedOfferListView> m_view;
};

TEST_F(DateSectionedOfferListViewTest, Loader_CoversTheRowsAtTheirSizeWhenTheListIsLaidOutAfterIt) {
    // A screen's first load starts before its list has a size.
    DateSectionedOfferListView list(m_presenter);
    // With neither queue run yet, the load stays pending and the loader can be inspected.
    m_presenter->reload();
    ASSERT_NE(list.loader(), nullptr);
    list.resize(390, 700);
    list.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(list.tableView()->size(), QSize(390, 700));
    EXPECT_EQ(list.loader()->geometry(), list.tableView()->geometry());
    settle();
    EXPECT_EQ(list.loader(), nullptr);
}

TEST_F(DateSectionedOfferListViewTest, Walk_ExpandAnEventThenTapTwoOutcomesIntoTheCartAndOneOut) {
    load();
    ASSERT_FALSE(m_view->data().empty());
    EXPECT_EQ(m_cart.betCount(), 0U);

    // Expand the first event that hides markets.
    ShowMoreOrLessTableViewCell* showMore = nullptr;
    for (auto* cell : m_view->tableView()->visibleCells()) {
        if (!showMore) showMore = dynamic_cast<ShowMoreOrLessTableViewCell*>(cell);
    }
    ASSERT_NE(showMore, nullptr) << "the generated offer has an event with more than three outcome rows";
    // Id, section and row count are taken before the tap, as the button's cell may be reused for
    // another row once the list expands.
    const auto eventId = *showMore->identifier;
    const auto section = m_view->tableView()->indexPathForCell(showMore)->section;
    const auto rowsBefore = m_view->tableView()->numberOfRows(section);
    QTest::mouseClick(showMore->showMoreButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(m_view->expandedEventIds(), (std::vector<long long>{eventId}));
    EXPECT_GT(m_view->tableView()->numberOfRows(section), rowsBefore);

    // Two outcomes of two markets go into the cart and show selected.
    auto all = buttons();
    ASSERT_GE(all.size(), 4U);
    BaseOutcome* first = all[0];
    const auto firstMarket = marketOf(first);
    const auto it = std::find_if(all.begin(), all.end(), [&](auto* b) { return marketOf(b) != firstMarket; });
    ASSERT_NE(it, all.end());
    const auto secondMarket = marketOf(*it);
    // Names and market ids are kept instead of the buttons, which are looked up again after each
    // settle.
    const auto firstName = first->oddsLabel()->objectName();
    const auto secondName = (*it)->oddsLabel()->objectName();
    QTest::mouseClick(first, Qt::LeftButton);
    settle();
    QTest::mouseClick(button(secondName, secondMarket), Qt::LeftButton);
    settle();
    EXPECT_EQ(m_cart.betCount(), 2U);
    EXPECT_TRUE(button(firstName, firstMarket)->isSelected());
    EXPECT_TRUE(button(secondName, secondMarket)->isSelected());

    // A reload keeps them selected: the rows come from the cart.
    load();
    EXPECT_TRUE(button(firstName, firstMarket)->isSelected());

    // A second tap takes the first one out.
    QTest::mouseClick(button(firstName, firstMarket), Qt::LeftButton);
    settle();
    EXPECT_EQ(m_cart.betCount(), 1U);
    EXPECT_FALSE(button(firstName, firstMarket)->isSelected());
    EXPECT_TRUE(button(secondName, secondMarket)->isSelected());
}

// A list of many screens of rows takes a reload's new rows at once: diffing and fading them row
// by row held the main thread for many frames. The changed row in view is drawn new, none fades.
TEST_F(DateSectionedOfferListViewTest, Reload_ALargeListTakesItsNewRowsAtOnce) {
    auto repository = std::make_shared<OddsBettingOfferRepository>(std::make_shared<OddsBettingOfferDataSource>(
        m_offer.manager, [] { return cartNow(); }, [] { return true; }));
    // Captured by reference below, so assigning a new set changes what the next reload reads. It
    // has to outlive the use case.
    std::set<std::int64_t> favorites;
    // Every event with all its markets.
    auto useCase = std::make_shared<OfferListUseCase>(
        [repository]() -> platform::Result<std::vector<EventDataModel>, DBError> {
            auto events = repository->getEvents(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
            if (!events.isSuccess()) return events;
            for (auto& event : events.value()) {
                event.markets = repository->getMarkets(event.eventId, std::nullopt).valueOr({});
                for (auto& market : event.markets) market.outcomes = repository->getOutcomes(market.marketId);
            }
            return events;
        },
        m_cart.repository, [&favorites] { return favorites; });
    auto presenter = std::make_shared<OfferListPresenter>(OfferListPresenter::Dependencies{
        useCase, m_cart.useCase, {},
        std::make_shared<OfferListDays>(std::make_shared<platform::ManualClock>(cartNow()), "Europe/Paris"), m_main,
        m_worker, true});
    DateSectionedOfferListView list(presenter);
    list.resize(390, 700);
    list.show();
    // Stops after the layout and leaves the event loop alone, so a fade started by the new rows
    // would still be found on their cells.
    const auto reload = [&] {
        presenter->reload();
        m_worker->runUntilIdle();
        m_main->runUntilIdle();
        list.tableView()->layoutIfNeeded();
    };
    reload();
    std::size_t rows = 0;
    for (const auto& day : list.data()) rows += day.elements.size();
    ASSERT_GT(rows, 400U) << "the whole generated offer lists many screens of rows";
    const auto* first = list.data().at(0).elements.at(0).as<EventDetailsUIModel>();
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->eventDetails.isFavorite);

    // The first event becomes a favourite elsewhere: its header row changes.
    favorites = {first->eventId};
    reload();
    // Fetched again, because the earlier pointer led into the rows that the reload replaced.
    first = list.data().at(0).elements.at(0).as<EventDetailsUIModel>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->eventDetails.isFavorite);
    // Without a visible cell the loop below would pass with nothing checked.
    ASSERT_FALSE(list.tableView()->visibleCells().empty());
    for (auto* cell : list.tableView()->visibleCells()) {
        EXPECT_EQ(cell->graphicsEffect(), nullptr) << "no row of a large list fades in";
    }
}

// Cells made ahead wait under the widget they were made in; the next list takes them for its
// rows, and those gone with their widget are not handed out.
TEST_F(DateSectionedOfferListViewTest, CellsMadeAhead_AreTakenByTheNextList_UnlessGoneWithTheirWidget) {
    const std::string identifier = R::reuseIdentifierOf(R::nib::eventDetailsTableViewCell());
    const auto make = [&](QWidget& parking) {
        OfferCellSpares::make(parking, identifier, [] { return new EventDetailsTableViewCell; }, 2);
    };
    {
        // Leaving this block destroys the widget and, with it, its two child cells; the count must
        // drop from 2 to 0 rather than keep dead pointers.
        QWidget gone;
        make(gone);
        EXPECT_EQ(OfferCellSpares::waiting(identifier), 2);
    }
    EXPECT_EQ(OfferCellSpares::waiting(identifier), 0);

    QWidget parking;
    make(parking);
    // QPointer turns null when its cell is deleted, which lets the check after the load tell a
    // reused cell from a destroyed one.
    std::vector<QPointer<platform::ui::TableViewCell>> made;
    for (auto* cell : parking.findChildren<platform::ui::TableViewCell*>()) made.emplace_back(cell);
    ASSERT_EQ(made.size(), 2U);
    EXPECT_TRUE(made[0]->isHidden());
    load();
    EXPECT_EQ(OfferCellSpares::waiting(identifier), 0);
    for (const auto& cell : made) {
        ASSERT_FALSE(cell.isNull());
        const auto path = m_view->tableView()->indexPathForCell(cell);
        ASSERT_TRUE(path.has_value()) << "a row of the list";
        EXPECT_TRUE(cell->isVisible());
        // The cell's position leads back to the model at the same section and row, which must name
        // the event the cell was filled with.
        const auto* event = m_view->data().at(static_cast<std::size_t>(path->section))
                                .elements.at(static_cast<std::size_t>(path->row))
                                .as<EventDetailsUIModel>();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(static_cast<EventDetailsTableViewCell*>(cell.data())->eventId, std::optional(event->eventId));
    }
}

TEST_F(DateSectionedOfferListViewTest, StarSwitch_SurvivesACollapse) {
    load();
    const auto firstEvent = m_view->fullData().at(0).events.at(0).model;
    // The favourites source stays empty throughout, so the star on the rebuilt row can come only
    // from this call.
    m_view->didChangeFavorite({firstEvent.eventId, "", std::nullopt, 0, "", ""}, true);
    // Toggling makes the list build its rows anew after the switch, which is where a star kept
    // just in the old row would be lost.
    m_view->toggleExpandedEvent(firstEvent.eventId);
    settle();
    const auto* details = m_view->data().at(0).elements.at(0).as<EventDetailsUIModel>();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->eventDetails.isFavorite);
}

}  // namespace
}  // namespace quorva::test
