#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/GoToMatchCoordinatorProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"
#include "app/Feature/SplashScreen/Domain/FavoriteMarketTypeSelectionProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// Drives the favourite-events screen: the favourites still on offer in day sections, the
// market-type chips and list (the choice lives in the favourites repository), removals one by
// one or all at once, and the page's tracking.
class FavoriteEventsPresenter : public std::enable_shared_from_this<FavoriteEventsPresenter> {
public:
    struct Dependencies {
        std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase;
        // The market type chosen on this screen, kept for the process.
        std::shared_ptr<FavoriteMarketTypeSelectionProtocol> marketTypeSelection;
        // The favourites' rows (makeFavoriteEventsOfferList).
        std::shared_ptr<const OfferListUseCase> favoriteEventsList;
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<FavoriteEventsTogglerUseCaseProtocol> favoriteEventsTogglerUseCase;
        std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> favoriteEventsTrackingUseCase;
        std::shared_ptr<const OfferListDays> days;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        // The offer's statements run here; the store is read on the main queue.
        std::shared_ptr<platform::DispatchQueueProtocol> workerQueue;
    };

    explicit FavoriteEventsPresenter(Dependencies dependencies);

    const std::shared_ptr<platform::DispatchQueueProtocol>& mainQueue() const { return m_deps.mainQueue; }
    void setCoordinator(std::weak_ptr<GoToMatchCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }
    // The screen's offer list: outcome taps and star switches.
    const std::shared_ptr<OfferListPresenter>& listPresenter();
    void setView(FavoriteEventsViewProtocol* view) { m_view = view; }

    // The loader, then the empty view or the rows and whether the chips show; `loaded` gets the
    // events read. The offer is read on the worker queue; a read overtaken by a newer one shows
    // nothing.
    void loadFavoriteEvents(std::function<void(const std::vector<EventDomainModel>&)> loaded = {});
    // The market-type chips and list, read on the worker queue, for the choice kept then.
    void loadFilters();
    void didTouchChipFilter(const ChipFilterUIModel& chip);
    void didChangeFavorite(const EventInformationsModel& event, bool isFavorite);
    void didTapDeleteAll();
    void didTouchFilterView();
    void didSelectMarketTypeFilter(const BaseMarketTypeFilterUIModel& filter);
    void didTapMoreMarkets(std::int64_t eventId);
    void didTapGoToAddFavorite();
    // Each appearance, and the bet-slip area closing over the screen: load and track the page.
    void viewWillAppear();
    void dematDidClose() { viewWillAppear(); }

private:
    void reload();
    void selectMarketType(std::optional<std::int64_t> marketTypeId);

    void showEvents(const std::vector<EventDomainModel>& events, const std::vector<EventsSectionUIModel>& sections);

    Dependencies m_deps;
    std::uint64_t m_eventsGeneration = 0;
    std::uint64_t m_filtersGeneration = 0;
    std::shared_ptr<OfferListPresenter> m_list;
    FavoriteEventsViewProtocol* m_view = nullptr;
    std::weak_ptr<GoToMatchCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
