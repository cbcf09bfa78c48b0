#pragma once

#include "app/Feature/AppRating/Presentation/AppRatingFeedbackAlertViewDelegate.h"
#include "app/Utils/Navigation/NavigationController/ViewControllerMenuDelegate.h"
#include "app/Navigation/TabBar/TabBarClickTrackingProtocol.h"
#include "app/Navigation/TabBar/TabBarCoordinatorProtocol.h"
#include "app/Navigation/TabBar/TabBarItemType.h"
#include "app/Navigation/TabBar/ZNTTabBarPresenterProtocol.h"
#include "app/Navigation/TabBar/ZNTTabBarViewProtocol.h"
#include "app/Utils/PopIn/ZNTAlertView.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/ui/TabBarController.h"

#include <QtCore/QEvent>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Gives a tab's root screen its title, images and item identifier.
void configureTabBarItem(platform::ui::ViewController& controller, TabBarItemType type);

// The app's main container: five tabs under a gradient bar, the burger menu that slides in
// from the left over a dimming view, and the floating cart button above the bar. Logic that is
// not layout goes to the presenter.
class ZNTTabBarController : public platform::ui::TabBarController,
                            public platform::ui::TabBarControllerDelegate,
                            public ZNTTabBarViewProtocol,
                            public ViewControllerMenuDelegate {
    Q_OBJECT
public:
    // Held from the moment the tab bar appears until it disappears.
    using ObservationToken = std::shared_ptr<void>;

    struct Dependencies {
        std::shared_ptr<ZNTTabBarPresenterProtocol> presenter;
        std::weak_ptr<TabBarCoordinatorProtocol> coordinator;
        std::shared_ptr<TabBarClickTrackingProtocol> analytics;
        // The burger menu screen and what rebuilds its content at each opening; a plain
        // screen stands in when absent.
        std::shared_ptr<platform::ui::ViewController> menuViewController;
        std::function<void()> refreshMenu;
        // Host of the floating cart button; none leaves the corner empty.
        std::shared_ptr<platform::ui::ViewController> floatingButtonViewController;
        // Registers the presenter for the closing of the bet-slip area.
        std::function<ObservationToken(std::weak_ptr<ZNTTabBarPresenterProtocol>)> observeDemat;
        // None shows no notice.
        std::function<ZNTAlertView*()> makeObsolescenceAlertView;
        // Where the tabs' and the menu's first showings are prepared, a step at a time, once the
        // tab bar has first appeared; none leaves all of it to the first taps.
        std::shared_ptr<platform::DispatchQueueProtocol> aheadQueue;
    };

    static constexpr double kBackgroundMenuViewMaxAlpha = 0.8;
    static constexpr double kMenuWidthRatio = 0.8;
    static constexpr int kScreenEdgeWidth = 20;
    static constexpr double kMenuAnimationDuration = 0.2;
    // The preparation ahead waits for the start's own work and frames, then leaves the event loop
    // free between two steps.
    static constexpr std::chrono::milliseconds kAheadStartDelay{400};
    static constexpr std::chrono::milliseconds kAheadStepGap{8};

    explicit ZNTTabBarController(Dependencies dependencies);
    ~ZNTTabBarController() override;

    const std::shared_ptr<ZNTTabBarPresenterProtocol>& presenter() const { return m_dependencies.presenter; }
    platform::ui::ViewController* previousController() const { return m_previousController; }
    void setPreviousController(platform::ui::ViewController* controller) { m_previousController = controller; }
    // Told after the player selected a tab, once its stack is on screen.
    void setDidSelectTab(std::function<void()> listener) { m_didSelectTab = std::move(listener); }

    // Menu states.
    void onTapMenu() override;
    void closeMenu();
    void openMenuAnimation();
    void closeMenuAnimation();
    double menuOriginX() const;
    double backgroundMenuAlpha() const { return m_backgroundAlpha; }
    bool isScreenEdgePanEnabled() const { return m_screenEdgePanEnabled; }
    QWidget* menuView() const;
    QWidget* backgroundMenuView() const { return m_backgroundMenuView; }

    // ZNTTabBarViewProtocol
    void showAppRatingPopup() override;
    void requestReview() override;
    void showAppRatingFeedbackAlert() override;
    void showObsolescenceAlert() override;
    void showErrorAlert(const TabBarErrorAlert& alert) override;

    // TabBarControllerDelegate
    void didSelect(platform::ui::TabBarController& tabs, platform::ui::ViewController& controller) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The selected tab, and the floating button while it is shown.
    std::vector<platform::ui::ViewController*> childrenForAppearanceForwarding() const override;

private:
    enum class GestureState { began, changed, ended };
    void setupTabBar();
    void setupFloatingButton();
    void setupMenu();
    // The unselected tabs' screens that allow it and their steps, then the menu.
    std::vector<std::function<void()>> stepsAhead();
    void runAheadStep(std::size_t index);
    void setMenuOriginX(double x);
    void setBackgroundAlpha(double alpha);
    void animateMenu(bool open);
    void stopMenuAnimation();
    bool screenEdgePanShouldBegin() const;
    void onScreenEdgesPanMenu(GestureState state, double translationX);
    void onPanClosingMenu(GestureState state, double translationX);
    // True when the event is the gesture's alone and goes no further.
    bool handleMouse(QObject* watched, QEvent* event);
    bool handleKey(QObject* watched, QEvent* event);
    // The press withheld while an edge swipe may begin, handed to its widget with the release
    // when the finger lifts before the swipe began.
    void replayWithheldTap(const QMouseEvent& release);
    // The widget under a drag that became the menu's no longer takes it for a tap.
    void cancelPressOnMenu();

    Dependencies m_dependencies;
    platform::ui::ViewController* m_previousController = nullptr;
    std::function<void()> m_didSelectTab;
    std::shared_ptr<platform::ui::ViewController> m_menuViewController;
    QPointer<QWidget> m_backgroundMenuView;
    bool m_menuSetUp = false;
    bool m_aheadScheduled = false;
    std::vector<std::function<void()>> m_stepsAhead;
    double m_backgroundAlpha = 0;
    // The menu's running slide, if its number is still this one.
    int m_menuAnimationGeneration = 0;
    bool m_screenEdgePanEnabled = true;
    ObservationToken m_dematObservation;
    // The feedback pop-in's delegate: it hands the answers to the presenter.
    std::shared_ptr<AppRatingFeedbackAlertViewDelegate> m_feedbackDelegate;

    enum class Drag { none, pending, edgePan, menuPan };
    Drag m_drag = Drag::none;
    // The mouse event last read, so its copies passed up to the parents are read once.
    QEvent::Type m_lastMouseType = QEvent::None;
    quint64 m_lastMouseTimestamp = 0;
    QPointF m_lastMouseGlobal;
    Drag m_pendingKind = Drag::none;
    QPoint m_dragStart;
    struct WithheldPress {
        QPointer<QWidget> receiver;
        QPointF position;
        QPointF globalPosition;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp = 0;
    };
    std::optional<WithheldPress> m_withheld;
    QPointer<QWidget> m_menuPressReceiver;
    bool m_replaying = false;
};

}  // namespace quorva
