/*
 * Wires the cart screen's presenter to working repositories and use cases, with fakes at the
 * edges: the two offers, the boost grid, the settings, the server date and the tracking. The
 * default member initialisers create those fakes first, then the constructor body builds upwards
 * from repositories to use cases to the presenter. Calls travel down the same chain, and the
 * repositories meet in the caller's store. The members are public, so a test can alter a fake
 * before acting through the presenter, add or addBoosted, and read a repository afterwards.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartErrorUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTypeUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/NewBetIndicatorRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCase.h"
#include "app/Feature/Deruv/CartFeature/Data/CartRepository.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCase.h"
#include "app/Feature/Deruv/CartFeature/Presentation/CartPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/CartBetSlipRepository.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/MyQRCodesRepository.h"
#include "app/Feature/Deruv/MyBetsFeature/Data/ValidatedBetSlipRealmDataSource.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCase.h"
#include "platform/core/Clock.h"

#include "tests/Support/Fakes/FakeBoostedOddsOfferDB.h"
#include "tests/Support/Fakes/FakeNewBetIndicatorDataSource.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferTrackingUseCase.h"
#include "tests/Support/Fakes/RecordingCartTrackingRepository.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"
#include "tests/app/Feature/Deruv/CartFeature/FakeCartOfferDB.h"

#include <memory>

namespace quorva::test {

// The cart screen's collaborators over a store (the caller's RealmTestEnvironment): both carts
// with their offers from fakes, the codes sent to the given remote cart client, completions on
// `queue`.
struct CartScreenStack {
    // `disk`, when given, runs the cart's writes: a queue the test pumps stands for a slow disk.
    CartScreenStack(std::shared_ptr<ServiceCartRemoteDataSourceProtocol> serviceCart,
                    std::shared_ptr<platform::DispatchQueueProtocol> queue,
                    std::shared_ptr<platform::DispatchQueueProtocol> disk = nullptr) {
        // One helper serves the data sources of both carts, the codes and the validated slips,
        // since the bets they delete can share child rows such as a competition.
        auto deleteHelper = std::make_shared<DeleteRealmBetChildrenHelper>();
        // `offer` fills two constructor roles, so one fake answers both kinds of offer read.
        // `disk` is tested before it is moved, and without it the repository gets a null writer.
        // `queue` is copied here because the cart use case below still needs it.
        cartRepository = std::make_shared<CartRepository>(
            std::make_shared<CartDataSource>(deleteHelper), offer, offer,
            disk ? std::make_shared<platform::OrderedWriter>(std::move(disk)) : nullptr, queue);
        // The remote client is moved into its single user. The lambda hands out default privacy
        // choices on each call.
        codesRepository = std::make_shared<MyQRCodesRepository>(std::make_shared<MyQRCodesDataSource>(deleteHelper),
                                                                std::move(serviceCart), [] { return PrivacyOptins{}; });
        // Both carts, the slips and the codes compute winnings through this one object, so a
        // change to `grid` or `settings` reaches them together.
        auto gain = std::make_shared<CartGainUseCase>(grid, configuration);
        // The two null entries are the reminder use case and the tracking repository, so
        // `tracking` gets its hits through CartTrackingUseCase alone.
        auto slips = std::make_shared<CartBetSlipRepository>(
            CartBetSlipRepository::Dependencies{codesRepository, configuration, gain, nullptr, nullptr});
        // The cart reads a selection's competition and sport where the app does, in its one offer.
        cartUseCase = std::make_shared<CartUseCase>(CartUseCase::Dependencies{
            cartRepository,
            std::make_shared<BoostedOddsCartRepository>(std::make_shared<BoostedOddsCartRealmDataSource>(deleteHelper), offer),
            std::make_shared<CartTypeUseCase>(), gain,
            std::make_shared<CartErrorUseCase>(configuration, serverDate), slips, configuration,
            std::make_shared<CombiBoostIncentiveUseCase>(std::make_shared<FakeCombiBoostRepository>(), configuration), serverDate, std::move(queue)});
        // Filled field by field before it is moved into the detail use case below; the fields not
        // named here keep their defaults.
        MyQRCodesUseCase::Dependencies codes;
        codes.myQRCodesRepository = codesRepository;
        codes.cartGainUseCase = gain;
        codes.cartRepository = cartRepository;
        codes.configurationUseCase = configuration;
        codes.serverDateRepository = serverDate;
        // This repository reads `boostedOffer`, whereas the one built inside cartUseCase reads
        // `offer`. A test that changes a boosted combination for addBoosted must therefore change
        // `boostedOffer`.
        boostedOddsCartRepository = std::make_shared<BoostedOddsCartRepository>(
            std::make_shared<BoostedOddsCartRealmDataSource>(deleteHelper), boostedOffer);
        // The codes and the boosted-odds use case share this instance, so playing a code again
        // refills the very cart that the use case reads, cached copy included.
        codes.boostedOddsCartRepository = boostedOddsCartRepository;
        boostedOddsCartUseCase = std::make_shared<BoostedOddsCartUseCase>(BoostedOddsCartUseCase::Dependencies{
            boostedOddsCartRepository, gain, std::make_shared<CartErrorUseCase>(configuration, serverDate), slips,
            serverDate});
        // `codes` is moved from here on and must not be read again. The manual clock starts at
        // cartNow(), the same instant as `serverDate`, so the two agree until a test moves one of
        // them.
        codesDetailUseCase = std::make_shared<MyQRCodesDetailUseCase>(
            std::move(codes), MyQRCodesDetailUseCase::DetailDependencies{
                                  std::make_shared<ValidatedBetSlipRepository>(
                                      std::make_shared<ValidatedBetSlipRealmDataSource>(deleteHelper),
                                      &TombraSportsValidatedBetSlipDomainMapping::mapToData),
                                  std::make_shared<NewBetIndicatorRepository>(newBetIndicator), {},
                                  std::make_shared<platform::ManualClock>(cartNow())});
        // The same object under its base type, so what is done through one pointer is seen through
        // the other.
        codesUseCase = codesDetailUseCase;
        cartStore = std::make_shared<CartStoreUseCase>(cartRepository, cartUseCase);
        // Kept as a member, so a test can build another presenter over the same repositories and
        // fakes.
        cartDependencies = CartPresenter::Dependencies{cartUseCase, cartStore,
                                                       std::make_shared<CartTrackingUseCase>(tracking, offerTracking),
                                                       boostedOddsCartUseCase,
                                                       "Europe/Paris"};
        // Built last because it needs the finished dependencies, and passed without a move so that
        // `cartDependencies` stays filled.
        presenter = std::make_shared<CartPresenter>(cartDependencies);
    }

    // Puts the outcome in the cart, as a tap on it in a list does.
    bool add(std::int64_t marketId, std::int64_t pos = 1) {
        // The completion writes to this local by reference, so it has to run before toggleBet
        // returns. The answer is true only if it has run by then with a success; a refusal leaves
        // false.
        bool added = false;
        cartUseCase->toggleBet(marketId, pos, [&](auto result) { added = result.isSuccess(); });
        return added;
    }

    // Puts the combination in the boosted-odds cart, as a tap on it in the boosted-odds list does.
    bool addBoosted(std::int64_t marketBonusId) {
        // Same rule as in add. The use case toggles: a second call for the same combination takes
        // it out of the cart and still returns true.
        bool added = false;
        boostedOddsCartUseCase->toggleBet(marketBonusId, [&](auto result) { added = result.isSuccess(); });
        return added;
    }

    std::shared_ptr<FakeCartOfferDB> offer = std::make_shared<FakeCartOfferDB>();
    std::shared_ptr<FakeBoostedOddsOfferDB> boostedOffer = std::make_shared<FakeBoostedOddsOfferDB>();
    // Must stay declared before `configuration`, whose initialiser reads it; members are
    // initialised in order of declaration.
    InMemoryConfiguration settings;
    std::shared_ptr<ConfigurationUseCase> configuration = settings.configuration;
    std::shared_ptr<FakeCombiBoostGrid> grid = std::make_shared<FakeCombiBoostGrid>();
    // Starts at cartNow(), the instant from which dataBet and domainBet count their closing times.
    std::shared_ptr<FakeServerDateRepository> serverDate = std::make_shared<FakeServerDateRepository>(cartNow());
    std::shared_ptr<RecordingCartTrackingRepository> tracking = std::make_shared<RecordingCartTrackingRepository>();
    // The offer's tracking, which sends the removal hit of a deleted selection.
    std::shared_ptr<FakeOddsBettingOfferTrackingUseCase> offerTracking = std::make_shared<FakeOddsBettingOfferTrackingUseCase>();
    // The pointers without an initialiser are null until the constructor body assigns them, in
    // dependency order.
    std::shared_ptr<CartRepository> cartRepository;
    std::shared_ptr<MyQRCodesRepository> codesRepository;
    std::shared_ptr<CartUseCase> cartUseCase;
    std::shared_ptr<BoostedOddsCartRepository> boostedOddsCartRepository;
    std::shared_ptr<BoostedOddsCartUseCase> boostedOddsCartUseCase;
    std::shared_ptr<CartStoreUseCase> cartStore;
    std::shared_ptr<FakeNewBetIndicatorDataSource> newBetIndicator = std::make_shared<FakeNewBetIndicatorDataSource>();
    std::shared_ptr<MyQRCodesDetailUseCase> codesDetailUseCase;
    std::shared_ptr<MyQRCodesUseCase> codesUseCase;
    CartPresenter::Dependencies cartDependencies;
    std::shared_ptr<CartPresenter> presenter;
};

}  // namespace quorva::test
