/*
 * Wires the match page into the service locator: the offer and its tabs, the tracking, the
 * favorite market types, the forum and the market grouping. Presenters resolve use cases, which
 * resolve repositories and then data sources, so a request for one presenter builds the chain
 * beneath it. Everything is transient except the favorite market type repository, the one object
 * here that separate chains share. Lookups take place inside the factories, which leaves the order
 * of registration free, but services that are only required here must be registered before the
 * first resolution.
 */
#include "app/DependencyInjection/MatchDependenciesModule.h"

#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteMarketTypeRepository.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteMarketTypeUseCase.h"
#include "app/Feature/Match/ForumFeature/Domain/ForumProfileUseCase.h"
#include "app/Feature/Match/ForumFeature/Domain/ForumTabUseCase.h"
#include "app/Feature/Match/ForumFeature/Domain/ForumWebViewUseCase.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumProfilePresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumTabPresenter.h"
#include "app/Feature/Match/ForumFeature/Presentation/ForumWebViewPresenter.h"
#include "app/Feature/Match/OfferFeature/Data/MatchTrackingRepository.h"
#include "app/Feature/StatsWidget/Data/StatsWidgetDataSource.h"
#include "app/Feature/StatsWidget/Domain/StatsWidgetUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/BatchIdentifierRepository.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchTrackingUseCase.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCase.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingDataSource.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingRepository.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Domain/MarketGroupingUseCase.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenter.h"
#include "app/Feature/PromosPages/Domain/PromosPagesUseCaseProtocol.h"
#include "app/Utils/Navigation/WebView/ZNTWebViewUseCaseProtocol.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"

namespace quorva {

void MatchDependenciesModule::registerDependencies() {
    ServiceLocator::registerTransient<MatchUseCaseProtocol>([] {
        return std::make_shared<MatchUseCase>(ServiceLocator::require<OddsBettingOfferRepositoryProtocol>(),
                                              ServiceLocator::require<CartRepositoryProtocol>(),
                                              ServiceLocator::require<FavoriteEventsUseCaseProtocol>());
    });
    // Two of the dependencies are functions made here, which spare the presenter any knowledge of
    // the cart's result type and of the promo page's domain model. The struct is filled by
    // position, so these functions must stay in their slots.
    ServiceLocator::registerTransient<MatchPresenter>([] {
        // The cart and promo page use cases are resolved in the captures, once per presenter, not
        // on each tap or lookup. The functions own them and keep them alive with the presenter.
        return std::make_shared<MatchPresenter>(MatchPresenter::Dependencies{
            ServiceLocator::require<MatchUseCaseProtocol>(),
            [cart = ServiceLocator::require<CartUseCaseProtocol>()](std::int64_t marketId, std::int64_t pos,
                                                            MatchPresenter::ToggleCompletion completion) {
                // The completion is moved into the callback so that it survives until the cart
                // answers, which may be after this function has returned. The cart's result is
                // then reduced to a single flag: a failed toggle reaches the presenter as false,
                // without its reason.
                cart->toggleBet(marketId, pos, [completion = std::move(completion)](const auto& result) {
                    // The caller may pass an empty completion when it doesn't need the outcome.
                    // Calling an empty std::function would throw, so it is tested first; the bet
                    // is toggled either way.
                    if (completion) completion(result.isSuccess());
                });
            },
            ServiceLocator::require<MatchTrackingUseCaseProtocol>(), ServiceLocator::require<ArjelUseCaseProtocol>(),
            ServiceLocator::require<FavoriteMarketTypeUseCaseProtocol>(),
            ServiceLocator::require<MarketGroupingUseCaseProtocol>(),
            [pages = ServiceLocator::require<PromosPagesUseCaseProtocol>()](
                std::int64_t eventId) -> std::optional<PromoPageUIModel> {
                // The lookup is synchronous and runs on each call, so the presenter gets the page
                // as it stands at that moment. For an event without a page the result is nullopt,
                // not an empty model; otherwise the domain page is converted to its UI model here.
                const auto page = pages->getMatchPromoPage(eventId);
                if (!page) return std::nullopt;
                return PromoPageUIModel::make(*page);
            },
            ServiceLocator::require<PromosPagesTrackingUseCaseProtocol>()});
    });
    ServiceLocator::registerTransient<MatchTrackingUseCaseProtocol>([] {
        // The favorites come from the shared repository registered below, so tracking consults the
        // same object that the favorites use case works on. The other repositories and the offer
        // tracking are whatever their own registrations supply.
        return std::make_shared<MatchTrackingUseCase>(ServiceLocator::require<MatchTrackingRepositoryProtocol>(),
                                                      ServiceLocator::require<OddsBettingOfferTrackingUseCaseProtocol>(),
                                                      ServiceLocator::require<ArjelTrackingRepositoryProtocol>(),
                                                      ServiceLocator::require<FavoriteMarketTypeRepositoryProtocol>(),
                                                      ServiceLocator::require<CartRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<MatchTrackingRepositoryProtocol>(
        [] { return std::make_shared<MatchTrackingRepository>(ServiceLocator::require<AnalyticsDataSourceProtocol>()); });
    // The databases handle is dereferenced when a data source is built, so it must be set by then.
    // The environment is captured by reference and has to outlive the registration.
    ServiceLocator::registerTransient<StatsWidgetDataSourceProtocol>(
        [&env = m_environment] { return std::make_shared<StatsWidgetDataSource>(*env.databases); });
    // The tabs presenter gets a match use case of its own, separate from the ones built for the
    // match presenter and the forum tab. The three can't share anything through fields of that use
    // case.
    ServiceLocator::registerTransient<MatchTabsPresenterProtocol>([] {
        return std::make_shared<MatchTabsPresenter>(ServiceLocator::require<MatchUseCaseProtocol>(),
                                                    ServiceLocator::require<FavoriteEventsTogglerUseCaseProtocol>(),
                                                    ServiceLocator::require<FavoriteEventsTrackingUseCaseProtocol>(),
                                                    ServiceLocator::require<StatsWidgetUseCaseProtocol>(),
                                                    ServiceLocator::require<ConfigurationUseCaseProtocol>());
    });
    ServiceLocator::registerTransient<FavoriteMarketTypeUseCaseProtocol>([] {
        return std::make_shared<FavoriteMarketTypeUseCase>(ServiceLocator::require<FavoriteMarketTypeRepositoryProtocol>());
    });
    // A singleton because two chains meet here: FavoriteMarketTypeUseCase and MatchTrackingUseCase
    // each resolve it. If it were transient they would hold different repositories, and a change
    // kept in one would not show in the other. Its data source is resolved once, while the
    // repository is being built.
    ServiceLocator::registerSingleton<FavoriteMarketTypeRepositoryProtocol>([] {
        return std::make_shared<FavoriteMarketTypeRepository>(
            ServiceLocator::require<FavoriteMarketTypeRealmDataSourceProtocol>());
    });
    ServiceLocator::registerTransient<FavoriteMarketTypeRealmDataSourceProtocol>(
        [] { return std::make_shared<FavoriteMarketTypeRealmDataSource>(); });
    ServiceLocator::registerTransient<ForumTabPresenter>([] {
        // The tab's address is read from the configuration while the presenter is built and passed
        // in as a value. A configuration that changes later reaches only presenters built after
        // the change.
        return std::make_shared<ForumTabPresenter>(
            ServiceLocator::require<ForumTabUseCaseProtocol>(), ServiceLocator::require<MatchTrackingUseCaseProtocol>(),
            ServiceLocator::require<WebViewTrackingUseCaseProtocol>(), ServiceLocator::require<ForumWebViewUseCaseProtocol>(),
            ServiceLocator::require<ConfigurationUseCaseProtocol>()->forumMatchTabUrl());
    });
    // This use case draws on the match, the configuration and the stored slips. The address of the
    // tab is not among its arguments, since the presenter receives that directly.
    ServiceLocator::registerTransient<ForumTabUseCaseProtocol>([] {
        return std::make_shared<ForumTabUseCase>(ServiceLocator::require<MatchUseCaseProtocol>(),
                                                 ServiceLocator::require<ConfigurationUseCaseProtocol>(),
                                                 ServiceLocator::require<ValidatedBetSlipRepositoryProtocol>());
    });
    // Takes the web view use case in addition to the tracking and forum ones that
    // ForumTabPresenter also takes, in a different order. Arguments can't be copied from one
    // factory to the other unchanged.
    ServiceLocator::registerTransient<ForumWebViewPresenter>([] {
        return std::make_shared<ForumWebViewPresenter>(ServiceLocator::require<ZNTWebViewUseCaseProtocol>(),
                                                       ServiceLocator::require<WebViewTrackingUseCaseProtocol>(),
                                                       ServiceLocator::require<ForumWebViewUseCaseProtocol>());
    });
    // Both forum presenters above resolve this, and each gets its own instance. The identifier
    // repository beneath it is new each time as well, so anything lasting has to come from the
    // batch service.
    ServiceLocator::registerTransient<ForumWebViewUseCaseProtocol>([] {
        return std::make_shared<ForumWebViewUseCase>(ServiceLocator::require<BatchIdentifierRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<BatchIdentifierRepositoryProtocol>(
        [] { return std::make_shared<BatchIdentifierRepository>(ServiceLocator::require<BatchServiceProtocol>()); });
    // The forum profile stands apart from the tab: its chain is just a presenter over a use case
    // over the configuration, and it needs no match.
    ServiceLocator::registerTransient<ForumProfilePresenter>(
        [] { return std::make_shared<ForumProfilePresenter>(ServiceLocator::require<ForumProfileUseCaseProtocol>()); });
    ServiceLocator::registerTransient<ForumProfileUseCaseProtocol>(
        [] { return std::make_shared<ForumProfileUseCase>(ServiceLocator::require<ConfigurationUseCaseProtocol>()); });
    // Start of the grouping chain: use case, repository, data source, databases. No link is a
    // singleton, so each match presenter gets a whole new chain, and a grouping survives from one
    // to the next only if it is stored in the databases.
    ServiceLocator::registerTransient<MarketGroupingUseCaseProtocol>([] {
        return std::make_shared<MarketGroupingUseCase>(ServiceLocator::require<MarketGroupingRepositoryProtocol>());
    });
    ServiceLocator::registerTransient<MarketGroupingRepositoryProtocol>([] {
        return std::make_shared<MarketGroupingRepository>(ServiceLocator::require<MarketGroupingDataSourceProtocol>());
    });
    // Only the environment is captured here, not the module, and the databases are reached through
    // it on each resolution.
    ServiceLocator::registerTransient<MarketGroupingDataSourceProtocol>([&env = m_environment] {
        return std::make_shared<MarketGroupingDataSource>(*env.databases);
    });
}

}  // namespace quorva
