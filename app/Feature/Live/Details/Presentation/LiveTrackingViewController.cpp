#include "app/Feature/Live/Details/Presentation/LiveTrackingViewController.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

namespace {

// The page's own record: the live template needs no widget of the catalogue.
WidgetParams liveTrackingPage() {
    return {WidgetType::headToHeadOld, {}, "live-tracking", {}, {"suivi_live", {}, {}, {}, std::nullopt}};
}

}  // namespace

LiveTrackingViewController::LiveTrackingViewController(std::int64_t eventId,
                                                       std::shared_ptr<LiveTrackingPresenterProtocol> presenter)
    : StatsWidgetViewController(liveTrackingPage(), presenter), m_eventId(eventId), m_livePresenter(std::move(presenter)) {}

void LiveTrackingViewController::viewWillAppear(bool animated) {
    // Not the statistics page's appearance: this page always takes its presenter back.
    platform::ui::ViewController::viewWillAppear(animated);
    if (!m_livePresenter) return;
    m_livePresenter->setView(this);
    registerMessageHandler();
    m_livePresenter->onViewWillAppear(m_eventId, viewState());
}

void LiveTrackingViewController::viewDidDisappear(bool animated) {
    StatsWidgetViewController::viewDidDisappear(animated);
    detachFromPage();
}

std::string LiveTrackingViewController::networkErrorTitle() const { return R::string::detailsLive::errorNetworkTitle(); }

std::string LiveTrackingViewController::networkErrorRetry() const { return R::string::detailsLive::errorNetworkRetry(); }

}  // namespace quorva
