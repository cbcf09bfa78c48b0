/*
 * Takes a page through loading, the delayed hiding of its loader and its error states. The view
 * pointer sits in a small shared record that delayed work refers to weakly, so a late block finds
 * either the current view or nothing.
 */
#include "app/Feature/StatsWidget/Presentation/WidgetPagePresenter.h"

#include <chrono>

namespace quorva {

WidgetPagePresenter::WidgetPagePresenter(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
    : m_mainQueue(std::move(mainQueue)) {}

WidgetPagePresenter::~WidgetPagePresenter() { m_page->view = nullptr; }

void WidgetPagePresenter::onPageLoadFailed(WidgetType widgetType, const WidgetTrackingInfo& trackingInfo) {
    // Once the state is didShowSuccessfully, for example, a late failure is dropped; with no view
    // attached the call still goes through.
    if (auto* view = m_page->view; view && view->viewState() != StatsWidgetViewState::loading) return;
    onNetworkUnavailable(widgetType, trackingInfo);
}

void WidgetPagePresenter::startLoading() {
    auto* view = m_page->view;
    if (!view) return;
    view->removeErrorView();
    // Both the state and the loader come before loadWidget(), which can report an error before it
    // returns and looks for the loader to decide whether to wait for its paint.
    view->setViewState(StatsWidgetViewState::loading);
    view->showLoadingView();
    view->loadWidget();
}

void WidgetPagePresenter::hideLoaderLater() {
    auto* view = m_page->view;
    if (!view || !view->isShowingLoadingView()) return;
    const auto delay =
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double>(kLoaderHideDelaySeconds));
    m_mainQueue->asyncAfter(m_mainQueue->now() + delay, [page = std::weak_ptr<Page>(m_page)] {
        const auto alive = page.lock();
        if (alive && alive->view) alive->view->hideLoadingView();
    });
}

void WidgetPagePresenter::showNetworkError(const std::string& message) {
    hideLoaderLater();
    if (auto* view = m_page->view) view->showNetworkError(message);
}

void WidgetPagePresenter::showUnavailable(const std::string& message) {
    if (auto* view = m_page->view) {
        view->showUnavailable(message);
        // Set here because the page's own showUnavailable() leaves the state alone, unlike its
        // showNetworkError().
        view->setViewState(StatsWidgetViewState::availabilityError);
    }
}

}  // namespace quorva
