#pragma once

#include "app/Feature/PromosPages/Domain/PromosPagesTrackingUseCaseProtocol.h"
#include "app/Feature/PromosPages/Domain/PromosPagesUseCaseProtocol.h"
#include "app/Feature/Promos/Presentation/PromoPageUIModel.h"
#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/Arjel/Presentation/ArjelFooterPresenter.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/GoToMatchCoordinatorProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCaseProtocol.h"
#include "app/Feature/SportsOffer/Domain/SportsTrackingUseCaseProtocol.h"
#include "app/Feature/SportsOffer/Presentation/SportsCoordinatorProtocol.h"
#include "app/Feature/SportsOffer/SportDetails/Domain/SportDetailsUseCaseProtocol.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsType.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include "platform/concurrency/CancellationToken.h"
#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Url.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quorva {

// Drives a sport details page: its events (through the offer list it hands to the screen), the
// market-type chips and list, the regulator notice, the favourites counter, the page's
// tracking and its ways out. The screen passes its page mode and market type with each call.
class SportDetailsPresenter : public std::enable_shared_from_this<SportDetailsPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<SportDetailsUseCaseProtocol> sportDetailsUseCase;
        std::shared_ptr<SportsTopFootUseCaseProtocol> sportsTopFootUseCase;
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<SportsTrackingUseCaseProtocol> trackingUseCase;
        std::shared_ptr<ArjelUseCaseProtocol> arjelUseCase;
        std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository;
        std::shared_ptr<FavoriteEventsTogglerUseCaseProtocol> favoriteEventsTogglerUseCase;
        std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase;
        std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> favoriteEventsTrackingUseCase;
        std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource;
        std::shared_ptr<const OfferListDays> days;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        std::shared_ptr<platform::DispatchQueueProtocol> workerQueue;
        // The competition pages' promotion banner; none shows no banner.
        std::shared_ptr<PromosPagesUseCaseProtocol> promosPagesUseCase = nullptr;
        std::shared_ptr<PromosPagesTrackingUseCaseProtocol> promosPagesTrackingUseCase = nullptr;
    };

    explicit SportDetailsPresenter(Dependencies dependencies);

    const std::shared_ptr<SportDetailsUseCaseProtocol>& sportDetailsUseCase() const { return m_deps.sportDetailsUseCase; }
    const std::shared_ptr<SportsTopFootUseCaseProtocol>& sportsTopFootUseCase() const { return m_deps.sportsTopFootUseCase; }
    const std::shared_ptr<platform::DispatchQueueProtocol>& mainQueue() const { return m_deps.mainQueue; }
    // Held weakly; one object is both in the app.
    void setCoordinator(std::weak_ptr<SportsCoordinatorProtocol> coordinator,
                        std::weak_ptr<GoToMatchCoordinatorProtocol> matchCoordinator);
    // The page's offer list: its events, outcome taps and star switches.
    const std::shared_ptr<OfferListPresenter>& listPresenter();

    void attachView(SportDetailsViewProtocol* view);
    void detachView();

    // Events, filters, regulator notice, page tracking.
    void loadPage(const SportDetailsType& detailsType, std::optional<std::int64_t> marketTypeId);
    // The market types are read on the worker queue; the screen gets them, with the chips for
    // `marketTypeId`, on the main queue.
    void loadFilters(const SportDetailsType& detailsType, std::optional<std::int64_t> marketTypeId);
    void didTouchChipFilter(const ChipFilterUIModel& chip, const SportDetailsType& detailsType,
                            std::optional<std::int64_t> marketTypeId);
    void didSelectMarketTypeFilter(const BaseMarketTypeFilterUIModel& filter, const SportDetailsType& detailsType);
    void didTouchFilterView(const SportDetailsType& detailsType);
    void didTapMoreMarkets(std::int64_t eventId, const SportDetailsType& detailsType,
                           std::optional<std::int64_t> marketTypeId);
    void didChangeFavorite(bool isFavorite, const EventInformationsModel& event, const SportDetailsType& detailsType);
    // `openUrl` opens the player-help page outside the app.
    void didTapArjel(const std::function<void(const platform::Url&)>& openUrl);
    void didTapFavoriteEvents(const SportDetailsType& detailsType);
    // A competition page's promotion banner: its click tracked (when titled), its link opened.
    void didTapPromoPage(const PromoPageUIModel& promoPage, const CompetUIModel& compet);

private:
    // The events and the filters, without notice or page tracking.
    void reloadEventsAndFilters(const SportDetailsType& detailsType, std::optional<std::int64_t> marketTypeId);
    // Tells the view unless it shows these already.
    void showFilters(const std::vector<MarketTypeDomainModel>& marketTypes, std::optional<std::int64_t> marketTypeId);
    // The competition's promotion page, its impression tracked; none on a sport page.
    std::optional<PromoPageUIModel> promoPage(const SportDetailsType& detailsType);
    void trackMarketFilter(const std::optional<std::string>& marketType, const SportDetailsType& detailsType,
                           bool isPopIn);

    Dependencies m_deps;
    std::shared_ptr<OfferListPresenter> m_list;
    ArjelFooterPresenter m_arjelFooter;
    SportDetailsViewProtocol* m_view = nullptr;
    std::weak_ptr<SportsCoordinatorProtocol> m_coordinator;
    std::weak_ptr<GoToMatchCoordinatorProtocol> m_matchCoordinator;
    std::unique_ptr<NotificationTokenProtocol> m_favoriteEventsCountObservable;
    // The mode of the last load: the list's star switches are tracked for it.
    std::optional<SportDetailsType> m_detailsType;
    // The market type of the rows listed, once a list was asked for.
    std::optional<std::optional<std::int64_t>> m_listedMarketType;
    std::uint64_t m_filtersGeneration = 0;
    // The running market-type read's: called off by a newer read or when the page goes.
    std::shared_ptr<platform::CancellationToken> m_filtersToken;
    // The market types read last, and what the view was last told.
    std::optional<std::vector<MarketTypeDomainModel>> m_marketTypes;
    std::optional<std::pair<std::vector<MarketTypeDomainModel>, std::optional<std::int64_t>>> m_shownFilters;
};

}  // namespace quorva
