#pragma once

#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/BoostedOdds/Domain/BoostedOddsTrackingUseCase.h"
#include "app/Feature/Deruv/CartFeature/Domain/BoostedOddsCartUseCaseProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/Home/Domain/HomeTrackingUseCaseProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Domain/AdvertsUseCaseProtocol.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"
#include "app/Feature/Home/Domain/HomeUseCaseProtocol.h"
#include "app/Feature/Home/Presentation/HomeCoordinatorProtocol.h"
#include "app/Feature/Home/Presentation/HomeViewProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Utils/Navigation/DematObserving.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Url.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/reactive/Cancellable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quorva {

// Drives the home screen: loads the home events and the adverts, turns each tap into a cart,
// favourite or navigation step with its tracking, keeps the regulator notice and the favourites
// badge current while the screen is shown, and asks for the consent pop-in when needed.
class HomePresenter : public DematObserving, public std::enable_shared_from_this<HomePresenter> {
public:
    struct Dependencies {
        std::shared_ptr<HomeUseCaseProtocol> homeUseCase;
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<ArjelUseCaseProtocol> arjelUseCase;
        std::shared_ptr<AdvertsUseCaseProtocol> advertsUseCase;
        std::shared_ptr<PrivacyUseCaseProtocol> privacyUseCase;
        std::shared_ptr<HomeTrackingUseCaseProtocol> trackingUseCase;
        std::shared_ptr<BoostedOddsTrackingUseCaseProtocol> boostedOddsTrackingUseCase;
        std::shared_ptr<FavoriteEventsTogglerUseCaseProtocol> favoriteEventsTogglerUseCase;
        std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase;
        // The "ajout_favoris" / "retrait_favoris" hits on the home page.
        std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> favoriteEventsTrackingUseCase;
        std::shared_ptr<BoostedOddsCartUseCaseProtocol> boostedOddsCartUseCase;
        std::shared_ptr<platform::NotificationBroadcaster> broadcaster;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        // Opens a page in the system browser.
        std::function<void(const platform::Url&)> openUrl;
        // Where the offer is read for the list; the main queue when none.
        std::shared_ptr<platform::DispatchQueueProtocol> workerQueue;
    };

    static constexpr auto kConsentCheckDelay = std::chrono::milliseconds(300);

    explicit HomePresenter(Dependencies dependencies);
    ~HomePresenter() override;

    void setCoordinator(std::weak_ptr<HomeCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }
    std::shared_ptr<HomeCoordinatorProtocol> coordinator() const { return m_coordinator.lock(); }
    // The system browser, which the screen's side provides.
    void setOpenUrl(std::function<void(const platform::Url&)> openUrl) { m_dependencies.openUrl = std::move(openUrl); }
    bool hasView() const { return m_view != nullptr; }

    void startObserving(HomeViewProtocol* view);
    void stopObserving();
    void viewWillAppear(bool isDarkMode);

    // Reads the offer on the worker queue; the rows reach the view on the main queue, those of
    // the latest load only.
    void loadEvents();
    void loadAdverts();
    void toggleOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                       bool reloadsAdverts, bool isFromAdvert,
                       const std::optional<AdvertTrackingSelfPromotionModel>& selfPromotion);
    void openGameAddictionHelp();
    void didTapAdvertAction(const AdvertActionUIModel& action, const AdvertTrackingSelfPromotionModel& selfPromotion);
    void checkPrivacyConsent();
    void didTapFavoriteEvents();
    void toggleFavorite(const EventInformationsModel& event, bool isAdded);
    void didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd, const AdvertTrackingSelfPromotionModel& selfPromotion,
                          bool isSelected);

    // DematObserving: the bet-slip area closing may have changed the cart.
    void dematWillClose() override;
    void dematDidClose() override {}

private:
    void reloadAfterFailure();

    Dependencies m_dependencies;
    HomeViewProtocol* m_view = nullptr;
    std::weak_ptr<HomeCoordinatorProtocol> m_coordinator;
    platform::Cancellable m_arjelObservable;
    std::unique_ptr<NotificationTokenProtocol> m_favoriteEventsCountObservable;
    std::uint64_t m_eventsGeneration = 0;
    bool m_isLoadingEvents = false;
};

}  // namespace quorva
