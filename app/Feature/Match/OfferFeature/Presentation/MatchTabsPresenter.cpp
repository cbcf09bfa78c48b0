/*
 * Prepares the match screen when it loads and keeps its favourite star in step with the store. The
 * header is filled first, then the available widgets and the forum setting decide whether the tab
 * row is needed, and the coordinator builds the pages. A favourite change goes through the same
 * header load.
 */
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenter.h"

namespace quorva {

void MatchTabsPresenter::viewDidLoad(std::int64_t eventId, std::optional<std::int64_t> marketId,
                                     std::optional<std::int64_t> tabIndex) {
    loadEventHeader(eventId);
    // Without a statistics use case the event counts as having no widgets.
    const auto widgets = m_statsWidgetUseCase ? m_statsWidgetUseCase->availableWidgets(eventId) : std::vector<WidgetParams>{};
    const bool hasForumTab = m_configurationUseCase && m_configurationUseCase->isForumMatchTabEnabled();
    // The row is hidden when the markets page would be the only tab; one widget or the forum is
    // enough to keep it.
    if (widgets.empty() && !hasForumTab && m_view) m_view->hideTabRow();
    // Even then the markets page is built, alone under the hidden row.
    if (m_innerCoordinator) m_innerCoordinator->setupTabs(eventId, marketId, widgets, tabIndex);
}

void MatchTabsPresenter::loadEventHeader(std::int64_t eventId) {
    const auto event = m_matchUseCase->getEventWithoutMarket(eventId);
    // An event that can no longer be found leaves the header as it was.
    if (!event || !m_view) return;
    m_view->setNavigationHeader({event->eventId, event->match, event->competition.comp, event->competition.compFlag});
    m_view->setFavoriteState(event->isFavorite);
    m_view->setEventInformationsModel({event->eventId, event->match, event->finTs, event->competition.sport.sportId,
                                       event->competition.sport.sport, event->competition.comp});
}

void MatchTabsPresenter::updateFavorite(bool isFavorite, const EventInformationsModel& event) {
    // Tracked with the wanted state before it is stored, whatever the store then does with it.
    m_favoriteEventsTrackingUseCase->trackingRepository().trackFavoriteEvent(event, FavoriteEventsTrackingPage::match,
                                                                             isFavorite);
    m_favoriteEventsTogglerUseCase->toggleFavoriteEvent({event.eventId, event.sportId, event.eventValidityDate},
                                                        isFavorite);
    // The star shows what is stored.
    loadEventHeader(event.eventId);
}

}  // namespace quorva
