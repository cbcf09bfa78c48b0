/*
 * Assembles a home screen that tests drive by hand: the presenter, its use case, the cart and the
 * coordinator are the production ones, and what surrounds them is faked or recorded. Calls on the
 * presenter leave work on two manual queues, worker for the offer reads and main for what reaches
 * the view, so queued work waits until a test turns them, for instance through settle.
 * FakeOfferHomeStack fills the base with a small fixed offer, and the builders at the end supply
 * input for the adverts fake.
 */
#pragma once

#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/Home/Domain/HomeUseCase.h"
#include "app/Feature/Home/Presentation/HomeCoordinator.h"
#include "app/Feature/Home/Presentation/HomePresenter.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "tests/Support/Fakes/FakeAdvertsUseCase.h"
#include "tests/Support/Fakes/FakeAppCoordinatorTabBar.h"
#include "tests/Support/Fakes/FakeBoostedOddsCartUseCase.h"
#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/Support/Fakes/FakePrivacyUseCase.h"
#include "tests/Support/Fakes/RecordingAppCoordinator.h"
#include "tests/Support/Fakes/RecordingBoostedOddsTracking.h"
#include "tests/Support/Fakes/RecordingFavoriteEventsTracking.h"
#include "tests/Support/Fakes/RecordingHomeTrackingUseCase.h"
#include "tests/app/Feature/Deruv/CartFeature/FakeCartOfferDB.h"
#include "tests/app/Feature/Home/HomeTestSupport.h"
#include "tests/app/Feature/OddsBettingOffer/OfferCartStack.h"

#include <memory>
#include <string>
#include <vector>

namespace quorva::test {

// The tracking a home stack reports to; by default recorders writing into `tracking->hits`.
struct HomeStackTracking {
    // A null pointer selects the stack's own recorder, and the two are chosen independently, so a
    // test can replace one and still record the other.
    std::shared_ptr<HomeTrackingUseCaseProtocol> home;
    std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> favorites;
};

// The home presenter over the real home use case, cart and coordinator on the given offer reads,
// with fakes for the adverts, the favourites, the consent and the hits.
struct HomeScreenStack {
    // The default member initialisers below run before this body, in declaration order, so the
    // queues, the fakes and the cart exist by the time the coordinator and the presenter are built
    // here.
    HomeScreenStack(std::shared_ptr<OddsBettingOfferDataSourceProtocol> offer, std::shared_ptr<OfferDBDataSource> cartOffer,
                    std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> boostedOffer, HomeStackTracking reports = {})
        : cart(std::move(cartOffer), std::move(boostedOffer)) {
        // The home tab gets index 0, which is why the tests look at stacks[0].
        tabBar->setTabs({AppScreen{AppScreen::Kind::homeTab}});
        coordinator = std::make_shared<HomeCoordinator>(HomeCoordinator::Dependencies{
            tabBar, appCoordinator,
            [offer](std::int64_t eventId) {
                // A failed read and a successful read that finds no event both count as absent.
                const auto event = offer->getEvent(eventId);
                return event.isSuccess() && event.value().has_value();
            },
            main});
        // The use case reads the same cart that the presenter changes, so a selection shows in the
        // next list read. The url callback captures this, which ties the presenter to this
        // object's address: the stack must not be copied or moved once built.
        presenter = std::make_shared<HomePresenter>(HomePresenter::Dependencies{
            std::make_shared<HomeUseCase>(HomeUseCase::kNbOfEventsMax, std::make_shared<OddsBettingOfferRepository>(offer),
                                          cart.repository, favorites),
            cart.useCase, arjel, adverts, privacy, reports.home ? reports.home : tracking, boostedTracking, favorites,
            favorites, reports.favorites ? reports.favorites : favoritesTracking, boostedCart, broadcaster, main,
            [this](const platform::Url& url) { openedUrls.push_back(url.absoluteString()); }, worker});
        presenter->setCoordinator(coordinator);
    }

    // Runs the list's reads until the rows reach the view.
    void settle() {
        // Both queues are turned on each pass, since a worker task may post to main and a main
        // task may start another read; the loop ends with the first pass in which neither ran
        // anything.
        while (worker->runUntilIdle() + main->runUntilIdle() > 0) {
        }
    }

    std::shared_ptr<platform::ManualQueue> main = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::ManualQueue> worker = std::make_shared<platform::ManualQueue>();
    std::shared_ptr<platform::NotificationBroadcaster> broadcaster = std::make_shared<platform::NotificationBroadcaster>();
    OfferCartStack cart;
    // Needs the cart's settings, the main queue and the broadcaster, so it must stay declared
    // after them.
    std::shared_ptr<ArjelUseCase> arjel = ArjelUseCase::make(cart.settings.configuration, main, *broadcaster);
    std::shared_ptr<FakeAdvertsUseCase> adverts = std::make_shared<FakeAdvertsUseCase>();
    std::shared_ptr<FakePrivacyUseCase> privacy = std::make_shared<FakePrivacyUseCase>();
    std::shared_ptr<RecordingHomeTrackingUseCase> tracking = std::make_shared<RecordingHomeTrackingUseCase>();
    // Shares the home recorder's list, so that one vector keeps the order of home and favourite
    // hits; tracking must therefore be declared first.
    std::shared_ptr<RecordingFavoriteEventsTracking> favoritesTracking =
        std::make_shared<RecordingFavoriteEventsTracking>(tracking->hits);
    std::shared_ptr<RecordingBoostedOddsTracking> boostedTracking = std::make_shared<RecordingBoostedOddsTracking>();
    std::shared_ptr<FakeFavoriteEventsUseCase> favorites = std::make_shared<FakeFavoriteEventsUseCase>();
    std::shared_ptr<FakeBoostedOddsCartUseCase> boostedCart = std::make_shared<FakeBoostedOddsCartUseCase>();
    std::shared_ptr<FakeAppCoordinatorTabBar> tabBar = std::make_shared<FakeAppCoordinatorTabBar>();
    std::shared_ptr<RecordingAppCoordinator> appCoordinator = std::make_shared<RecordingAppCoordinator>();
    std::shared_ptr<HomeCoordinator> coordinator;
    std::shared_ptr<HomePresenter> presenter;
    std::vector<std::string> openedUrls;
};

// The same on an offer in memory: the home table holds event 1 (market 11, its outcome 3
// suspended) and event 2 (four markets from 21, the fourth behind the show-more row); the
// offer completes with event 3 (market 31).
struct FakeOfferHomeStack : HomeScreenStack {
    // One cart fake serves as both the offer and the boosted-odds source of the cart. The pointers
    // are copied into the base, not moved, since the members and the body still need them.
    explicit FakeOfferHomeStack(std::shared_ptr<FakeOddsBettingOfferDataSource> offer = std::make_shared<FakeOddsBettingOfferDataSource>(),
                                std::shared_ptr<FakeCartOfferDB> cartOffer = std::make_shared<FakeCartOfferDB>(),
                                HomeStackTracking reports = {})
        : HomeScreenStack(offer, cartOffer, cartOffer, std::move(reports)), offer(offer), cartOffer(cartOffer) {
        for (std::int64_t pos = 1; pos <= 3; ++pos) {
            // Positions 1 to 3 get 2.5, 3.5 and 4.5, the same values homeDataEvent gives its
            // outcomes. Event 2 gets no selections in the cart fake.
            cartOffer->addSelection(1, 11, pos, 1.5 + pos, pos == 3 ? 1 : 2);
            cartOffer->addSelection(3, 31, pos, 2.5);
        }
        offer->homeEvents = platform::ok(std::vector{homeDataEvent(1, 11), homeDataEvent(2, 21, 4)});
        offer->events = platform::ok(std::vector{homeDataEvent(3, 31)});
    }

    // The home table's reads so far: one per events load.
    std::size_t eventLoads() const { return offer->homeQueries.size(); }

    // Kept under their concrete types, so that a test can change the data between loads and count
    // the reads.
    std::shared_ptr<FakeOddsBettingOfferDataSource> offer;
    std::shared_ptr<FakeCartOfferDB> cartOffer;
};

// Domain adverts of each kind, as the adverts use case gives them.
inline AdvertDomainModel outcomeAdvert(std::string id, std::int64_t eventId, std::int64_t marketId, std::int64_t pos) {
    OutcomeDomainModel outcome{2.5, "o", pos, true, OutcomeWinner::other, false, std::nullopt};
    return {std::move(id), "Le choc", std::nullopt, {}, {}, AdvertOffer{OutcomeAdvertDomainModel{outcome, eventId, marketId}}};
}
// Target and address may each be missing, which gives an action with nothing to open.
inline AdvertDomainModel actionAdvert(std::string id, std::optional<AdvertTargetType> target,
                                      std::optional<std::string> url) {
    AdvertActionDomainModel action{std::string("J'en profite"), target,
                                   url ? std::optional(platform::Url(*url)) : std::nullopt};
    return {std::move(id), "Offre de bienvenue", std::nullopt, {}, {}, AdvertOffer{action}};
}
inline AdvertDomainModel boostedAdvert(std::string id, std::int64_t marketBonusId) {
    BoostedOddsOfferDomainModel boosted;
    boosted.marketBonusId = marketBonusId;
    boosted.coteBefore = 1.8;
    boosted.coteAfter = 2.4;
    return {std::move(id), "Cote boostée", std::nullopt, {}, {}, AdvertOffer{boosted}};
}

}  // namespace quorva::test
