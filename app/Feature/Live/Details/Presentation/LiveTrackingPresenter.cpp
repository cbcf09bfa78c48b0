#include "app/Feature/Live/Details/Presentation/LiveTrackingPresenter.h"

#include "app/Feature/StatsWidget/Presentation/WidgetTemplate.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/LocalizedStringLookup.h"

#include "platform/storage/Bundle.h"

#include <chrono>

namespace quorva {

LiveTrackingPresenter::LiveTrackingPresenter(std::int64_t eventId,
                                             std::shared_ptr<LiveTrackingUseCaseProtocol> liveTrackingUseCase,
                                             std::shared_ptr<AnalyticsDataSourceProtocol> analytics,
                                             std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_eventId(eventId),
      m_liveTrackingUseCase(std::move(liveTrackingUseCase)),
      m_analytics(std::move(analytics)),
      m_mainQueue(std::move(mainQueue)) {}

LiveTrackingPresenter::~LiveTrackingPresenter() { m_page->view = nullptr; }

std::optional<std::string> LiveTrackingPresenter::filled(const std::string& templateText, const LiveWidgetParams& params,
                                                         std::string* refused) {
    const auto fail = [refused](const char* what) -> std::optional<std::string> {
        if (refused) *refused = what;
        return std::nullopt;
    };
    if (params.statId.size() < 2 || params.statId.front() != 'm' || !WidgetTemplate::isStatId(params.statId.substr(1))) {
        return fail("stat id");
    }
    if (!WidgetTemplate::isLoaderUrl(params.baseUrl)) return fail("loader URL");
    const auto flag = [](const std::string& value) { return value == "true" ? "true" : "false"; };
    return WidgetTemplate::filled(templateText, {{"__BASE_URL__", params.baseUrl},
                                                 {"__STAT_ID__", params.statId},
                                                 {"__IS_LMT_DISPLAYED__", flag(params.isLmtDisplayed)},
                                                 {"__IS_SCOREBOARD_DISPLAYED__", flag(params.isScoreboardDisplayed)}});
}

std::optional<std::string> LiveTrackingPresenter::html(std::string* refused) const {
    if (!m_params) {
        if (refused) *refused = "no live-tracking values";
        return std::nullopt;
    }
    const auto text = platform::Bundle::main().stringForResource(std::string(kTemplateFolder) + "/preview", "html");
    if (!text) {
        if (refused) *refused = std::string("no template in ") + kTemplateFolder;
        return std::nullopt;
    }
    return filled(*text, *m_params, refused);
}

void LiveTrackingPresenter::onViewWillAppear(StatsWidgetViewState viewState, WidgetType, const WidgetTrackingInfo&) {
    if (viewState == StatsWidgetViewState::loading || viewState == StatsWidgetViewState::didShowSuccessfully ||
        viewState == StatsWidgetViewState::availabilityError) {
        return;
    }
    const auto bet = m_liveTrackingUseCase->getValidatedBet(m_eventId);
    if (!bet) return;
    const auto params = m_liveTrackingUseCase->liveWidgetParams(*bet);
    if (!params) return;
    // The values of the first load stay, even if the stored bet changes meanwhile.
    if (!m_params) m_params = params;
    startLoading();
    m_analytics->sendScreen(AnalyticsScreenDataModel(2, {"page_match"}, "suivi_live", std::nullopt, std::nullopt,
                                                     bet->sportName.value_or(""), bet->compName.value_or(""),
                                                     bet->eventName));
}

void LiveTrackingPresenter::startLoading() {
    auto* view = m_page->view;
    if (!view) return;
    view->removeErrorView();
    view->setViewState(StatsWidgetViewState::loading);
    view->showLoadingView();
    view->loadWidget();
}

void LiveTrackingPresenter::hideLoaderLater() {
    auto* view = m_page->view;
    if (!view || !view->isShowingLoadingView()) return;
    const auto delay = std::chrono::duration_cast<platform::Duration>(
        std::chrono::duration<double>(StatsWidgetPresenter::kLoaderHideDelaySeconds));
    m_mainQueue->asyncAfter(m_mainQueue->now() + delay, [page = std::weak_ptr<Page>(m_page)] {
        const auto alive = page.lock();
        if (alive && alive->view) alive->view->hideLoadingView();
    });
}

void LiveTrackingPresenter::showNetworkError() {
    hideLoaderLater();
    if (auto* view = m_page->view) {
        view->showNetworkError(LocalizedStringLookup::string("DetailsLive", "error.network.message", std::nullopt));
    }
}

void LiveTrackingPresenter::onNetworkUnavailable(WidgetType, const WidgetTrackingInfo&) { showNetworkError(); }

void LiveTrackingPresenter::onPageLoadFailed(WidgetType, const WidgetTrackingInfo&) {
    if (auto* view = m_page->view; view && view->viewState() != StatsWidgetViewState::loading) return;
    showNetworkError();
}

void LiveTrackingPresenter::onTemplateUnavailable(WidgetType, const std::string& reason) {
    DLOG_ERROR_MESSAGE(LogErrorDomain::matchDataStats, "Live tracking not shown: " + reason);
    hideLoaderLater();
    if (auto* view = m_page->view) {
        view->showUnavailable(LocalizedStringLookup::string("DetailsLive", "error.network.message", std::nullopt));
        view->setViewState(StatsWidgetViewState::availabilityError);
    }
}

void LiveTrackingPresenter::onRetry(const WidgetTrackingInfo&) { startLoading(); }

}  // namespace quorva
