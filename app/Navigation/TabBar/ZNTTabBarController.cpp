/*
 * Runs the tab bar screen: its look, the floating button, the side menu that slides in from the
 * left, and the pop-ins the presenter asks for. Mouse and key events reach it through an
 * application-wide event filter, which turns them into an edge swipe, a drag on the open menu or a
 * plain tap, and these end in animateMenu or a direct move of the menu. The flag
 * m_screenEdgePanEnabled doubles as the menu's state: true means closed, false means open or
 * opening. The presenter is attached while the screen is shown, and views still unbuilt are
 * prepared in small delayed steps after the first appearance.
 */
#include "app/Navigation/TabBar/ZNTTabBarController.h"

#include "app/Feature/AppRating/Presentation/AppRatingFeedbackAlertView.h"
#include "app/Utils/Navigation/PreparedAhead.h"
#include "app/Utils/Navigation/Scrollable.h"
#include "app/Utils/DesignSystem/ZNTAlertAppearance.h"
#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/DesignSystem/ViewHelpers.h"
#include "app/Utils/PopIn/ZNTAlertViewManager.h"
#include "app/Utils/PopIn/ZNTErrorViewController.h"
#include "app/Utils/Resources/R.h"

#include "designsystem/ZNTFontRegistry.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/Animations.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StoreReview.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>

#include <utility>

namespace quorva {
namespace {

// A tab shows one of its two images: each is drawn when first shown.
QIcon icon(const ImageResource& resource) { return ResourceLookup::icon(resource, QSize(24, 24)); }

// Black at a settable opacity; a tap on it closes the menu. Fully transparent, it lets every
// touch through, as a phone does for a view with no alpha.
class DimmingView final : public QWidget {
public:
    // Starts hidden, so it takes no touches until setAlpha raises the opacity above the threshold.
    DimmingView(std::function<void()> onTap, QWidget* parent) : QWidget(parent), m_onTap(std::move(onTap)) {
        setObjectName("vod.evidavozide.menu.background");
        hide();
    }

    void setAlpha(double alpha) {
        m_alpha = alpha;
        // At 0.01 or less the widget is hidden rather than painted clear, because a visible widget
        // would still catch the clicks meant for the tabs below.
        setVisible(alpha > 0.01);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(m_alpha * 255)));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The tap counts on release and only inside the view, so a press that slides out before
        // lifting does not close the menu.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
    }
    // QWidget ignores a press by default, which would pass it on to the parent; accepting it keeps
    // the press here and brings the release back to this view.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    std::function<void()> m_onTap;
    double m_alpha = 0;
};

// The feedback pop-in's answers, for the presenter while it lives.
class FeedbackToPresenter final : public AppRatingFeedbackAlertViewDelegate {
public:
    // Held weakly, so an answer given after the presenter is gone is dropped.
    explicit FeedbackToPresenter(std::weak_ptr<ZNTTabBarPresenterProtocol> presenter) : m_presenter(std::move(presenter)) {}
    void sendFeedback(const std::string& text) override {
        if (const auto presenter = m_presenter.lock()) presenter->didSendFeedback(text);
    }
    void cancelFeedback() override {
        if (const auto presenter = m_presenter.lock()) presenter->didTapFeedbackCancel();
    }

private:
    std::weak_ptr<ZNTTabBarPresenterProtocol> m_presenter;
};

}  // namespace

// The identifier set here is also what didSelect reads back to recognise the boosted odds tab.
void configureTabBarItem(platform::ui::ViewController& controller, TabBarItemType type) {
    controller.setTitle(title(type));
    auto& item = controller.tabBarItem();
    item.setImage(icon(image(type)));
    item.setSelectedImage(icon(selectedImage(type)));
    item.setAccessibilityIdentifier(accessibilityIdentifier(type));
}

// Without a menu in the dependencies an empty screen takes its place, so the menu code never has
// to check m_menuViewController for null. The presenter is used unchecked here and later, so it
// must be set.
ZNTTabBarController::ZNTTabBarController(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {
    m_menuViewController = m_dependencies.menuViewController ? m_dependencies.menuViewController
                                                             : std::make_shared<platform::ui::ViewController>();
    m_dependencies.presenter->setCoordinator(m_dependencies.coordinator);
    m_feedbackDelegate = std::make_shared<FeedbackToPresenter>(m_dependencies.presenter);
}

ZNTTabBarController::~ZNTTabBarController() {
    // qApp is null once the application object has been destroyed, which may happen before this
    // controller goes.
    if (qApp) qApp->removeEventFilter(this);
}

// Null until the menu's view is loaded; asking does not load it. Callers take null as "no menu
// yet" and skip their work.
QWidget* ZNTTabBarController::menuView() const {
    return m_menuViewController->isViewLoaded() ? m_menuViewController->view() : nullptr;
}

void ZNTTabBarController::viewDidLoad() {
    platform::ui::TabBarController::viewDidLoad();
    setupTabBar();
    // The left-edge swipe and the drag on the open menu are read from the mouse wherever it
    // lands in this screen, without taking the events from the widgets underneath.
    qApp->installEventFilter(this);
    setupFloatingButton();
    // Being its own delegate is what brings tab selections to didSelect.
    setDelegate(this);
}

// Runs at load and again at each trait change, so it must stay repeatable: it replaces the brush,
// tints and font and adds no view.
void ZNTTabBarController::setupTabBar() {
    auto* bar = tabBar();
    GradientLayer gradient;
    gradient.applyBackgroundGradient1();
    QLinearGradient brush(0, 0.5, 1, 0.5);
    brush.setCoordinateMode(QGradient::ObjectBoundingMode);
    for (std::size_t i = 0; i < gradient.colors.size(); ++i) {
        // Spreads the colours evenly: three colours land at 0, 0.5 and 1. A single colour goes to
        // 0, which also avoids dividing by zero.
        brush.setColorAt(gradient.colors.size() == 1 ? 0 : double(i) / double(gradient.colors.size() - 1),
                         gradient.colors[i]);
    }
    bar->setBackgroundBrush(brush);
    const auto white = ResourceLookup::color(R::color::content_White());
    const auto font = ZNTDesignSystem::ZNTFontRegistry::font(ZNTDesignSystem::ZNTFont::montserratMedium, 11);
    // When the colour cannot be resolved, the bar keeps the tints and title font it already has.
    if (white) {
        bar->setTintColor(*white);
        QColor unselected = *white;
        unselected.setAlphaF(0.7f);
        bar->setUnselectedItemTintColor(unselected);
    }
    if (white && font) bar->setTitleFont(*font);
    bar->update();
}

// Only the size is fixed here; the place depends on the tab bar's height and is set in
// viewDidLayoutSubviews, which repeats the 68 and must change with it.
void ZNTTabBarController::setupFloatingButton() {
    auto host = m_dependencies.floatingButtonViewController;
    if (!host) return;
    host->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    addChild(host);
    host->view()->setParent(view());
    host->view()->setFixedSize(68, 68);
    host->view()->show();
    host->didMove(this);
}

std::vector<platform::ui::ViewController*> ZNTTabBarController::childrenForAppearanceForwarding() const {
    auto children = platform::ui::TabBarController::childrenForAppearanceForwarding();
    const auto& host = m_dependencies.floatingButtonViewController;
    // A button that is hidden or not yet loaded is left out, so it gets no appearance calls while
    // the player cannot see it.
    if (host && host->isViewLoaded() && !host->view()->isHidden()) children.push_back(host.get());
    return children;
}

// The menu is built after the start, ahead of its first opening, or as it first slides in if that
// comes sooner: it is off screen until then, and building it with the tab bar delayed the first
// tabs drawn at launch.
void ZNTTabBarController::setupMenu() {
    // Callable from several places, and only the first call with a loaded view does the work. A
    // call that comes too early returns before the flag is set, so a later one can still build the
    // menu.
    if (m_menuSetUp || !isViewLoaded()) return;
    m_menuSetUp = true;
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    m_backgroundMenuView = new DimmingView(
        [weakSelf] {
            if (auto self = std::static_pointer_cast<ZNTTabBarController>(weakSelf.lock())) self->closeMenu();
        },
        view());
    // Made after the tab bar's first layout: sized here. It shows itself once it dims.
    m_backgroundMenuView->setGeometry(view()->rect());
    m_menuViewController->setModalPresentationStyle(platform::ui::ModalPresentationStyle::overFullScreen);
    addChild(m_menuViewController);
    QWidget* menu = m_menuViewController->view();
    menu->setParent(view());
    menu->show();
    m_menuViewController->didMove(this);
    // Parks the menu just past the left edge, so showing its view above does not make it appear on
    // screen.
    setMenuOriginX(-kMenuWidthRatio * view()->width());
}

void ZNTTabBarController::viewDidLayoutSubviews() {
    platform::ui::TabBarController::viewDidLayoutSubviews();
    QWidget* root = view();
    if (m_backgroundMenuView) m_backgroundMenuView->setGeometry(root->rect());
    if (auto host = m_dependencies.floatingButtonViewController; host && host->isViewLoaded()) {
        // The button sits 16 from the right edge and 16 above the tab bar: in a 400 by 800 view
        // with a bar 50 high, bottom is 734 and the button goes to (316, 666).
        const int bottom = root->height() - 16 - tabBar()->height();
        host->view()->move(root->width() - 16 - 68, bottom - 68);
        host->view()->raise();
    }
    if (QWidget* menu = menuView()) {
        // The menu keeps its state (closed, open) across a resize of the window.
        const bool open = !m_screenEdgePanEnabled;
        menu->setGeometry(QRect(0, 0, static_cast<int>(kMenuWidthRatio * root->width()), root->height()));
        setMenuOriginX(open ? 0 : -kMenuWidthRatio * root->width());
    }
    // Raised after the floating button and in this order, so the dimming covers the tabs and the
    // button, and the menu lies over the dimming.
    if (m_backgroundMenuView) m_backgroundMenuView->raise();
    if (QWidget* menu = menuView()) menu->raise();
}

void ZNTTabBarController::setMenuOriginX(double x) {
    QWidget* menu = menuView();
    if (!menu) return;
    menu->setGeometry(static_cast<int>(std::lround(x)), 0, static_cast<int>(kMenuWidthRatio * view()->width()),
                      view()->height());
}

// Without a menu this gives 0, which is also the open position, so code that is about to open the
// menu must build it before reading this.
double ZNTTabBarController::menuOriginX() const {
    QWidget* menu = menuView();
    return menu ? menu->x() : 0;
}

void ZNTTabBarController::setBackgroundAlpha(double alpha) {
    // Kept here as well as in the view, since animateMenu starts its fade from this value.
    m_backgroundAlpha = alpha;
    if (auto* dimming = static_cast<DimmingView*>(m_backgroundMenuView.data())) dimming->setAlpha(alpha);
}

// The menu goes where the last word put it: a running slide stops when the finger or a state
// without animation moves the menu, so it never pulls the menu back under the finger.
void ZNTTabBarController::stopMenuAnimation() { ++m_menuAnimationGeneration; }

// Opens the menu at once, with no slide. The running slide is stopped first, or its next step
// would move the menu away from the place set here.
void ZNTTabBarController::openMenuAnimation() {
    stopMenuAnimation();
    setupMenu();
    if (m_dependencies.refreshMenu) m_dependencies.refreshMenu();
    setMenuOriginX(0);
    setBackgroundAlpha(kBackgroundMenuViewMaxAlpha);
    m_screenEdgePanEnabled = false;
    if (m_backgroundMenuView) m_backgroundMenuView->raise();
    if (QWidget* menu = menuView()) menu->raise();
}

void ZNTTabBarController::closeMenuAnimation() {
    stopMenuAnimation();
    setMenuOriginX(-kMenuWidthRatio * view()->width());
    setBackgroundAlpha(0);
    // Lets the edge swipe begin again and marks the menu as closed for the layout and the Escape
    // key.
    m_screenEdgePanEnabled = true;
}

// Slides the menu from wherever it stands, so it can take over from a finger or from another slide
// halfway. Position and dimming move together: from -300 to 0, progress 0.5 puts the menu at -150
// with half the dimming.
void ZNTTabBarController::animateMenu(bool open) {
    // Must come before startX is read: an unbuilt menu reports 0, and the first opening would then
    // have no distance to slide.
    if (open) setupMenu();
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    const double startX = menuOriginX();
    const double startAlpha = m_backgroundAlpha;
    const double endX = open ? 0 : -kMenuWidthRatio * view()->width();
    const double endAlpha = open ? kBackgroundMenuViewMaxAlpha : 0;
    if (open && m_dependencies.refreshMenu) m_dependencies.refreshMenu();
    // Changed at the start of the slide, not at its end, so a resize or a press during the slide
    // already sees the state the menu is heading for.
    m_screenEdgePanEnabled = !open;
    if (open) {
        if (m_backgroundMenuView) m_backgroundMenuView->raise();
        if (QWidget* menu = menuView()) menu->raise();
    }
    // Each slide takes a new number, and a step whose number is no longer current does nothing.
    // Starting a slide thus cancels the one before it, just as stopMenuAnimation does.
    const int generation = ++m_menuAnimationGeneration;
    platform::ui::Animations::animate(
        this, kMenuAnimationDuration,
        [weakSelf, startX, startAlpha, endX, endAlpha, generation](double progress) {
            auto self = std::static_pointer_cast<ZNTTabBarController>(weakSelf.lock());
            if (!self || self->m_menuAnimationGeneration != generation) return;
            self->setMenuOriginX(startX + (endX - startX) * progress);
            self->setBackgroundAlpha(startAlpha + (endAlpha - startAlpha) * progress);
        },
        QEasingCurve::InOutQuad);
}

void ZNTTabBarController::onTapMenu() { animateMenu(true); }

void ZNTTabBarController::closeMenu() { animateMenu(false); }

// The swipe opens the menu only when the selected tab is a navigation stack showing its first
// screen; with a second screen pushed, the press at the edge goes straight to the widget under it.
bool ZNTTabBarController::screenEdgePanShouldBegin() const {
    auto* navigation = dynamic_cast<platform::ui::NavigationController*>(selectedViewController());
    return navigation != nullptr && navigation->viewControllers().size() == 1;
}

// Follows the finger during the swipe from the left edge; tx is the horizontal distance since the
// press.
void ZNTTabBarController::onScreenEdgesPanMenu(GestureState state, double tx) {
    // Built before the width is read just below, otherwise the first swipe would work with a width
    // of 0.
    if (state == GestureState::began) setupMenu();
    const double w = menuView() ? menuView()->width() : 0;
    switch (state) {
        case GestureState::began:
            if (m_backgroundMenuView) m_backgroundMenuView->raise();
            if (QWidget* menu = menuView()) menu->raise();
            stopMenuAnimation();
            setMenuOriginX(-kMenuWidthRatio * view()->width());
            setBackgroundAlpha(0);
            return;
        case GestureState::changed:
            // Past the menu's full width the slide finishes the opening. This marks the menu as
            // open, yet the swipe goes on, because handleMouse follows it through m_drag and not
            // through that flag.
            if (tx - w > 0) {
                animateMenu(true);
            } else if (tx < 0) {
                animateMenu(false);
            } else {
                stopMenuAnimation();
                // The menu's right edge stays under the finger's travel: with a menu 300 wide and
                // tx 75, the menu stands at -225 and the dimming at a quarter of its maximum.
                setMenuOriginX(tx - w);
                setBackgroundAlpha(w > 0 ? tx / w * kBackgroundMenuViewMaxAlpha : 0);
            }
            return;
        case GestureState::ended:
            // On lifting, the menu opens unless the part still hidden exceeds kMenuWidthRatio of
            // the menu's own width. With a ratio of 0.8 and a menu 300 wide, -240 would open and
            // -241 would close.
            animateMenu(menuOriginX() >= -kMenuWidthRatio * w);
            return;
    }
}

// Follows a drag that started on the open menu; tx is negative when the finger moves left.
void ZNTTabBarController::onPanClosingMenu(GestureState state, double tx) {
    const double w = menuView() ? menuView()->width() : 0;
    if (state == GestureState::changed) {
        // A drag to the right has nothing to move, since the menu is already fully out, and a menu
        // that has left the screen is not pushed further.
        if (tx >= 0 || menuOriginX() <= -w) return;
        stopMenuAnimation();
        setMenuOriginX(tx);
        // With a menu 300 wide and tx -75, three quarters of it remain in view and the dimming is
        // at three quarters of its maximum.
        setBackgroundAlpha(w > 0 ? (tx + w) / w * kBackgroundMenuViewMaxAlpha : 0);
        return;
    }
    // A lift closes the menu once more than a fifth of it is off screen: 300 wide, it slides back
    // open from -60 and closes from -61.
    animateMenu(menuOriginX() >= -0.2 * w);
}

// Installed on the application, this sees the events of every widget; returning true keeps an
// event from the widget it was meant for.
bool ZNTTabBarController::eventFilter(QObject* watched, QEvent* event) {
    if (handleMouse(watched, event) || handleKey(watched, event)) return true;
    return platform::ui::TabBarController::eventFilter(watched, event);
}

// Escape closes the open menu, as a tap on the dimming does, unless a screen or a pop-in lies over it.
bool ZNTTabBarController::handleKey(QObject* watched, QEvent* event) {
    // A closed menu leaves every key alone, so Escape keeps its meaning for the rest of the app.
    if (event->type() != QEvent::KeyPress || m_screenEdgePanEnabled) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* root = isViewLoaded() ? view() : nullptr;
    if (key->key() != Qt::Key_Escape || !widget || !root || !root->isVisible() || presentedViewController()) return false;
    // Keys sent to another window, such as a separate dialog, are not the menu's to handle.
    if (widget != root->window() && !root->window()->isAncestorOf(widget)) return false;
    // Looks at what lies at the centre of this screen in the window: a widget that is neither the
    // screen nor inside it means something covers it, and that should get the Escape first.
    if (QWidget* topmost = root->window()->childAt(root->mapTo(root->window(), root->rect().center()));
        topmost && topmost != root && !root->isAncestorOf(topmost)) {
        return false;
    }
    closeMenu();
    return true;
}

// Sorts the left button's events through m_drag: none, then pending after a press that may become
// a gesture, then edgePan or menuPan once the pointer has moved far enough, and none again at the
// release. m_pendingKind remembers which gesture a pending press could turn into. True means the
// event is consumed, false that the widget still receives it.
bool ZNTTabBarController::handleMouse(QObject* watched, QEvent* event) {
    const auto type = event->type();
    // Events sent with sendEvent pass through this same filter, so the replayed press and release
    // must be let through, or the press would be withheld again and never arrive.
    if (m_replaying ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* root = isViewLoaded() ? view() : nullptr;
    // Screens and pop-ins that are not inside this view keep their mouse events to themselves.
    if (!widget || !root || !root->isVisible() || (widget != root && !root->isAncestorOf(widget))) return false;
    // A mouse event travels up the parents that ignore it, as a copy at each step; read it once.
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == m_lastMouseType && mouse->timestamp() == m_lastMouseTimestamp &&
        mouse->globalPosition() == m_lastMouseGlobal) {
        return false;
    }
    m_lastMouseType = type;
    m_lastMouseTimestamp = mouse->timestamp();
    m_lastMouseGlobal = mouse->globalPosition();

    const QPoint position = root->mapFromGlobal(mouse->globalPosition().toPoint());
    if (type == QEvent::MouseButtonPress) {
        // Cleared at each press, so a gesture whose release never reached this filter cannot carry
        // over into the next one.
        m_drag = Drag::none;
        m_withheld.reset();
        m_menuPressReceiver = nullptr;
        if (mouse->button() != Qt::LeftButton) return false;
        QWidget* menu = menuView();
        if (m_screenEdgePanEnabled && position.x() < kScreenEdgeWidth && root->rect().contains(position) &&
            screenEdgePanShouldBegin()) {
            m_pendingKind = Drag::edgePan;
        } else if (!m_screenEdgePanEnabled && menu && menu->geometry().contains(position)) {
            m_pendingKind = Drag::menuPan;
        } else {
            return false;
        }
        m_drag = Drag::pending;
        m_dragStart = position;
        if (m_pendingKind == Drag::menuPan) {
            // The press goes on to the menu's row so it can react normally; its receiver is kept
            // because the press must be undone if the finger starts to drag.
            m_menuPressReceiver = widget;
            return false;
        }
        // Every other touch waits for the edge swipe to fail: the row under the finger gets the
        // press only then, so a swipe that opens the menu taps nothing behind it.
        m_withheld = WithheldPress{widget, mouse->position(), mouse->globalPosition(), mouse->buttons(),
                                   mouse->modifiers(), mouse->timestamp()};
        return true;
    }
    if (m_drag == Drag::none) return false;
    const bool edge = m_drag == Drag::edgePan || m_pendingKind == Drag::edgePan;
    const double tx = position.x() - m_dragStart.x();
    if (type == QEvent::MouseMove) {
        if (m_drag == Drag::pending) {
            // Too short a move to tell a tap from a drag. Near the edge it is consumed, as the
            // widget has not had its press yet; on the menu it passes through.
            if ((position - m_dragStart).manhattanLength() < QApplication::startDragDistance()) return edge;
            // The gesture is decided here, and the same move then also counts as its first change
            // below, so the menu catches up with the finger at once.
            m_drag = m_pendingKind;
            if (m_drag == Drag::edgePan) {
                // Dropping the stored press means the widget under the finger never learns of this
                // touch.
                m_withheld.reset();
                onScreenEdgesPanMenu(GestureState::began, tx);
            } else {
                cancelPressOnMenu();
                onPanClosingMenu(GestureState::began, tx);
            }
        }
        if (m_drag == Drag::edgePan) {
            onScreenEdgesPanMenu(GestureState::changed, tx);
        } else {
            onPanClosingMenu(GestureState::changed, tx);
        }
        return true;
    }
    // Release.
    const Drag finished = m_drag;
    m_drag = Drag::none;
    if (finished == Drag::pending) {
        // A press at the edge that never became a swipe was a tap: the widget now gets both halves
        // of it, and the real release is consumed so that it does not come twice. On the menu the
        // real release simply passes through.
        if (m_pendingKind == Drag::edgePan) replayWithheldTap(*mouse);
        return m_pendingKind == Drag::edgePan;
    }
    if (finished == Drag::edgePan) onScreenEdgesPanMenu(GestureState::ended, tx);
    if (finished == Drag::menuPan) onPanClosingMenu(GestureState::ended, tx);
    return true;
}

void ZNTTabBarController::replayWithheldTap(const QMouseEvent& release) {
    // Emptied before anything is sent, so one stored press cannot be delivered twice.
    const auto tap = std::exchange(m_withheld, std::nullopt);
    if (!tap || !tap->receiver) return;
    // Guarded, since handling the press may delete the widget; the release is then left out.
    QPointer<QWidget> receiver = tap->receiver;
    m_replaying = true;
    QMouseEvent press(QEvent::MouseButtonPress, tap->position, tap->globalPosition, Qt::LeftButton, tap->buttons,
                      tap->modifiers, release.pointingDevice());
    // The press keeps its original time, so the receiver sees how long the finger was really down.
    press.setTimestamp(tap->timestamp);
    QCoreApplication::sendEvent(receiver, &press);
    if (receiver) {
        QMouseEvent lift(QEvent::MouseButtonRelease, receiver->mapFromGlobal(release.globalPosition()),
                         release.globalPosition(), release.button(), release.buttons(), release.modifiers(),
                         release.pointingDevice());
        lift.setTimestamp(release.timestamp());
        QCoreApplication::sendEvent(receiver, &lift);
    }
    m_replaying = false;
}

// Lifted far outside it, a button or a row lets go without a click.
void ZNTTabBarController::cancelPressOnMenu() {
    // The receiver may have been deleted since the press; there is then nothing to undo.
    QPointer<QWidget> receiver = std::exchange(m_menuPressReceiver, nullptr);
    if (!receiver) return;
    const QPointF outside(-100000, -100000);
    // Keeps this made-up release out of handleMouse, which would otherwise take it as the end of
    // the drag under way.
    m_replaying = true;
    QMouseEvent lift(QEvent::MouseButtonRelease, outside, receiver->mapToGlobal(outside), Qt::LeftButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(receiver, &lift);
    m_replaying = false;
}

void ZNTTabBarController::didSelect(platform::ui::TabBarController&, platform::ui::ViewController& controller) {
    // Choosing the tab already shown scrolls its first screen to the top. If another screen covers
    // that first one, its view is not visible and nothing scrolls.
    if (m_previousController == &controller) {
        auto* navigation = dynamic_cast<platform::ui::NavigationController*>(&controller);
        if (navigation && !navigation->viewControllers().empty()) {
            auto* root = navigation->viewControllers().front().get();
            auto* scrollable = dynamic_cast<Scrollable*>(root);
            if (scrollable && root->isViewLoaded() && root->view()->isVisible()) scrollable->scrollToTop();
        }
    }
    m_previousController = &controller;
    auto* navigation = dynamic_cast<platform::ui::NavigationController*>(&controller);
    auto* top = navigation ? navigation->topViewController() : nullptr;
    // The tab is recognised by the identifier on the top screen's own tab bar item and not by its
    // index, so reordering the tabs does not affect this click.
    if (top && top->tabBarItem().accessibilityIdentifier() == accessibilityIdentifier(TabBarItemType::boostedOdds) &&
        m_dependencies.analytics) {
        m_dependencies.analytics->sendClick({"cotes_boostees", "voir_les_cotes_boostees"}, 2, "tab_bar");
    }
    if (m_didSelectTab) m_didSelectTab();
}

void ZNTTabBarController::viewWillAppear(bool animated) {
    platform::ui::TabBarController::viewWillAppear(animated);
    // Paired with viewDidDisappear, which detaches the view and drops the observation.
    m_dependencies.presenter->attachView(this);
    if (m_dependencies.observeDemat) m_dematObservation = m_dependencies.observeDemat(m_dependencies.presenter);
}

void ZNTTabBarController::viewDidAppear(bool animated) {
    platform::ui::TabBarController::viewDidAppear(animated);
    m_dependencies.presenter->viewDidAppear();
    // The preparation is scheduled once, at the first appearance, and not at all without a queue;
    // coming back to this screen does not repeat it.
    if (const auto& queue = m_dependencies.aheadQueue; queue && !m_aheadScheduled) {
        m_aheadScheduled = true;
        std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
        queue->asyncAfter(queue->now() + kAheadStartDelay, [weakSelf] {
            auto self = std::static_pointer_cast<ZNTTabBarController>(weakSelf.lock());
            if (!self) return;
            // Collected after the delay and not before it, so the tab left out is the one selected
            // by then.
            self->m_stepsAhead = self->stepsAhead();
            self->runAheadStep(0);
        });
    }
}

// A tab the player has already opened runs its steps all the same: they only fill caches then.
std::vector<std::function<void()>> ZNTTabBarController::stepsAhead() {
    std::vector<std::function<void()>> steps;
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    const auto& tabs = viewControllers();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (static_cast<int>(i) == selectedIndex()) continue;
        auto* navigation = dynamic_cast<platform::ui::NavigationController*>(tabs[i].get());
        // For a navigation stack the first screen is the one to prepare; any other tab is prepared
        // itself, as is a stack that is still empty.
        auto* root = navigation && !navigation->viewControllers().empty() ? navigation->viewControllers().front().get()
                                                                           : tabs[i].get();
        auto* prepared = dynamic_cast<PreparedAhead*>(root);
        if (!prepared) continue;
        // The tab's view comes before its own steps, and the menu's two steps follow those of all
        // the tabs.
        if (prepared->buildsViewAhead()) {
            steps.push_back([weakSelf, index = static_cast<int>(i)] {
                if (auto self = std::static_pointer_cast<ZNTTabBarController>(weakSelf.lock())) self->loadTabAhead(index);
            });
        }
        for (auto& step : prepared->stepsAhead()) steps.push_back(std::move(step));
    }
    // The menu in two steps: its screen, then its first showing off screen.
    steps.push_back([menu = std::weak_ptr(m_menuViewController)] {
        if (auto strong = menu.lock()) strong->loadViewIfNeeded();
    });
    steps.push_back([weakSelf] {
        if (auto self = std::static_pointer_cast<ZNTTabBarController>(weakSelf.lock())) self->setupMenu();
    });
    return steps;
}

// Runs one step, then waits for the gap before the next, so the queue can do other work in
// between. With two steps, the calls go 0, 1 and 2, and the last one only clears the list.
void ZNTTabBarController::runAheadStep(std::size_t index) {
    if (index >= m_stepsAhead.size()) {
        m_stepsAhead.clear();
        return;
    }
    m_stepsAhead[index]();
    const auto& queue = m_dependencies.aheadQueue;
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    // The weak reference ends the chain if the controller goes away during the gap.
    queue->asyncAfter(queue->now() + kAheadStepGap, [weakSelf, index] {
        if (auto self = std::static_pointer_cast<ZNTTabBarController>(weakSelf.lock())) self->runAheadStep(index + 1);
    });
}

void ZNTTabBarController::viewDidDisappear(bool animated) {
    platform::ui::TabBarController::viewDidDisappear(animated);
    m_dependencies.presenter->detachView();
    m_dematObservation.reset();
}

void ZNTTabBarController::traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) {
    platform::ui::TabBarController::traitCollectionDidChange(previous);
    // The brush and tints hold colours already resolved, so they have to be looked up again when
    // the traits change.
    setupTabBar();
}

// Each of the three buttons leads to its own presenter call; what follows an answer is decided
// there and not here.
void ZNTTabBarController::showAppRatingPopup() {
    auto alert = std::make_shared<platform::ui::AlertController>(R::string::appRating::firstPopupTitle(), std::nullopt);
    alert->setAppearance(ZNTAlertAppearance::current());
    std::weak_ptr<platform::ui::ViewController> weakSelf = weak_from_this();
    // Builds a button's handler from the presenter method it should call. The handler holds the
    // controller weakly, so the alert does not keep it alive and a late answer does nothing.
    auto answer = [weakSelf](void (ZNTTabBarPresenterProtocol::*reply)()) {
        return [weakSelf, reply](const platform::ui::AlertAction&) {
            if (auto self = std::static_pointer_cast<ZNTTabBarController>(weakSelf.lock())) {
                (self->presenter().get()->*reply)();
            }
        };
    };
    alert->addAction({R::string::appRating::firstPopupButtonsYes(), platform::ui::AlertActionStyle::standard,
                      answer(&ZNTTabBarPresenterProtocol::didTapRatingYes), true, {}});
    alert->addAction({R::string::appRating::firstPopupButtonsNo(), platform::ui::AlertActionStyle::standard,
                      answer(&ZNTTabBarPresenterProtocol::didTapRatingNo), true, {}});
    alert->addAction({R::string::appRating::firstPopupButtonsLater(), platform::ui::AlertActionStyle::standard,
                      answer(&ZNTTabBarPresenterProtocol::didTapRatingLater), true, {}});
    present(alert, true);
}

void ZNTTabBarController::requestReview() {
    platform::ui::StoreReview::requestReview(*this, "Quorva Sport", ZNTAlertAppearance::current());
}

void ZNTTabBarController::showAppRatingFeedbackAlert() {
    auto* alert = ZNTBaseAlertView::make<AppRatingFeedbackAlertView>();
    // The answers go through the object made in the constructor, which passes them on to the
    // presenter only while that still exists.
    alert->setDelegate(m_feedbackDelegate);
    ZNTAlertViewManager::show(alert);
}

void ZNTTabBarController::showObsolescenceAlert() {
    // The view's maker is optional; without one the request shows nothing.
    if (m_dependencies.makeObsolescenceAlertView) ZNTAlertViewManager::show(m_dependencies.makeObsolescenceAlertView());
}

void ZNTTabBarController::showErrorAlert(const TabBarErrorAlert& alert) {
    // The actions may present from the tab bar (the winnings-transfer page): they wait for
    // the pop-in to be gone.
    std::optional<QString> secondaryTitle;
    if (alert.secondaryTitle) secondaryTitle = QString::fromStdString(*alert.secondaryTitle);
    // The namespace is spelled out because this method has the same name as the free function and
    // would hide it.
    quorva::showErrorAlert(*this, QString::fromStdString(alert.title), QString::fromStdString(alert.message),
                           QString::fromStdString(alert.primaryTitle), alert.primaryAction, secondaryTitle,
                           alert.secondaryAction, true);
}

}  // namespace quorva
