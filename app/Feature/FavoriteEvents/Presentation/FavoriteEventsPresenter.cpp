/*
 * Loads the favourite events and their market types, and turns the screen's taps into changes of
 * favourites or market type, tracking hits and reloads. A load starts on the main queue, runs the
 * offer's statements on the worker queue and comes back to the main queue to touch the view. Each
 * kind of load has its own generation counter, so that an overtaken answer is not shown. The view
 * is a raw pointer, null while the screen is away, and is tested before each use.
 */
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsPresenter.h"

#include "app/Feature/OddsBettingOffer/Presentation/MarketTypeFilter/ChipFilterUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Utils/Resources/R.h"

#include <algorithm>

namespace quorva {

FavoriteEventsPresenter::FavoriteEventsPresenter(Dependencies dependencies) : m_deps(std::move(dependencies)) {}

// Made at the first call and kept. The constructor could not do it: weak_from_this() gives an
// empty pointer until a shared_ptr owns the presenter, and star switches would then go nowhere.
const std::shared_ptr<OfferListPresenter>& FavoriteEventsPresenter::listPresenter() {
    if (m_list) return m_list;
    // The favourites and the store are read on the main queue, as everywhere else.
    OfferListPresenter::Dependencies list{m_deps.favoriteEventsList, m_deps.cartUseCase, {}, m_deps.days, m_deps.mainQueue,
                                          m_deps.mainQueue, true};
    // Held weakly because the presenter owns the list: a strong pointer here would form a cycle
    // and neither would be freed.
    list.changeFavoriteEvent = [weak = weak_from_this()](const EventInformationsModel& event, bool isFavorite) {
        if (const auto self = weak.lock()) self->didChangeFavorite(event, isFavorite);
    };
    list.didTapOutcome = [tracking = m_deps.favoriteEventsTrackingUseCase](std::int64_t eventId, std::int64_t marketId,
                                                                           std::int64_t pos, bool isSelected) {
        tracking->trackOutcomeTap(eventId, marketId, pos, isSelected);
    };
    m_list = std::make_shared<OfferListPresenter>(std::move(list));
    return m_list;
}

void FavoriteEventsPresenter::loadFavoriteEvents(std::function<void(const std::vector<EventDomainModel>&)> loaded) {
    // With loads 4 and 5 both under way, the answer to 4 finds the counter at 5 and shows nothing,
    // whichever of them ends first.
    const auto generation = ++m_eventsGeneration;
    if (m_view) m_view->showLoader();
    // The captures are evaluated here, on the calling queue: favoriteOfferEventsRead() takes the
    // store's state now, and only the function it returns runs on the worker.
    m_deps.workerQueue->async([weak = weak_from_this(), read = m_deps.favoriteEventsUseCase->favoriteOfferEventsRead(),
                               map = m_deps.favoriteEventsList->mapping(), days = m_deps.days, main = m_deps.mainQueue,
                               generation, loaded = std::move(loaded)] {
        auto offer = read();
        auto events = map(std::move(offer.events));
        auto sections = OddsBettingOfferUIMapping::eventsSections(events, std::nullopt, true, *days);
        main->async([weak, events = std::move(events), sections = std::move(sections),
                     clearsMarketType = offer.clearsMarketType, generation, loaded] {
            const auto self = weak.lock();
            if (!self) return;
            if (generation == self->m_eventsGeneration) {
                // The worker's read writes nothing, so the clearing is done here. It stands inside
                // the generation test because an overtaken answer must not wipe a type chosen
                // since.
                if (clearsMarketType) self->m_deps.marketTypeSelection->setSelectedMarketTypeId(std::nullopt);
                self->showEvents(events, sections);
            }
            // Outside the generation test: an overtaken load still reports its events, so the page
            // hit of an appearance is not lost to a quick reload.
            if (loaded) loaded(events);
        });
    });
}

void FavoriteEventsPresenter::showEvents(const std::vector<EventDomainModel>& events,
                                         const std::vector<EventsSectionUIModel>& sections) {
    if (!m_view) return;
    if (events.empty()) {
        m_view->showEmptyView();
        return;
    }
    m_view->hideEmptyView();
    m_view->updateData(sections);
    // front() is valid because an empty list has returned above. Comparing with the first event is
    // enough: sports 1, 1, 1 show the chips, while 1, 1, 2 hide them.
    const auto sportId = events.front().competition.sport.sportId;
    m_view->setChipFilterVisible(std::all_of(events.begin(), events.end(), [sportId](const auto& event) {
        return event.competition.sport.sportId == sportId;
    }));
}

void FavoriteEventsPresenter::loadFilters() {
    const auto generation = ++m_filtersGeneration;
    m_deps.workerQueue->async([weak = weak_from_this(), read = m_deps.favoriteEventsUseCase->marketTypesForFavoriteEventsRead(),
                               main = m_deps.mainQueue, generation] {
        // read() stands in the capture list, so it runs on the worker while this block is being
        // made. Moved into the body, its statements would run on the main queue.
        main->async([weak, marketTypes = read(), generation] {
            const auto self = weak.lock();
            if (!self || generation != self->m_filtersGeneration || !self->m_view) return;
            // Read now: the events' answer, just before, may have cleared it.
            const auto selected = self->m_deps.marketTypeSelection->selectedMarketTypeId();
            self->m_view->updateFilters(ChipFilterUIMapping::filters(marketTypes),
                                        ChipFilterUIMapping::map(marketTypes, selected), selected);
        });
    });
}

// The events go first, as their answer may clear the market type that the filters' answer then
// marks as selected.
void FavoriteEventsPresenter::reload() {
    loadFavoriteEvents();
    loadFilters();
}

void FavoriteEventsPresenter::viewWillAppear() {
    // The page hit carries the number of events read, so it waits for the load; an empty screen is
    // tracked with 0. reload() passes no callback and therefore sends no page hit.
    loadFavoriteEvents([weak = weak_from_this()](const std::vector<EventDomainModel>& events) {
        if (const auto self = weak.lock()) {
            self->m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackFavoriteEventsPage(
                static_cast<std::int64_t>(events.size()));
        }
    });
    loadFilters();
}

void FavoriteEventsPresenter::selectMarketType(std::optional<std::int64_t> marketTypeId) {
    // Stored before the reload, since the reads take the chosen type at the moment they are
    // prepared.
    m_deps.marketTypeSelection->setSelectedMarketTypeId(marketTypeId);
    reload();
}

void FavoriteEventsPresenter::didTouchChipFilter(const ChipFilterUIModel& chip) {
    // The tap is judged against the choice in force before it, so this comes ahead of
    // selectMarketType().
    const auto tap = ChipFilterUIMapping::tap(chip, m_deps.marketTypeSelection->selectedMarketTypeId());
    if (tap.opensFilter) {
        if (m_view) m_view->showMarketTypeFilter();
    } else {
        selectMarketType(tap.marketTypeId);
    }
    if (tap.isTracked) m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackMarketFilter(chip.label, false);
}

void FavoriteEventsPresenter::didTouchFilterView() {
    m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackMarketTypeFilterOpening(
        MarketTypeFilterTrackingPage::favorites);
    if (m_view) m_view->showMarketTypeFilter();
}

void FavoriteEventsPresenter::didSelectMarketTypeFilter(const BaseMarketTypeFilterUIModel& filter) {
    // A filter of another kind than MarketTypeFilterUIModel gives nullptr here; it is tracked
    // without a title and clears the chosen type.
    const auto* type = std::get_if<MarketTypeFilterUIModel>(&filter);
    m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackMarketFilter(
        type ? std::optional<std::string>(type->title) : std::nullopt, true);
    selectMarketType(type ? std::optional<std::int64_t>(type->id) : std::nullopt);
}

void FavoriteEventsPresenter::didChangeFavorite(const EventInformationsModel& event, bool isFavorite) {
    m_deps.favoriteEventsTogglerUseCase->toggleFavoriteEvent({event.eventId, event.sportId, event.eventValidityDate},
                                                             isFavorite);
    m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackRemoveFromFavoritesPage(event, false);
    // The rows come from the stored favourites, so the change shows only after a new read.
    reload();
}

void FavoriteEventsPresenter::didTapDeleteAll() {
    auto& tracking = m_deps.favoriteEventsTrackingUseCase->trackingRepository();
    tracking.trackDeleteAllClick();
    tracking.trackDeleteAllConfirmationPage();
    if (!m_view) return;
    const auto validate = R::string::common::validate();
    const auto cancel = R::string::common::cancel();
    // Nothing is deleted until the first button is pressed. Both actions hold the presenter
    // weakly, as the alert may still be open when it is gone.
    m_view->showErrorAlert(
        R::string::favoriteEvents::deleteTitle(), R::string::favoriteEvents::deleteDescription(), validate,
        [weak = weak_from_this(), validate] {
            const auto self = weak.lock();
            if (!self) return;
            self->m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackDeleteAllConfirmationClick(validate);
            // The removal hits name the events, so they go before the deletion.
            self->m_deps.favoriteEventsTrackingUseCase->trackDeleteAllFavorites();
            self->m_deps.favoriteEventsTogglerUseCase->removeAllFavoriteEvents();
            self->reload();
        },
        cancel,
        [weak = weak_from_this(), cancel] {
            if (const auto self = weak.lock()) {
                self->m_deps.favoriteEventsTrackingUseCase->trackingRepository().trackDeleteAllConfirmationClick(cancel);
            }
        });
}

void FavoriteEventsPresenter::didTapMoreMarkets(std::int64_t eventId) {
    const auto coordinator = m_coordinator.lock();
    if (coordinator && coordinator->goToMatch(eventId)) return;
    // Reached when there is no coordinator or goToMatch() answers false. The new read drops events
    // that have left the offer meanwhile.
    reload();
}

void FavoriteEventsPresenter::didTapGoToAddFavorite() {
    if (const auto coordinator = m_coordinator.lock()) coordinator->closeFavoriteEvents();
}

}  // namespace quorva
