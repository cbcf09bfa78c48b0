#include "app/Feature/StatsWidget/Presentation/StatsWidgetPresenter.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"

#include <chrono>

namespace quorva {

StatsWidgetPresenter::StatsWidgetPresenter(std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase,
                                           std::shared_ptr<StatsWidgetTrackingRepositoryProtocol> trackingRepository,
                                           std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                           std::function<bool()> isReachable)
    : m_configurationUseCase(std::move(configurationUseCase)),
      m_trackingRepository(std::move(trackingRepository)),
      m_mainQueue(std::move(mainQueue)),
      m_isReachable(std::move(isReachable)) {}

StatsWidgetPresenter::~StatsWidgetPresenter() { m_page->view = nullptr; }

std::string StatsWidgetPresenter::unavailableMessage(WidgetType type) {
    return LocalizedStringLookup::string("StatsWidget", attributes(type).unavailableMessageKey, std::nullopt);
}

void StatsWidgetPresenter::onViewWillAppear(StatsWidgetViewState viewState, WidgetType widgetType,
                                            const WidgetTrackingInfo& trackingInfo) {
    if (viewState != StatsWidgetViewState::notLoadedYet && viewState != StatsWidgetViewState::networkError) return;
    m_trackingRepository->trackStatsPage(trackingInfo);
    if (m_configurationUseCase->isStatsEnabled()) {
        startLoading();
        return;
    }
    if (auto* view = m_page->view) {
        view->showUnavailable(unavailableMessage(widgetType));
        view->setViewState(StatsWidgetViewState::availabilityError);
    }
    m_trackingRepository->trackUnavailable(trackingInfo);
}

void StatsWidgetPresenter::startLoading() {
    auto* view = m_page->view;
    if (!view) return;
    view->removeErrorView();
    view->setViewState(StatsWidgetViewState::loading);
    view->showLoadingView();
    view->loadWidget();
}

void StatsWidgetPresenter::hideLoaderLater() {
    auto* view = m_page->view;
    if (!view || !view->isShowingLoadingView()) return;
    const auto delay = std::chrono::duration_cast<platform::Duration>(
        std::chrono::duration<double>(kLoaderHideDelaySeconds));
    m_mainQueue->asyncAfter(m_mainQueue->now() + delay, [page = std::weak_ptr<Page>(m_page)] {
        const auto alive = page.lock();
        if (alive && alive->view) alive->view->hideLoadingView();
    });
}

void StatsWidgetPresenter::onNetworkUnavailable(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) {
    hideLoaderLater();
    if (auto* view = m_page->view) view->showNetworkError(unavailableMessage(widgetType));
    m_trackingRepository->trackNetworkError(trackingInfo);
}

void StatsWidgetPresenter::onPageLoadFailed(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) {
    // A late failure after the widget showed changes nothing the player sees.
    if (auto* view = m_page->view; view && view->viewState() != StatsWidgetViewState::loading) return;
    onNetworkUnavailable(widgetType, trackingInfo);
}

void StatsWidgetPresenter::onTemplateUnavailable(WidgetType widgetType, const std::string& reason) {
    DLOG_ERROR_MESSAGE(LogErrorDomain::matchDataStats, "Statistics page not shown: " + reason);
    hideLoaderLater();
    if (auto* view = m_page->view) {
        view->showUnavailable(unavailableMessage(widgetType));
        view->setViewState(StatsWidgetViewState::availabilityError);
    }
}

void StatsWidgetPresenter::onWidgetDisplayed() { hideLoaderLater(); }

void StatsWidgetPresenter::onRetry(const WidgetTrackingInfo& trackingInfo) {
    startLoading();
    m_trackingRepository->trackRetry(trackingInfo);
}

}  // namespace quorva
