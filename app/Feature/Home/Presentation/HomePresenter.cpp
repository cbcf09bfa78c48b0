/*
 * Feeds the home screen and acts on its taps. A load reads and maps the offer on the worker queue,
 * then hands the rows to the view on the main queue, where a generation number drops superseded
 * results. Taps go to tracking and then to the cart, the favourites or the coordinator, and a
 * failed cart change reloads both events and adverts. Callbacks hold their target weakly, and view
 * updates are skipped outside the span between startObserving and stopObserving, so startObserving
 * has to come before viewWillAppear.
 */
#include "app/Feature/Home/Presentation/HomePresenter.h"

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPresentationMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"
#include "app/Feature/OddsBettingOffer/Presentation/OfferVisibleDataHelper.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"

namespace quorva {

// Makes one list section per event, in the order of fullData, so a section index means the same
// event in both lists.
std::vector<HomeListSection> homeVisibleSections(const std::vector<OfferEventSection>& fullData,
                                                 const std::vector<std::int64_t>& expandedEventIds) {
    std::vector<HomeListSection> sections;
    sections.reserve(fullData.size());
    for (const auto& section : fullData) sections.push_back(OfferVisibleDataHelper::listSection(section, expandedEventIds));
    return sections;
}

HomePresenter::HomePresenter(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

HomePresenter::~HomePresenter() {
    if (m_dependencies.broadcaster) m_dependencies.broadcaster->unregisterObserver<DematObserving>(this);
}

// MARK: - Observation

void HomePresenter::startObserving(HomeViewProtocol* view) {
    m_view = view;
    if (m_dependencies.broadcaster) {
        // shared_from_this() throws unless a shared_ptr already owns the presenter, so the
        // presenter has to be created through one.
        m_dependencies.broadcaster->registerObserver<DematObserving>(std::static_pointer_cast<DematObserving>(shared_from_this()));
    }
    // The presenter owns this subscription, so a strong capture of itself could keep both alive in
    // a cycle.
    m_arjelObservable = m_dependencies.arjelUseCase->rawArjelStatePublisher().sink([weak = weak_from_this()](int raw) {
        const auto self = weak.lock();
        if (self && self->m_view) self->m_view->updateArjelFooter(displayedArjelState(raw));
    });
    m_favoriteEventsCountObservable = m_dependencies.favoriteEventsUseCase->observeFavoriteEventsCount(
        [weak = weak_from_this()](std::int64_t count) {
            const auto self = weak.lock();
            if (self && self->m_view) self->m_view->setFavoriteEventsCount(count);
        });
}

void HomePresenter::stopObserving() {
    // Cleared first: a load or callback that finishes later sees no view and changes nothing on
    // screen.
    m_view = nullptr;
    if (m_dependencies.broadcaster) m_dependencies.broadcaster->unregisterObserver<DematObserving>(this);
    m_arjelObservable.cancel();
    // The controller can stop observing several times in a row, on disappearing, on removal and on
    // destruction, so the token may already be gone.
    if (m_favoriteEventsCountObservable) m_favoriteEventsCountObservable->invalidate();
    m_favoriteEventsCountObservable.reset();
}

void HomePresenter::viewWillAppear(bool isDarkMode) {
    if (m_view) m_view->updateArjelFooter(displayedArjelState(m_dependencies.arjelUseCase->rawArjelState()));
    m_dependencies.trackingUseCase->trackScreen(isDarkMode);
    loadEvents();
    loadAdverts();
    checkPrivacyConsent();
}

void HomePresenter::dematWillClose() {
    loadEvents();
    loadAdverts();
}

// MARK: - Lists

void HomePresenter::loadEvents() {
    // Numbers the load. If load 4 is still reading when load 5 starts, the rows of 4 arrive with a
    // number that no longer matches and are dropped, whichever finishes first.
    const auto generation = ++m_eventsGeneration;
    m_isLoadingEvents = true;
    const auto& worker = m_dependencies.workerQueue ? m_dependencies.workerQueue : m_dependencies.mainQueue;
    // homeEventsRead() is called here, on the caller's thread, and only the function it returns
    // runs on the worker. The worker's closure passes the weak pointer along without locking it,
    // so the worker doesn't touch presenter members.
    worker->async([weak = weak_from_this(), read = m_dependencies.homeUseCase->homeEventsRead(),
                   main = m_dependencies.mainQueue, generation] {
        std::vector<OfferEventSection> sections;
        for (const auto& event : read()) {
            // A list, not the match screen: the first market's title row is left out.
            if (auto section = OddsBettingOfferUIMapping::eventSection(event, std::nullopt, false)) {
                sections.push_back(std::move(*section));
            }
        }
        main->async([weak, sections = std::move(sections), generation]() mutable {
            const auto self = weak.lock();
            if (!self || generation != self->m_eventsGeneration) return;
            // Cleared before the view check, so a load that ends after stopObserving doesn't leave
            // the flag set.
            self->m_isLoadingEvents = false;
            if (!self->m_view) return;
            auto* view = self->m_view;
            // The full data goes in first because the rows are built from it. The expanded ids are
            // read now rather than when the load began, so an event opened meanwhile stays open.
            view->setFullData(std::move(sections));
            view->reloadTableView(view->data(), homeVisibleSections(view->fullData(), view->expandedEventIds()), false);
        });
    });
}

void HomePresenter::loadAdverts() {
    // The configuration logs the flag as it reads it.
    std::vector<AdvertUIModel> adverts;
    // With adverts switched off the list stays empty and is still delivered, which returns the
    // view to its short header.
    if (m_dependencies.arjelUseCase->configurationUseCase().isAdvertsEnabled()) {
        for (const auto& advert : m_dependencies.advertsUseCase->getAdverts()) {
            if (auto model = AdvertsPresentationMapping::map(advert)) adverts.push_back(std::move(*model));
        }
    }
    m_dependencies.mainQueue->async([weak = weak_from_this(), adverts = std::move(adverts)] {
        const auto self = weak.lock();
        if (self && self->m_view) self->m_view->showAdverts(adverts);
    });
}

void HomePresenter::reloadAfterFailure() {
    loadEvents();
    loadAdverts();
}

// MARK: - Taps

void HomePresenter::toggleOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                                  bool reloadsAdverts, bool isFromAdvert,
                                  const std::optional<AdvertTrackingSelfPromotionModel>& selfPromotion) {
    // Tracked at the tap, whatever the cart answers later.
    m_dependencies.trackingUseCase->trackOutcome(eventId, marketId, pos, isSelected, isFromAdvert, selfPromotion);
    m_dependencies.cartUseCase->toggleBet(marketId, pos, [weak = weak_from_this(), reloadsAdverts](const auto& result) {
        const auto self = weak.lock();
        if (!self) return;
        // The screen shows the cart as it really is again.
        if (result.isFailure()) {
            self->reloadAfterFailure();
            return;
        }
        // A list read before the tap would show the outcome unselected again.
        if (self->m_isLoadingEvents) self->loadEvents();
        if (reloadsAdverts) self->loadAdverts();
    });
}

void HomePresenter::didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd,
                                     const AdvertTrackingSelfPromotionModel& selfPromotion, bool isSelected) {
    if (isSelected) {
        m_dependencies.trackingUseCase->trackSelfPromotion(selfPromotion);
        m_dependencies.boostedOddsTrackingUseCase->trackAddToCart(boostedOdd.trackingData, BoostedOddsTrackingPage::home);
    } else {
        m_dependencies.boostedOddsTrackingUseCase->trackRemoveFromCart(boostedOdd.trackingData,
                                                                       BoostedOddsTrackingPage::home);
    }
    m_dependencies.boostedOddsCartUseCase->toggleBet(boostedOdd.marketBonusId, [weak = weak_from_this()](const auto& result) {
        const auto self = weak.lock();
        if (self && result.isFailure()) self->reloadAfterFailure();
    });
}

void HomePresenter::didTapAdvertAction(const AdvertActionUIModel& action,
                                       const AdvertTrackingSelfPromotionModel& selfPromotion) {
    m_dependencies.trackingUseCase->trackSelfPromotion(selfPromotion);
    if (!action.targetType || !action.url) return;
    switch (*action.targetType) {
        case AdvertTargetType::webView:
            if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(HomeDestination::AdvertWebView{*action.url});
            break;
        case AdvertTargetType::browser:
            // Skipped once the screen has stopped observing, and when no browser function was set,
            // since calling an empty std::function throws.
            if (m_view && m_dependencies.openUrl) m_dependencies.openUrl(*action.url);
            break;
        case AdvertTargetType::deeplink:
            if (const auto coordinator = m_coordinator.lock()) {
                // The tab returns to its root before the app coordinator follows the link, so the
                // link isn't opened over a screen pushed in this tab.
                coordinator->popToRoot();
                if (const auto app = coordinator->appCoordinator()) app->handleDeepLink(*action.url);
            }
            break;
    }
}

void HomePresenter::openGameAddictionHelp() {
    m_dependencies.trackingUseCase->trackArjelTap();
    const auto url = m_dependencies.arjelUseCase->configurationUseCase().legalGameAddictionUrl();
    if (m_view && m_dependencies.openUrl) m_dependencies.openUrl(url);
}

// Takes one of two paths: without valid consent it asks for the pop-in and stops, so the
// notification check waits for a later call; with consent it schedules that check after
// kConsentCheckDelay.
void HomePresenter::checkPrivacyConsent() {
    const auto coordinator = m_coordinator.lock();
    if (!m_dependencies.privacyUseCase->hasValidConsent()) {
        if (coordinator) coordinator->navigate(HomeDestination::PrivacyPopin{});
        return;
    }
    if (!coordinator || !coordinator->appCoordinator()) return;
    const auto queue = m_dependencies.mainQueue;
    // Holds the coordinator, not the presenter, so the check still runs if the presenter goes
    // within the 300 ms, and is skipped if the coordinator does.
    queue->asyncAfter(queue->now() + kConsentCheckDelay, [weak = m_coordinator] {
        const auto coordinator = weak.lock();
        if (!coordinator) return;
        if (const auto app = coordinator->appCoordinator()) app->checkNotificationAuthorization(false);
    });
}

void HomePresenter::didTapFavoriteEvents() {
    m_dependencies.trackingUseCase->trackFavoriteEventsClick();
    if (const auto coordinator = m_coordinator.lock()) coordinator->navigate(HomeDestination::FavoriteEvents{});
}

void HomePresenter::toggleFavorite(const EventInformationsModel& event, bool isAdded) {
    m_dependencies.favoriteEventsTrackingUseCase->trackingRepository().trackFavoriteEvent(
        event, FavoriteEventsTrackingPage::home, isAdded);
    m_dependencies.favoriteEventsTogglerUseCase->toggleFavoriteEvent({event.eventId, event.sportId, event.eventValidityDate},
                                                                     isAdded);
}

}  // namespace quorva
