/*
 * Shows the live-details screen and serves as the presenter's view. Loading creates the bell, then
 * attaches to the presenter, which answers with the header, the bell state and the tabs. Appearing
 * and disappearing attach and detach both the presenter's view pointer and the app lifecycle
 * observer, so a hidden screen receives neither. Bell taps and returns to the app go back to the
 * presenter, while the alert's main button goes straight to the settings opener in the factories.
 */
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewController.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"

namespace quorva {

DetailsLiveTabsViewController::DetailsLiveTabsViewController(std::int64_t eventId,
                                                             std::optional<std::int64_t> selectedTabIndex,
                                                             std::shared_ptr<DetailsLiveTabsPresenter> presenter,
                                                             PageFactories factories,
                                                             std::shared_ptr<platform::NotificationBroadcaster> broadcaster)
    : BaseMatchStatsTabsViewController("vod.evidavozide.detailsLive"),
      m_eventId(eventId),
      m_selectedTabIndex(selectedTabIndex),
      m_presenter(std::move(presenter)),
      m_factories(std::move(factories)),
      m_broadcaster(std::move(broadcaster)) {}

// Both registrations are dropped here too, in case the screen is destroyed without having
// disappeared. The raw pointer is used because shared_from_this no longer works in a destructor.
DetailsLiveTabsViewController::~DetailsLiveTabsViewController() {
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppLifecycleObserving>(this);
    // The presenter is released only if it still points here, so a view that has since taken it
    // over is not cut off.
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void DetailsLiveTabsViewController::viewDidLoad() {
    BaseMatchStatsTabsViewController::viewDidLoad();
    // Held in a QPointer, which turns null by itself if the button is destroyed first;
    // setBellState relies on that.
    m_bellButton = new QToolButton;
    m_bellButton->setAutoRaise(true);
    m_bellButton->setIconSize(QSize(24, 24));
    // Passing this as the context object ends the connection with the controller, so a late click
    // cannot reach a dead screen.
    connect(m_bellButton, &QToolButton::clicked, this, [this] { onTouchUpInsideBellIcon(); });
    navigationItem().setRightBarButtonItem(std::make_shared<platform::ui::BarButtonItem>(m_bellButton.data()));
    // On until the first reading says otherwise.
    setBellState(true);

    if (m_presenter) {
        // Must come before the presenter's viewDidLoad, which sets up no tabs when it has no view.
        m_presenter->setView(this);
        m_presenter->viewDidLoad(m_eventId, m_selectedTabIndex);
    }
}

void DetailsLiveTabsViewController::viewWillAppear(bool animated) {
    BaseMatchStatsTabsViewController::viewWillAppear(animated);
    if (m_broadcaster) {
        // The aliasing constructor shares ownership with the controller but points at its
        // AppLifecycleObserving base. A new shared_ptr made from this would count references
        // separately and delete the controller twice.
        m_broadcaster->registerObserver<AppLifecycleObserving>(
            std::shared_ptr<AppLifecycleObserving>(shared_from_this(), static_cast<AppLifecycleObserving*>(this)));
    }
    // Restores the link cut by viewWillDisappear, for example after returning from a screen pushed
    // on top.
    if (m_presenter) m_presenter->setView(this);
}

void DetailsLiveTabsViewController::viewWillDisappear(bool animated) {
    BaseMatchStatsTabsViewController::viewWillDisappear(animated);
    if (m_broadcaster) m_broadcaster->unregisterObserver<AppLifecycleObserving>(this);
    if (m_presenter && m_presenter->view() == this) m_presenter->setView(nullptr);
}

void DetailsLiveTabsViewController::appDidBecomeActive() {
    // Goes through the reading path, not the tap path, so coming back never changes the opt-in or
    // raises an alert.
    if (m_presenter) m_presenter->refreshBell(m_eventId);
}

void DetailsLiveTabsViewController::onTouchUpInsideBellIcon() {
    if (m_presenter) m_presenter->didTapBell(m_eventId);
}

// The forum's switch is read again by the inner coordinator, from the same configuration.
void DetailsLiveTabsViewController::setupTabs(std::int64_t eventId, bool hasLiveTracking, bool /*hasForumTab*/,
                                              const std::vector<WidgetParams>& widgets,
                                              std::optional<std::int64_t> selectedTabIndex) {
    // Tabs are built once: a second call with pages already present changes nothing, so pages are
    // not duplicated.
    if (!pages().empty() || !m_innerCoordinator) return;
    // Appended before the coordinator adds its own tabs, which makes live tracking the first page
    // whenever it is available.
    if (hasLiveTracking && m_factories.liveTracking) {
        m_innerCoordinator->appendTab(m_factories.liveTracking(eventId),
                                      {R::string::detailsLive::tabLiveTracking(),
                                       ResourceLookup::image(R::image::liveTracking(), QSize(20, 20)),
                                       "vod.evidavozide.detailsLive.tab.tracking"});
    }
    m_innerCoordinator->addForumAndWidgetTabs(eventId, widgets, ForumSourcePageType::detailsLive);
    m_innerCoordinator->showTabs(*this, selectedTabIndex, true);
}

// The base class name is required: an unqualified call would come back to this override and
// recurse without end.
void DetailsLiveTabsViewController::hideTabRow() { BaseMatchStatsTabsViewController::hideTabRow(); }

void DetailsLiveTabsViewController::setNavigationHeader(const std::string& event, const std::string& competition,
                                                        const std::string& flag) {
    showNavigationHeader(event, competition, flag);
}

void DetailsLiveTabsViewController::setBellState(bool isOn) {
    // Recorded before the button check, so isBellOn is right even when no button exists yet.
    m_isBellOn = isOn;
    if (!m_bellButton) return;
    // If the image is not found the previous icon stays, but the object name below still follows
    // the new state.
    if (const auto icon = ResourceLookup::image(isOn ? R::image::bellOn() : R::image::bellOff(), QSize(24, 24))) {
        m_bellButton->setIcon(QIcon(QPixmap::fromImage(*icon)));
    }
    m_bellButton->setObjectName(isOn ? QStringLiteral("vod.evidavozide.detailsLive.bell.on")
                                     : QStringLiteral("vod.evidavozide.detailsLive.bell.off"));
}

void DetailsLiveTabsViewController::showAlert(Alert alert, std::optional<std::int64_t> sportId) {
    const auto text = [](std::string value) { return QString::fromStdString(value); };
    const auto message = alert == Alert::settings ? R::string::detailsLive::alertMessageSettings()
                                                  : R::string::detailsLive::alertMessageSports();
    // The general settings alert drops the sport: with sport 5, Alert::settings opens with no
    // sport and Alert::sports opens with 5.
    const auto sport = alert == Alert::settings ? std::nullopt : sportId;
    showErrorAlert(*this, text(R::string::detailsLive::alertTitle()), text(message),
                   text(R::string::detailsLive::alertButtonGo()),
                   [open = m_factories.openNotificationSettings, sport] {
                       if (open) open(sport);
                   },
                   text(R::string::detailsLive::alertButtonClose()), {}, true);
}

}  // namespace quorva
