/*
 * Wires a working cart for offer list tests: Realm sources over a temporary store, repositories
 * over those, and one use case on top. The remote cart, server date, combi boost data and tracking
 * are fakes, so no network is needed. A test taps through the use case, runs the environment's
 * queue, then reads the outcome back with betCount(). Both work on the same repository, so the
 * count shows what the use case stored.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCase.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"
#include "tests/Support/Fakes/FakeServiceCartRemoteDataSource.h"
#include "tests/Support/Fakes/RecordingCartTrackingRepository.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <memory>

namespace quorva::test {

// The real cart use case over a store in a temporary folder and the given offer reads, as the
// offer lists' outcome buttons reach it.
struct OfferCartStack {
    // The default member initialisers have run before this body, so the environment, settings,
    // grid and fakes declared below can be used here in any order.
    OfferCartStack(std::shared_ptr<OfferDBDataSource> offer, std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> boosted,
                   platform::Date now = cartNow())
        : serverDate(std::make_shared<FakeServerDateRepository>(now)) {
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        // Passes a copy of boosted, because the pointer is needed once more for the cart
        // repository, which then takes it by move. Swapping the two statements would hand over
        // null here.
        auto boostedCart = std::make_shared<BoostedOddsCartRepository>(
            std::make_shared<BoostedOddsCartRealmDataSource>(deleteHelper), boosted);
        repository = std::make_shared<CartRepository>(std::make_shared<CartDataSource>(deleteHelper), std::move(offer),
                                                      std::move(boosted));
        auto codes = std::make_shared<MyQRCodesRepository>(std::make_shared<MyQRCodesDataSource>(deleteHelper),
                                                           serviceCart, [] { return PrivacyOptins{}; });
        auto gain = std::make_shared<CartGainUseCase>(grid, settings.configuration);
        // Shares gain with the use case below, so slips and cart work out gains through one
        // object.
        auto slips = std::make_shared<CartBetSlipRepository>(
            CartBetSlipRepository::Dependencies{std::move(codes), settings.configuration, gain, nullptr, tracking});
        useCase = std::make_shared<CartUseCase>(CartUseCase::Dependencies{
            repository, boostedCart, std::make_shared<CartTypeUseCase>(), gain,
            std::make_shared<CartErrorUseCase>(settings.configuration, serverDate), std::move(slips),
            settings.configuration, std::make_shared<CombiBoostIncentiveUseCase>(std::make_shared<FakeCombiBoostRepository>(), settings.configuration),
            serverDate, environment.queue});
    }

    // Reads the stored cart afresh on each call; a missing cart counts as zero bets, so a test can
    // ask before the first tap.
    std::size_t betCount() {
        const auto cart = repository->getCart();
        return cart ? cart->betList.size() : 0;
    }

    // Declared first so that it is built before, and destroyed after, the members that work on its
    // store and queue.
    RealmTestEnvironment environment;
    InMemoryConfiguration settings;
    std::shared_ptr<FakeCombiBoostGrid> grid = std::make_shared<FakeCombiBoostGrid>();
    std::shared_ptr<FakeServerDateRepository> serverDate;
    std::shared_ptr<FakeServiceCartRemoteDataSource> serviceCart = std::make_shared<FakeServiceCartRemoteDataSource>();
    std::shared_ptr<RecordingCartTrackingRepository> tracking = std::make_shared<RecordingCartTrackingRepository>();
    std::shared_ptr<CartRepository> repository;
    std::shared_ptr<CartUseCase> useCase;
};

}  // namespace quorva::test
