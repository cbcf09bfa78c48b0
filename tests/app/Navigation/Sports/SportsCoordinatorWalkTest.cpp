// A walk through the sports tab's coordinator on a generated offer: a sport's page, a market
// type chosen on the chips, an event opened, two outcomes into the cart, an event starred, and
// the favourites screen showing it; the tracking hits of the walk reach the backend's collector.
#include "app/Navigation/Sports/SportsCoordinator.h"

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Arjel/Data/ArjelTrackingRepository.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"
#include "app/Feature/FavoriteCompetitions/Data/FavoriteCompetitionsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsTrackingRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsOfferList.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCase.h"
#include "app/Feature/FavoriteEvents/Domain/OddsBettingOfferTrackingUseCase.h"
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewController.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Feature/OddsBettingOffer/Presentation/BaseOutcome.h"
#include "app/Feature/OddsBettingOffer/Presentation/DateSectionedOfferListView.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventDetailsTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsView.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/MarketTypeFilterBar.h"
#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OutcomesTableViewCell.h"
#include "app/Feature/OddsBettingOffer/Presentation/ShowMoreOrLessTableViewCell.h"
#include "app/Feature/Privacy/Domain/OptinsMapping.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferRepository.h"
#include "app/Feature/SportsOffer/SportDetails/Domain/SportDetailsUseCase.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewController.h"
#include "app/Utils/Views/CounterIconView.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingRepository.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/ChipFilter/ChipFilterView.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Resources/Appearance.h"
#include "app/Utils/Views/ZNTAnimatedSwitch.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/SportsUniverse.h"
#include "tests/Support/Fakes/RecordingSportsTrackingUseCase.h"
#include "tests/Support/ShortAnimations.h"
#include "tests/Support/TemporaryDirectory.h"
#include "tests/app/Feature/OddsBettingOffer/OfferCartStack.h"
#include "tests/app/Feature/Tracking/CollectorBackend.h"
#include "tests/app/Feature/Tracking/TrackingTestSupport.h"
#include "tests/designsystem/DesignSystemTestSupport.h"

#include "platform/ui/Window.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace quorva::test {
namespace {

// Builds the sports tab on real repositories over a generated database, with a recorder in place
// of the sports tracking. Taps go in through the widgets. The resulting work waits on manual
// queues until settle() drains them, after which the test reads the screens, the cart, the
// favourites and the collected hits. Member order matters: the database manager reads the folder
// above it, the cart reads the manager, and the tracking stack uses what the CollectorBackend base
// has already built.
class SportsCoordinatorWalkTest : public ::testing::Test, protected CollectorBackend {
protected:
    SportsCoordinatorWalkTest() {
        ZNTDesignSystem::testing::ensureFonts();
        setCurrentAppearance(Appearance::light);
        backend::UniverseSettings settings;
        // The generator gets the same instant, in whole seconds, that the repositories and the day
        // sections below use as now. With another one, the generated events could fall outside
        // what the screens list.
        settings.referenceEpochSeconds = std::chrono::duration_cast<std::chrono::seconds>(cartNow().time_since_epoch()).count();
        settings.profile = backend::DatabaseProfile::small;
        // Written into the folder m_manager is pointed at, and before the first query, which comes
        // at the end of this constructor.
        backend::OfferDatabaseGenerator::generate(backend::SportsUniverse::build(settings), m_folder / "mobile_offre.sqlite");
        // Every opt-in is granted before the walk, so that consent holds back none of the hits it
        // counts.
        stack.service->initialize(OptinsMapping::map(PrivacyOptins::all(OptinState::optin)));
        // What the start itself sent is collected and dropped here, ahead of the walk's own hits.
        collected();

        const auto analytics = stack.service->analyticsDataSource();
        auto offer = std::make_shared<OddsBettingOfferRepository>(
            std::make_shared<OddsBettingOfferDataSource>(m_manager, [] { return cartNow(); }, [] { return true; }));
        auto sports = std::make_shared<SportsOfferRepository>(
            std::make_shared<SportsOfferDataSource>(m_manager, [] { return cartNow(); }, [] { return true; }));
        // The use case, the toggler and both trackings share the one m_favorites. A star set on
        // the sport's page is therefore what the favourites screen lists and what the test asks
        // about.
        auto favoritesUseCase = std::make_shared<FavoriteEventsUseCase>(m_favorites, offer);
        auto toggler = std::make_shared<FavoriteEventsTogglerUseCase>(m_favorites);
        auto offerTracking = std::make_shared<OddsBettingOfferTrackingUseCase>(
            std::make_shared<OddsBettingOfferTrackingRepository>(analytics, std::make_shared<FavoriteCompetitionsRealmDataSource>(),
                                                                 stack.service->adjust()),
            offer, m_cart.settings.configuration, m_favorites);
        auto favoritesTracking = std::make_shared<FavoriteEventsTrackingUseCase>(
            std::make_shared<FavoriteEventsTrackingRepository>(analytics), m_favorites, offer, offerTracking);
        m_sportsTracking->offerTracking = offerTracking;
        const auto days = std::make_shared<OfferListDays>(std::make_shared<platform::ManualClock>(cartNow()), "Europe/Paris");
        auto arjel = ArjelUseCase::make(m_cart.settings.configuration, m_main, m_broadcaster);

        // Registrations are global to the process: any left by an earlier test go before the two
        // presenters are registered.
        ServiceLocator::resetForTesting();
        // The locals are captured as copies of their shared pointers and so live on after the
        // constructor. The members are reached through `this`, which is why the destructor has to
        // empty the locator.
        ServiceLocator::registerTransient<SportDetailsPresenter>([=, this] {
            return std::make_shared<SportDetailsPresenter>(SportDetailsPresenter::Dependencies{
                std::make_shared<SportDetailsUseCase>(sports, m_cart.repository, favoritesUseCase), nullptr, m_cart.useCase,
                m_sportsTracking, arjel, std::make_shared<ArjelTrackingRepository>(analytics), toggler, favoritesUseCase,
                favoritesTracking, analytics, days, m_main, m_worker});
        });
        ServiceLocator::registerTransient<FavoriteEventsPresenter>([=, this] {
            return std::make_shared<FavoriteEventsPresenter>(FavoriteEventsPresenter::Dependencies{
                favoritesUseCase, m_favorites, makeFavoriteEventsOfferList(favoritesUseCase, m_cart.repository), m_cart.useCase,
                toggler, favoritesTracking, days, m_main, m_worker});
        });
        // Far taller than a phone: cells() sees only the rows on view, and the walk needs a row
        // with hidden outcomes and two different events among them.
        m_window.resize(390, 2400);
        m_window.setRootViewController(m_navigation);
        m_window.makeKeyAndVisible();
        // An offer that can't be read, or has no sport, throws here and fails the test before the
        // walk begins.
        m_sportId = sports->getSportsAndCompetitions().value().at(0).id;
    }
    ~SportsCoordinatorWalkTest() override { ServiceLocator::resetForTesting(); }

    // Runs what a tap set off until the screen shows it. Work passes between the queues, for
    // instance from the worker back to the main one, so a single pass could leave some behind;
    // three rounds let a result travel on. Nothing on the manual queues moves without this call.
    void settle() {
        for (int round = 0; round < 3; ++round) {
            m_worker->runUntilIdle();
            m_main->runUntilIdle();
            m_cart.environment.queue->runUntilIdle();
            // processEvents() alone may leave objects marked with deleteLater() in place, and
            // findChildren() would still find the chips that a rebuild has replaced.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        // Lays the rows out now, so that cells() reads the new content rather than the rows of
        // before the tap.
        if (auto* list = currentList()) list->tableView()->layoutIfNeeded();
    }
    // Looks at the top of the stack on each call, so the same helpers serve the sport's page and,
    // once it is pushed, the favourites screen. Null while any other screen is on top, such as the
    // empty root at the start.
    DateSectionedOfferListView* currentList() const {
        auto* top = m_navigation->topViewController();
        if (auto* details = dynamic_cast<SportDetailsViewController*>(top)) return details->listView();
        if (auto* favorites = dynamic_cast<FavoriteEventsViewController*>(top)) return favorites->listView();
        return nullptr;
    }
    // Needs one of the two list screens on top, as currentList() isn't checked for null. The
    // pointers are good only until the table rebuilds its rows: ask again after a tap and
    // settle().
    template <class Cell>
    std::vector<Cell*> cells() const {
        std::vector<Cell*> found;
        for (auto* cell : currentList()->tableView()->visibleCells()) {
            if (auto* typed = dynamic_cast<Cell*>(cell); typed && typed->isVisible()) found.push_back(typed);
        }
        return found;
    }

    // First: the application exists before any widget.
    const bool m_fontsReady = (ZNTDesignSystem::testing::ensureFonts(), true);
    testsupport::ShortAnimations m_animations;
    test::TemporaryDirectory m_folder;
    // The folder is asked for through a callback on m_folder, which must stay declared above.
    SqliteDbManager m_manager{[this]() -> std::optional<std::string> { return m_folder.path().string(); }};
    OfferCartStack m_cart{std::make_shared<SqliteOfferDBDataSource>(m_manager),
                          std::make_shared<BoostedOddsCartDbDataSource>(m_manager)};
    std::shared_ptr<FavoriteEventsRepository> m_favorites =
        std::make_shared<FavoriteEventsRepository>(std::make_shared<FavoriteEventsRealmDataSource>());
    test::TemporaryDirectory m_pushFolder;
    test::TrackingStack stack{backend.url(), transport, queue, m_pushFolder.path() / "push.json"};
    std::shared_ptr<RecordingSportsTrackingUseCase> m_sportsTracking = std::make_shared<RecordingSportsTrackingUseCase>();
    // These two queues take the place of the main and worker threads. Everything runs on the
    // test's own thread, in the order settle() drains it.
    std::shared_ptr<platform::ManualQueue> m_main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> m_worker = std::make_shared<platform::ManualQueue>();
    platform::NotificationBroadcaster m_broadcaster;
    platform::ui::Window m_window;
    // The root is a plain screen, so whatever list the test finds on top was put there by the
    // coordinator.
    std::shared_ptr<ZNTNavigationController> m_navigation =
        std::make_shared<ZNTNavigationController>(std::make_shared<platform::ui::ViewController>());
    // The coordinator gets no parent, only an empty weak pointer: the walk stays within the sports
    // tab.
    std::shared_ptr<SportsCoordinator> m_coordinator = std::make_shared<SportsCoordinator>(
        [this] { return m_navigation.get(); }, std::weak_ptr<AppCoordinatorProtocol>{}, m_main);
    std::int64_t m_sportId = 0;
};

TEST_F(SportsCoordinatorWalkTest, Walk_FilterExpandBetStarThenFavorites) {
    m_coordinator->navigate(SportsDestination::SportDetails{m_sportId});
    settle();
    // The stack keeps this screen when the favourites are pushed over it, so the pointer serves
    // for the whole walk.
    auto* screen = dynamic_cast<SportDetailsViewController*>(m_navigation->topViewController());
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(currentList()->fullData().empty());
    EXPECT_EQ(m_cart.betCount(), 0u);

    // The chips, one after the other, until a market type whose events hide rows behind "more".
    const auto chipViews = [&] { return screen->filterBar()->findChildren<ChipFilterView*>("vod.evidavozide.chipFilter.label"); };
    ASSERT_FALSE(chipViews().empty());
    ShowMoreOrLessTableViewCell* showMore = nullptr;
    std::string chosen;
    // The chips are looked up again in each round, since the tap before may have replaced them
    // all. The loop stops at the first market type that shows a "more" row.
    for (qsizetype i = 0; i < chipViews().size() && !showMore; ++i) {
        auto* chip = chipViews()[i];
        // The bar rebuilds its chips on a tap: keep the model, not the widget.
        const auto filter = chip->filter();
        // Skipped before `chosen` is set, so that `chosen` always names a chip that was really
        // tapped.
        if (filter.id == "-1") continue;
        chosen = filter.label;
        QTest::mouseClick(chip, Qt::LeftButton);
        settle();
        // Checked for each chip tapped, not only the last: a tap on another chip has to move the
        // selection, not add to it.
        EXPECT_EQ(screen->filterBar()->selectedMarketTypeId(), ChipFilterUIMapping::marketTypeId(filter));
        const auto more = cells<ShowMoreOrLessTableViewCell>();
        if (!more.empty()) showMore = more.front();
    }
    ASSERT_NE(showMore, nullptr) << "a market type of the generated offer has events with hidden rows";
    // Copied before the click, because expanding may rebuild the row that holds it.
    const auto expanded = *showMore->identifier;
    QTest::mouseClick(showMore->showMoreButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(currentList()->expandedEventIds(), (std::vector<long long>{expanded}));

    // The chosen chip again: every event's first market, the expansions dropped.
    for (auto* chip : chipViews()) {
        // Found by its label, as the widget tapped earlier may be gone. The loop ends at the tap,
        // after which the rest of the list may be stale.
        if (chip->filter().label == chosen) {
            QTest::mouseClick(chip, Qt::LeftButton);
            break;
        }
    }
    settle();
    // A second tap on the selected chip clears the selection instead of setting it again.
    EXPECT_EQ(screen->filterBar()->selectedMarketTypeId(), std::nullopt);
    EXPECT_TRUE(currentList()->expandedEventIds().empty());

    // Two outcomes of two events into the cart.
    std::vector<BaseOutcome*> picked;
    std::set<std::int64_t> events;
    std::vector<std::int64_t> pickedEvents;
    for (auto* row : cells<OutcomesTableViewCell>()) {
        for (auto* button : row->outcomeViews()) {
            // One outcome per event: once an event's first usable button is taken, its other
            // buttons are passed over and the second pick comes from another event.
            if (picked.size() == 2 || !button->isVisible() || !button->isEnabled() || events.contains(*row->eventId)) continue;
            events.insert(*row->eventId);
            // Kept beside the set because the set sorts its ids: the entry at index 1 has to
            // belong to picked[1].
            pickedEvents.push_back(*row->eventId);
            picked.push_back(button);
        }
    }
    ASSERT_EQ(picked.size(), 2u);
    // The event and the label's name identify the second button. Both are read before the first
    // tap, which may replace the button itself.
    const auto secondName = picked[1]->oddsLabel()->objectName();
    const auto secondEvent = pickedEvents.at(1);
    QTest::mouseClick(picked[0], Qt::LeftButton);
    settle();
    for (auto* row : cells<OutcomesTableViewCell>()) {
        for (auto* button : row->outcomeViews()) {
            // The name alone wouldn't do, as rows of other events may use the same one; the event
            // id settles which row is meant.
            if (row->eventId == secondEvent && button->oddsLabel()->objectName() == secondName) picked[1] = button;
        }
    }
    QTest::mouseClick(picked[1], Qt::LeftButton);
    settle();
    EXPECT_EQ(m_cart.betCount(), 2u);

    // A star on the first event, then the favourites icon.
    auto headers = cells<EventDetailsTableViewCell>();
    ASSERT_FALSE(headers.empty());
    auto* star = headers.front()->eventInformationsView()->favoriteSwitch();
    // A copy of the model, not a reference: its ids and names are still needed after the star and
    // the favourites screen have changed the views.
    const auto starred = *headers.front()->eventInformationsView()->eventInformationsModel;
    QTest::mouseClick(star, Qt::LeftButton);
    settle();
    // Asks the repository itself, so a star that only changed its look would fail here.
    EXPECT_TRUE(m_favorites->isFavoriteEvent(starred.eventId));
    // The favourites shortcut sits in the navigation bar, not in the list.
    QAbstractButton* icon = screen->counterIconView();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->objectName(), "vod.evidavozide.favoriteEvents.navigationItem");
    // Being inside the navigation controller's view isn't enough, since the list is in there too;
    // the next check rules the list out.
    EXPECT_TRUE(m_navigation->view()->isAncestorOf(icon));
    EXPECT_FALSE(screen->listView()->isAncestorOf(icon));
    QTest::mouseClick(icon, Qt::LeftButton);
    settle();
    auto* favorites = dynamic_cast<FavoriteEventsViewController*>(m_navigation->topViewController());
    ASSERT_NE(favorites, nullptr);
    std::vector<std::int64_t> listed;
    // Gathers the events of all days, so the comparison also fails if another event is listed or
    // the starred one appears twice.
    for (const auto& day : favorites->listView()->fullData()) {
        for (const auto& e : day.events) listed.push_back(e.model.eventId);
    }
    EXPECT_EQ(listed, (std::vector<std::int64_t>{starred.eventId}));

    // The sports reports of the walk, and what reached the collector.
    EXPECT_EQ(m_sportsTracking->hits.front(), "sportPage " + starred.sportName + " " + std::to_string(m_sportId));
    // Looked for anywhere in the list: chips tapped before the chosen one may have left reports of
    // their own.
    EXPECT_NE(std::find(m_sportsTracking->hits.begin(), m_sportsTracking->hits.end(),
                        "sportFilter " + chosen + " " + starred.sportName + " acces_rapide"),
              m_sportsTracking->hits.end());
    const auto hits = collected();
    std::vector<std::string> pages;
    for (const auto& hit : hits) {
        if (hit["vendor"] != "atinternet") continue;
        const auto query = hit["query"].get<std::string>();
        std::smatch page;
        // Only a parameter named exactly "p" matches, at the start or after "&". From
        // "a=1&p=ajout_panier&b=2" the second group gives "ajout_panier", while "sp=1" gives
        // nothing.
        if (std::regex_search(query, page, std::regex("(^|&)p=([^&]*)"))) pages.push_back(page[2]);
    }
    // Exact counts, so a hit sent twice fails as well as one that is lost: two outcomes added, one
    // star, one visit to the favourites. A failure prints all the hits.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "ajout_panier"), 2) << hits.dump();
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "ajout_favoris"), 1) << hits.dump();
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "mes_favoris"), 1) << hits.dump();
    EXPECT_EQ(count(hits, "attribution"), 2) << "one attribution event per addition";
}

}  // namespace
}  // namespace quorva::test
