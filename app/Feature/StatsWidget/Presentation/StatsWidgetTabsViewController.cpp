/*
 * Builds the tabs from the widgets it was given, adds the close bar and shows the header its
 * presenter sends back. The presenter keeps only a plain pointer to this screen, so the screen
 * attaches itself on loading, detaches on disappearing or destruction, and attaches again when it
 * reappears.
 */
#include "app/Feature/StatsWidget/Presentation/StatsWidgetTabsViewController.h"

#include "app/Utils/Views/CloseBar/CloseBar.h"

#include <QtWidgets/QLayout>

namespace quorva {

StatsWidgetTabsViewController::StatsWidgetTabsViewController(std::shared_ptr<StatsWidgetTabsPresenter> presenter,
                                                             std::int64_t eventId, std::vector<WidgetParams> widgets)
    : BaseMatchStatsTabsViewController("vod.evidavozide.statsWidgetTabs"),
      m_presenter(std::move(presenter)),
      m_eventId(eventId),
      m_widgets(std::move(widgets)) {}

StatsWidgetTabsViewController::~StatsWidgetTabsViewController() {
    // The presenter is shared and may outlive the screen; the comparison keeps another view,
    // attached in the meantime, from being dropped.
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void StatsWidgetTabsViewController::viewDidLoad() {
    BaseMatchStatsTabsViewController::viewDidLoad();
    std::vector<Tab> tabs;
    appendStatsTabs(tabs, m_widgets);
    setTabs(std::move(tabs), 0, true);
    // Every page keeps the close bar's height free at its bottom, not only the first one loaded.
    if (auto* layout = view()->layout()) layout->setContentsMargins(0, 2, 0, CloseBar::kInstalledHeight);
    m_closeButton = new CloseBar(view());
    m_closeButton->install(view());
    connect(m_closeButton, &CloseBar::clicked, this, [this] { onTouchUpInsideClose(); });
    if (m_presenter) {
        // The view goes in first: loadEventHeader() answers through it within the call and drops
        // the header when none is attached.
        m_presenter->setView(this);
        m_presenter->loadEventHeader(m_eventId);
    }
}

void StatsWidgetTabsViewController::viewWillAppear(bool animated) {
    BaseMatchStatsTabsViewController::viewWillAppear(animated);
    // Restores the link cut by viewDidDisappear(), but takes no other view's place.
    if (m_presenter && !m_presenter->view()) m_presenter->setView(this);
}

void StatsWidgetTabsViewController::viewDidDisappear(bool animated) {
    BaseMatchStatsTabsViewController::viewDidDisappear(animated);
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void StatsWidgetTabsViewController::setNavigationHeader(const std::string& event, const std::string& competition,
                                                        const std::string& flag) {
    showNavigationHeader(event, competition, flag);
}

void StatsWidgetTabsViewController::onTouchUpInsideClose() { dismiss(true); }

}  // namespace quorva
