#pragma once

#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsPresenter.h"
#include "app/Feature/Live/Details/Presentation/DetailsLiveTabsViewProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/TabsInnerCoordinator.h"
#include "app/Feature/StatsWidget/Presentation/BaseMatchStatsTabsViewController.h"
#include "app/Utils/Helpers/AppLifecycleObserving.h"

#include "platform/notifications/NotificationBroadcaster.h"

#include <QtCore/QPointer>
#include <QtWidgets/QToolButton>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

// The live-details screen of a stored bet's event: the match header and the live-notification
// bell in the navigation bar, then the live tracking, forum and statistics tabs.
class DetailsLiveTabsViewController : public BaseMatchStatsTabsViewController,
                                      public DetailsLiveTabsViewProtocol,
                                      public AppLifecycleObserving {
    Q_OBJECT
public:
    struct PageFactories {
        std::function<std::shared_ptr<platform::ui::ViewController>(std::int64_t eventId)> liveTracking;
        // Opens the live-notification settings, of one sport when given.
        std::function<void(std::optional<std::int64_t> sportId)> openNotificationSettings;
    };

    DetailsLiveTabsViewController(std::int64_t eventId, std::optional<std::int64_t> selectedTabIndex,
                                  std::shared_ptr<DetailsLiveTabsPresenter> presenter, PageFactories factories,
                                  std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr);
    ~DetailsLiveTabsViewController() override;

    // Builds the forum and statistics tabs after the live tracking; set before the view loads.
    void setInnerCoordinator(std::shared_ptr<TabsInnerCoordinator> innerCoordinator) {
        m_innerCoordinator = std::move(innerCoordinator);
    }

    std::int64_t eventId() const { return m_eventId; }
    QToolButton* bellButton() const { return m_bellButton; }
    bool isBellOn() const { return m_isBellOn; }
    const std::optional<EventInformationsModel>& eventInformationsModel() const { return m_eventInformationsModel; }

    // DetailsLiveTabsViewProtocol
    void setupTabs(std::int64_t eventId, bool hasLiveTracking, bool hasForumTab, const std::vector<WidgetParams>& widgets,
                   std::optional<std::int64_t> selectedTabIndex) override;
    void hideTabRow() override;
    void setNavigationHeader(const std::string& event, const std::string& competition, const std::string& flag) override;
    void setBellState(bool isOn) override;
    void setEventInformationsModel(const EventInformationsModel& model) override { m_eventInformationsModel = model; }
    void showAlert(Alert alert, std::optional<std::int64_t> sportId) override;

    // AppLifecycleObserving: while shown, the bell is read again when the app comes back, since
    // the permission or the choices may have changed meanwhile.
    void appWillResignActive() override {}
    void appDidBecomeActive() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void onTouchUpInsideBellIcon();

    const std::int64_t m_eventId;
    const std::optional<std::int64_t> m_selectedTabIndex;
    std::shared_ptr<DetailsLiveTabsPresenter> m_presenter;
    PageFactories m_factories;
    std::shared_ptr<TabsInnerCoordinator> m_innerCoordinator;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    std::optional<EventInformationsModel> m_eventInformationsModel;
    bool m_isBellOn = true;
    QPointer<QToolButton> m_bellButton;
};

}  // namespace quorva
