/*
 * Decides what a statistics page shows when it appears, fails or is retried, and reports most of
 * these steps to analytics. The loader and the error views come from the base presenter, while
 * this class adds the configuration check and the message for the widget type.
 */
#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenter.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"

namespace quorva {

StatsWidgetPresenter::StatsWidgetPresenter(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                                           std::shared_ptr<StatsWidgetTrackingRepositoryProtocol> trackingRepository,
                                           std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                           std::function<bool()> isReachable)
    : WidgetPagePresenter(std::move(mainQueue)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_trackingRepository(std::move(trackingRepository)),
      m_isReachable(std::move(isReachable)) {}

std::string StatsWidgetPresenter::unavailableMessage(WidgetType type) {
    return LocalizedStringLookup::string("StatsWidget", attributes(type).unavailableMessageKey, std::nullopt);
}

void StatsWidgetPresenter::onViewWillAppear(StatsWidgetViewState viewState, WidgetType widgetType,
                                            const WidgetTrackingInfo& trackingInfo) {
    // Only a page that has not loaded yet or last ended in a network error goes on; in other
    // states, coming back to it neither reloads nor counts another page view.
    if (viewState != StatsWidgetViewState::notLoadedYet && viewState != StatsWidgetViewState::networkError) return;
    // Sent before the configuration check, so a page with statistics switched off is tracked
    // twice: as a page view, then as unavailable.
    m_trackingRepository->trackStatsPage(trackingInfo);
    if (m_configurationUseCase->isStatsEnabled()) {
        startLoading();
        return;
    }
    showUnavailable(unavailableMessage(widgetType));
    m_trackingRepository->trackUnavailable(trackingInfo);
}

void StatsWidgetPresenter::onNetworkUnavailable(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) {
    // The network error shows the same text for the widget type as the unavailable view.
    showNetworkError(unavailableMessage(widgetType));
    m_trackingRepository->trackNetworkError(trackingInfo);
}

void StatsWidgetPresenter::onTemplateUnavailable(WidgetType widgetType, const std::string& reason) {
    DLOG_ERROR_MESSAGE(LogErrorDomain::matchDataStats, "Statistics page not shown: " + reason);
    // The loader may already be running by now, so it is ended as well.
    hideLoaderLater();
    showUnavailable(unavailableMessage(widgetType));
}

void StatsWidgetPresenter::onRetry(const WidgetTrackingInfo& trackingInfo) {
    startLoading();
    m_trackingRepository->trackRetry(trackingInfo);
}

}  // namespace quorva
