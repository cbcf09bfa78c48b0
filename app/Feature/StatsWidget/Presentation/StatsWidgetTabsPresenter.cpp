/*
 * Supplies the tabs with the event's labelled widgets, and passes the event's names to whichever
 * view is attached.
 */
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsPresenter.h"

namespace quorva {

StatsWidgetTabsPresenter::StatsWidgetTabsPresenter(std::shared_ptr<StatsWidgetUseCaseProtocol> statsWidgetUseCase,
                                                   EventHeaderReader readEventHeader)
    : m_statsWidgetUseCase(std::move(statsWidgetUseCase)), m_readEventHeader(std::move(readEventHeader)) {}

std::vector<WidgetParams> StatsWidgetTabsPresenter::widgets(std::int64_t eventId,
                                                            const std::optional<std::string>& tombraSportType) const {
    auto widgets = m_statsWidgetUseCase->availableWidgets(eventId);
    // Overwrites whatever the use case had set: with no grid type given, the label is cleared.
    for (auto& widget : widgets) widget.trackingInfo.tombraSportType = tombraSportType;
    return widgets;
}

void StatsWidgetTabsPresenter::loadEventHeader(std::int64_t eventId) {
    // Calling an empty std::function would throw, so a missing reader counts as an event not
    // found, which leaves the header untouched.
    const auto header = m_readEventHeader ? m_readEventHeader(eventId) : std::nullopt;
    if (!header || !m_view) return;
    m_view->setNavigationHeader(header->event, header->competition, header->flag);
}

}  // namespace quorva
