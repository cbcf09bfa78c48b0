#pragma once

#include "app/Feature/Arjel/Domain/ArjelTrackingRepositoryProtocol.h"
#include "app/Feature/Arjel/Domain/ArjelUseCase.h"
#include "app/Feature/Arjel/Presentation/ArjelFooterPresenter.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTogglerUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsTrackingUseCaseProtocol.h"
#include "app/Feature/FavoriteEvents/Domain/FavoriteEventsUseCaseProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferListPresenter.h"
#include "app/Feature/OpenBets/Domain/OpenBetsFilterRules.h"
#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCaseProtocol.h"
#include "app/Feature/OpenBets/Domain/OpenBetsUseCaseProtocol.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsCoordinatorProtocol.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsDateShortcuts.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsViewProtocol.h"
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCaseProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/core/Clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

// Drives the open-bets tab. Each load rebuilds the filter from the offer (keeping the player's
// checks), shows the sport chips and the competitions counter, reads the events through the
// tab's offer list and, once they are shown, the day chips; the screen keeps the filter and
// passes it back with every call.
class OpenBetsPresenter : public std::enable_shared_from_this<OpenBetsPresenter> {
public:
    using Filters = std::optional<SportsCompetitionsFilters>;
    using DateChip = std::optional<DateShortcutUIModel>;

    struct Dependencies {
        std::shared_ptr<OpenBetsUseCaseProtocol> openBetsUseCase;
        std::shared_ptr<CartUseCaseProtocol> cartUseCase;
        std::shared_ptr<OpenBetsTrackingUseCaseProtocol> trackingUseCase;
        std::shared_ptr<ArjelUseCaseProtocol> arjelUseCase;
        std::shared_ptr<ArjelTrackingRepositoryProtocol> arjelTrackingRepository;
        std::shared_ptr<FavoriteEventsTogglerUseCaseProtocol> favoriteEventsTogglerUseCase;
        std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase;
        std::shared_ptr<FavoriteEventsTrackingUseCaseProtocol> favoriteEventsTrackingUseCase;
        // The server-corrected time.
        std::function<platform::Date()> serverNow;
        std::shared_ptr<SportsAndFavCompetsUseCaseProtocol> sportsAndFavCompetsUseCase;
        std::shared_ptr<const OfferListDays> days;
        std::shared_ptr<const OpenBetsDateShortcuts> dateShortcuts;
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        std::shared_ptr<platform::DispatchQueueProtocol> workerQueue;
    };

    explicit OpenBetsPresenter(Dependencies dependencies);

    // Held weakly.
    void setCoordinator(std::weak_ptr<OpenBetsCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }
    // The tab's offer list: its events, outcome taps and star switches.
    const std::shared_ptr<OfferListPresenter>& listPresenter();

    void attachView(OpenBetsViewProtocol* view);
    void stopObserving();
    bool hasView() const { return m_view != nullptr; }
    void trackPage();

    // On each appearance, on a filter's return and when the bet-slip area closes.
    void refresh(const Filters& filters, bool shouldTrack, const DateChip& previousSelectedDate);
    void loadEvents(const Filters& filters, const DateChip& previousSelectedDate, bool shouldTrackSports);
    // `sportId` -1 for the all-sports chip.
    void didSelectSportFilter(std::int64_t sportId, const Filters& filters);

    // A tap on an enabled day chip: `sections`, the days the list shows.
    void didSelectDateShortcut(const DateShortcutUIModel& dateShortcut, std::size_t index,
                               const std::vector<DateShortcutUIModel>& dates,
                               const std::vector<DateSectionHeaderUIModel>& sections);
    // The list scrolled to a row of `section`: its day's chip becomes the selected one.
    void selectDateShortcut(const DateSectionHeaderUIModel& section, const std::vector<DateShortcutUIModel>& dates);

    void openGameAddictionHelp(const ArjelFooterPresenter::OpenUrl& openUrl);
    void openMatch(std::int64_t eventId, const Filters& filters, const DateChip& previousSelectedDate);
    void goToFavoriteEvents();
    void goToFilters(const Filters& filters);

private:
    void updateSportFilters(const SportsCompetitionsFilters& filters, bool shouldTrack);
    void didShowSections(const std::vector<DateSectionHeaderUIModel>& days);

    Dependencies m_deps;
    std::shared_ptr<OfferListPresenter> m_list;
    ArjelFooterPresenter m_arjelFooter;
    OpenBetsViewProtocol* m_view = nullptr;
    std::weak_ptr<OpenBetsCoordinatorProtocol> m_coordinator;
    std::unique_ptr<NotificationTokenProtocol> m_favoriteEventsCountObservable;
    // What the running load was asked with: its rows come back later.
    SportsCompetitionsFilters m_loadedFilters;
    DateChip m_loadedDate;
    // The events the list was last asked for.
    std::optional<OpenBetsEventQuery> m_loadedQuery;
    // The offer's last day when the running load started.
    std::optional<platform::Date> m_lastOfferDate;
};

}  // namespace quorva
