/*
 * Declares the general live-score settings screen and the widget for one sport of its list. The
 * screen shares its view model and takes a whole view state at a time, both to draw and to show
 * the pop-ins. It also keeps its coordinator, while the view model and the coordinator point back
 * weakly, so the screen is the owner that holds the group together.
 */
#pragma once

#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsGeneralViewModel.h"

#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace quorva {

class DividerLine;
class SettingsSwitch;
class ToggleRowView;
class ZNTLabel;

// One sport of the list: its icon, name and count; the whole row takes the tap.
class LiveNotificationsGeneralSportsRowView : public QWidget {
public:
    LiveNotificationsGeneralSportsRowView(const LiveNotificationsGeneralSportRowUIModel& sportModel,
                                          std::function<void()> onTap, QWidget* parent = nullptr);
    const LiveNotificationsGeneralSportRowUIModel& sportModel() const { return m_sportModel; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Held by value: the rows in the view model's state are replaced at each load, and this copy
    // outlives that.
    LiveNotificationsGeneralSportRowUIModel m_sportModel;
    std::function<void()> m_onTap;
};

// The general live-score settings: the global switch and, while it is on, the sports.
class LiveNotificationsGeneralView final : public platform::ui::ViewController {
    Q_OBJECT
public:
    LiveNotificationsGeneralView(std::shared_ptr<LiveNotificationsGeneralViewModel> viewModel,
                                 std::shared_ptr<platform::NotificationBroadcaster> broadcaster);
    ~LiveNotificationsGeneralView() override;

    const std::shared_ptr<LiveNotificationsGeneralViewModel>& viewModel() const { return m_viewModel; }
    // The coordinator lives as long as its screen.
    void keepCoordinator(std::shared_ptr<LiveNotificationsSettingsCoordinatorProtocol> coordinator) {
        // The coordinator refers to its screen through a weak pointer, so this strong reference
        // makes no cycle.
        m_coordinator = std::move(coordinator);
    }

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void render(const LiveNotificationsGeneralViewState& state);
    void showAlerts(const LiveNotificationsGeneralViewState& state);
    void applyColors();

    std::shared_ptr<LiveNotificationsGeneralViewModel> m_viewModel;
    // May be null: the gallery builds the screen without one.
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    std::shared_ptr<LiveNotificationsSettingsCoordinatorProtocol> m_coordinator;
    platform::Cancellable m_observation;
    // Starts as the default state: switch off, list hidden, no rows and no pop-in.
    LiveNotificationsGeneralViewState m_shown;
    bool m_alertShown = false;
    // Qt owns the widgets; a QPointer turns null when its widget is deleted, so test these before
    // use.
    QPointer<ToggleRowView> m_toggleRow;
    QPointer<QWidget> m_sportsView;
    QPointer<QVBoxLayout> m_sportRows;
    QList<QPointer<ZNTLabel>> m_titles;
};

}  // namespace quorva
