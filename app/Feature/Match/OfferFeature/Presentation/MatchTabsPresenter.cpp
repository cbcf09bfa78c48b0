#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsPresenter.h"

namespace quorva {

void MatchTabsPresenter::viewDidLoad(std::int64_t eventId, std::optional<std::int64_t> marketId,
                                     std::optional<std::int64_t> tabIndex) {
    loadEventHeader(eventId);
    const auto widgets = m_statsWidgetUseCase ? m_statsWidgetUseCase->availableWidgets(eventId) : std::vector<WidgetParams>{};
    const bool hasForumTab = m_configurationUseCase && m_configurationUseCase->isForumMatchTabEnabled();
    // Even without statistics or forum the markets tab is built; the tab row hides itself.
    const auto tabCount = 1 + (hasForumTab ? 1 : 0) + static_cast<std::int64_t>(widgets.size());
    const int index = tabIndex && *tabIndex >= 0 && *tabIndex < tabCount ? static_cast<int>(*tabIndex) : 0;
    if (m_view) m_view->setupTabs(eventId, marketId, widgets, hasForumTab, index);
}

void MatchTabsPresenter::loadEventHeader(std::int64_t eventId) {
    const auto event = m_matchUseCase->getEventWithoutMarket(eventId);
    if (!event || !m_view) return;
    m_view->setNavigationHeader({event->eventId, event->match, event->competition.comp, event->competition.compFlag});
    m_view->setFavoriteState(event->isFavorite);
    m_view->setEventInformationsModel({event->eventId, event->match, event->finTs, event->competition.sport.sportId,
                                       event->competition.sport.sport, event->competition.comp});
}

void MatchTabsPresenter::updateFavorite(bool isFavorite, const EventInformationsModel& event) {
    m_favoriteEventsTrackingUseCase->trackingRepository().trackFavoriteEvent(event, FavoriteEventsTrackingPage::match,
                                                                             isFavorite);
    m_favoriteEventsTogglerUseCase->toggleFavoriteEvent({event.eventId, event.sportId, event.eventValidityDate},
                                                        isFavorite);
    // The star shows what is stored.
    loadEventHeader(event.eventId);
}

}  // namespace quorva
