/*
 * Keeps a numbered stack of screens: level 0 is m_root in m_rootHost, and level n is m_levels[n -
 * 1] in its own container. present pushes a level, begins the appearance transitions and passes a
 * closure to animateTransition that ends them. dismiss takes levels off the stack at once, but the
 * screens keep their window and presenter links until a similar closure runs, and a Departure
 * stands for them meanwhile. After stacking changes the overlays are raised again, and keyScope
 * picks the one widget subtree that Escape, Return and Tab act on.
 */
#include "platform/ui/Window.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/KeyRoles.h"
#include "platform/ui/ReleaseLater.h"

#include <QtCore/QDebug>
#include <QtGui/QKeyEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QGraphicsOpacityEffect>

#include <algorithm>
#include <utility>

namespace platform::ui {

namespace {

// Set by the latest makeKeyAndVisible. As a QPointer it reads null, not dangling, once that window
// is destroyed.
QPointer<Window> g_keyWindow;

// Space left above a page sheet, so the screen underneath shows that it is still there.
constexpr int kSheetTopMargin = 40;

// Moves a presented screen in or out as its transition style says. The window drives the
// animation, so `done` runs even when the screen's widgets go first.
void animateTransition(Window& window, QWidget* container, QWidget* view, ModalTransitionStyle style, bool appearing,
                       bool animated, std::function<void()> done) {
    // Without animation `done` runs inside this call, so callers must have settled their own state
    // first: present has pushed its level and dismiss has recorded its departure by then.
    if (!animated || !Animations::areEnabled()) {
        done();
        return;
    }
    if (style == ModalTransitionStyle::crossDissolve && appearing) {
        Animations::fadeIn(container, &window, Animations::transitionDuration, QEasingCurve::OutCubic,
                           [done = std::move(done)](bool) { done(); });
        return;
    }
    if (style == ModalTransitionStyle::crossDissolve) {
        // The container takes ownership of the effect and deletes it when another effect replaces
        // it, so the animation step watches it through a QPointer.
        QPointer<QGraphicsOpacityEffect> effect = new QGraphicsOpacityEffect(container);
        effect->setOpacity(1.0);
        container->setGraphicsEffect(effect);
        QPointer<QWidget> fading(container);
        Animations::animate(
            &window, Animations::transitionDuration,
            [effect](double progress) {
                if (effect) effect->setOpacity(1.0 - progress);
            },
            QEasingCurve::OutCubic,
            [fading, effect, done = std::move(done)](bool) {
                // Setting a null effect deletes the current one, so this is done just while the
                // container still carries the effect installed here.
                if (fading && effect && fading->graphicsEffect() == effect) fading->setGraphicsEffect(nullptr);
                done();
            });
        return;
    }
    // The caller has already placed the view, so its present position is the resting one. A page
    // sheet in a container 844 high arrives from y = 844 to y = 40 and is at 844 + (40 - 844) *
    // 0.5 = 442 when progress is one half; leaving runs the same path backwards.
    const QPoint resting = view->pos();
    const QPoint offscreen(resting.x(), container->height());
    const QPoint from = appearing ? offscreen : resting;
    const QPoint to = appearing ? resting : offscreen;
    view->move(from);
    QPointer<QWidget> moving(view);
    Animations::animate(
        &window, Animations::transitionDuration,
        [moving, from, to](double progress) {
            if (moving) moving->move(from + (to - from) * progress);
        },
        QEasingCurve::OutCubic, [done = std::move(done)](bool) { done(); });
}

// The key roles shown inside `scope`, innermost first.
std::vector<KeyRoles*> shownRoles(const QWidget& scope) {
    // Each entry pairs the roles with the number of parent steps from their own widget up to
    // `scope`: 0 for `scope` itself, 2 for a card nested two widgets down.
    std::vector<std::pair<int, KeyRoles*>> found;
    for (KeyRoles* roles : scope.findChildren<KeyRoles*>()) {
        if (!roles->scope()->isVisible()) continue;
        int depth = 0;
        for (const QWidget* up = roles->scope(); up && up != &scope; up = up->parentWidget()) ++depth;
        found.emplace_back(depth, roles);
    }
    // Deepest first, so a nested card is asked before the view around it. The stable sort leaves
    // roles of equal depth in the order findChildren gave them.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<KeyRoles*> roles;
    for (const auto& [depth, shown] : found) roles.push_back(shown);
    return roles;
}

// The controls Tab reaches inside `scope`, in reading order: rows from the top (centres within
// a few points of each other share a row), each from the left.
std::vector<QWidget*> readingOrder(QWidget& scope) {
    constexpr int kRowTolerance = 8;
    struct Placed {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Placed> placed;
    for (QWidget* widget : scope.findChildren<QWidget*>()) {
        // A widget with a focus proxy hands its focus on, so listing it would add a stop that
        // lands on another widget.
        if ((widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || widget->focusProxy() || !widget->isVisible() ||
            !widget->isEnabled() || widget->width() <= 0 || widget->height() <= 0) {
            continue;
        }
        // The widgets have different parents, so their positions compare correctly only once
        // mapped to the window's coordinates.
        placed.push_back({widget, QRect(widget->mapTo(scope.window(), QPoint(0, 0)), widget->size())});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.center().y() < b.rect.center().y(); });
    std::vector<QWidget*> order;
    // A row is measured from its first widget, not from the previous one, so a slowly descending
    // run cannot grow into one long row. Centres at 100, 106 and 110 give the row {100, 106},
    // since 110 - 100 exceeds 8, and a new row starts at 110.
    for (std::size_t start = 0; start < placed.size();) {
        std::size_t end = start + 1;
        while (end < placed.size() && placed[end].rect.center().y() - placed[start].rect.center().y() <= kRowTolerance) ++end;
        std::stable_sort(placed.begin() + static_cast<long>(start), placed.begin() + static_cast<long>(end),
                         [](const Placed& a, const Placed& b) { return a.rect.left() < b.rect.left(); });
        for (std::size_t i = start; i < end; ++i) order.push_back(placed[i].widget);
        start = end;
    }
    return order;
}

}  // namespace

// m_rootHost is the first child created, and Qt stacks later siblings above earlier ones, so
// containers and overlays land over it.
Window::Window(QWidget* parent) : QWidget(parent), m_rootHost(new QWidget(this)) {
    setAccessibilityIdentifier(this, "window");
    setAccessibilityIdentifier(m_rootHost, "window.root");
    resize(390, 844);
}

Window::~Window() {
    // Screens outlive the window's widgets only if someone else holds them; their
    // widgets must not be deleted with the window then.
    for (auto& level : m_levels) {
        if (level.controller && level.controller->isViewLoaded()) level.controller->view()->setParent(nullptr);
        level.controller->m_window = nullptr;
    }
    if (m_root) {
        // Someone else may still hold the root screen. A stale m_window would point at a destroyed
        // window, and present refuses a screen whose m_window is set.
        m_root->m_window = nullptr;
        if (m_root->isViewLoaded()) m_root->view()->setParent(nullptr);
    }
    if (g_keyWindow == this) g_keyWindow = nullptr;
}

Window* Window::keyWindow() { return g_keyWindow.data(); }

// Swaps the root screen; null leaves the window without one. The appearance calls are interleaved,
// both begins before both ends, and are made just when the window is visible. In a hidden window
// the new screen stays disappeared until makeKeyAndVisible runs its transition.
void Window::setRootViewController(const std::shared_ptr<ViewController>& controller) {
    if (controller == m_root) return;
    std::shared_ptr<ViewController> old = m_root;
    // Assigned before the appearance calls, so a screen that asks for the root from within them
    // gets the new one.
    m_root = controller;
    const bool visible = isVisible();
    if (controller) {
        controller->m_window = this;
        QWidget* view = controller->view();
        view->setParent(m_rootHost);
        view->setGeometry(m_rootHost->rect());
        // QWidget::setParent hides the widget it moves, so it has to be shown again.
        view->show();
    }
    if (visible && old) old->beginAppearanceTransition(false, false);
    if (visible && controller) controller->beginAppearanceTransition(true, false);
    if (visible && old) old->endAppearanceTransition();
    if (visible && controller) controller->endAppearanceTransition();
    // The old view is detached after its transition has ended, which keeps it in the widget tree
    // while the appearance calls run.
    if (old) {
        old->m_window = nullptr;
        if (old->isViewLoaded()) {
            old->view()->hide();
            old->view()->setParent(nullptr);
        }
        // The local reference goes to releaseLater instead of being dropped at return; `old` is
        // empty from here on.
        releaseLater({std::move(old)});
    }
}

void Window::makeKeyAndVisible() {
    g_keyWindow = this;
    // Just a root in the disappeared state gets a transition, so calling this again on a shown
    // window lays it out and shows it without repeating the appearance calls.
    const bool appears = m_root && m_root->appearanceState() == AppearanceState::disappeared;
    if (appears) m_root->beginAppearanceTransition(true, false);
    layoutLevels();
    show();
    if (appears) {
        // Layout is completed between show and the end of the transition, so the screen has its
        // final geometry when told it has appeared.
        m_root->layoutIfNeeded();
        m_root->endAppearanceTransition();
    }
}

std::vector<std::shared_ptr<ViewController>> Window::presentedViewControllers() const {
    std::vector<std::shared_ptr<ViewController>> result;
    for (const auto& level : m_levels) result.push_back(level.controller);
    return result;
}

std::shared_ptr<ViewController> Window::topLevelViewController() const {
    return m_levels.empty() ? m_root : m_levels.back().controller;
}

void Window::setUserInterfaceStyle(UserInterfaceStyle style) {
    if (m_traits.userInterfaceStyle == style) return;
    const TraitCollection previous = m_traits;
    m_traits.userInterfaceStyle = style;
    // The list is copied before anyone is notified: a screen may present or dismiss in response,
    // which would change m_levels during the loop. The copies also keep the screens alive until it
    // ends.
    std::vector<std::shared_ptr<ViewController>> screens;
    if (m_root) screens.push_back(m_root);
    for (const auto& level : m_levels) screens.push_back(level.controller);
    for (const auto& screen : screens) screen->propagateTraitCollectionChange(previous);
}

void Window::addOverlayView(QWidget* view, bool fillsWindow) {
    if (view == nullptr) return;
    // Adding a view that is already an overlay thus moves it to the top with the new
    // `fillsWindow`, instead of listing it twice.
    removeOverlayView(view);
    view->setParent(this);
    if (fillsWindow) view->setGeometry(rect());
    view->show();
    view->raise();
    m_overlays.push_back({view, fillsWindow});
}

void Window::removeOverlayView(QWidget* view) {
    auto found = std::find_if(m_overlays.begin(), m_overlays.end(), [&](const Overlay& o) { return o.view == view; });
    if (found == m_overlays.end()) return;
    m_overlays.erase(found);
    // A view that has since been given another parent is just forgotten here; hiding or
    // unparenting it would disturb its new place.
    if (view->parentWidget() == this) {
        view->hide();
        view->setParent(nullptr);
    }
}

void Window::raiseOverlays() {
    // Overlays deleted elsewhere leave null pointers in the list; they are dropped first because
    // the loop below dereferences each entry. Raising in list order leaves the latest added on
    // top.
    m_overlays.erase(std::remove_if(m_overlays.begin(), m_overlays.end(), [](const Overlay& o) { return o.view.isNull(); }),
                     m_overlays.end());
    for (const auto& overlay : m_overlays) overlay.view->raise();
}

QWidget* Window::keyScope() const {
    // Searched from the newest overlay down. One without shown key roles is passed over, so it
    // does not take the keys from the sheet or screen beneath it.
    for (auto it = m_overlays.rbegin(); it != m_overlays.rend(); ++it) {
        if (it->view && it->view->isVisible() && !shownRoles(*it->view).empty()) return it->view.data();
    }
    for (auto it = m_levels.rbegin(); it != m_levels.rend(); ++it) {
        if (it->container && it->container->isVisible()) return it->container.data();
    }
    return m_rootHost;
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool escape = event->key() == Qt::Key_Escape;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return with Shift, or any other modifier, goes to the base class. The keypad flag is masked
    // out because the keypad's Enter key carries it.
    if ((!escape && !enter) || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    QWidget* scope = keyScope();
    const auto roles = shownRoles(*scope);
    if (escape) {
        for (KeyRoles* shown : roles) {
            if (shown->escape()) return;
        }
        // A pop-in that must be answered keeps Escape from what lies beneath it.
        if (!roles.empty() && scope != m_rootHost) return;
    } else {
        // Return presses the button that has the focus, else the default one.
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        // focusWidget() can name a button on a screen that is now covered, so the button must also
        // lie inside the key scope before Return may click it.
        if (focused && focused->isVisible() && focused->isEnabled() && scope->isAncestorOf(focused)) {
            focused->click();
            return;
        }
        for (KeyRoles* shown : roles) {
            if (shown->pressDefault()) return;
        }
    }
    QWidget::keyPressEvent(event);
}

// Replaces Qt's own focus chain with the reading order, worked out afresh on each call so that it
// follows layout and visibility changes. With no control to reach it returns false and moves
// nothing.
bool Window::focusNextPrevChild(bool next) {
    QWidget* scope = keyScope();
    const auto order = readingOrder(*scope);
    if (order.empty()) return false;
    const int count = static_cast<int>(order.size());
    QWidget* focused = focusWidget();
    int at = -1;
    for (int i = 0; i < count; ++i) {
        // Focus inside a composite control counts as being at that control, so Tab moves on from
        // it as a whole.
        if (focused && (order[static_cast<std::size_t>(i)] == focused || order[static_cast<std::size_t>(i)]->isAncestorOf(focused))) at = i;
    }
    // Adding count - 1 is a step back that stays non-negative under the modulo. With 4 controls,
    // forward from 3 gives 4 % 4 = 0 and back from 0 gives 3 % 4 = 3. If the focus is outside the
    // scope, Tab starts at the first control and Shift+Tab at the last.
    const int to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    QWidget* target = order[static_cast<std::size_t>(to)];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A control scrolled out of its list comes into view.
    for (QWidget* up = target->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(target);
    }
    return true;
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutLevels();
}

void Window::layoutLevels() {
    m_rootHost->setGeometry(rect());
    if (m_root && m_root->isViewLoaded()) m_root->view()->setGeometry(m_rootHost->rect());
    for (const auto& level : m_levels) {
        // A container is watched, not owned, by its level and may already have been deleted.
        if (level.container.isNull()) continue;
        level.container->setGeometry(rect());
        level.controller->view()->setGeometry(frameOfPresented(*level.controller));
    }
    for (const auto& overlay : m_overlays) {
        if (!overlay.view.isNull() && overlay.fills) overlay.view->setGeometry(rect());
    }
}

// A page sheet in a 390 by 844 window gets (0, 40, 390, 804); in a window lower than the margin
// its height is held at 0. The rectangle also serves as container coordinates, because containers
// fill the window from its origin.
QRect Window::frameOfPresented(const ViewController& controller) const {
    if (controller.modalPresentationStyle() == ModalPresentationStyle::pageSheet) {
        return QRect(0, kSheetTopMargin, width(), std::max(0, height() - kSheetTopMargin));
    }
    return rect();
}

// Climbs to the outermost parent first, so a child screen counts as being on its container
// screen's level. With A and B presented, a child of B yields 2, the root 0, and a screen in
// neither place -1.
int Window::levelOf(const ViewController& controller) const {
    const ViewController* top = &controller;
    while (top->parentViewController() != nullptr) top = top->parentViewController();
    if (top == m_root.get()) return 0;
    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        if (m_levels[i].controller.get() == top) return static_cast<int>(i) + 1;
    }
    return -1;
}

// The level must lie between 0 and m_levels.size(). Callers deal with the -1 of levelOf
// beforehand, since it would index outside the vector.
ViewController* Window::controllerAt(int level) const {
    if (level == 0) return m_root.get();
    return m_levels[static_cast<std::size_t>(level - 1)].controller.get();
}

// May return null for a presented level whose container has been deleted, so callers test the
// result.
QWidget* Window::hostAt(int level) const {
    if (level == 0) return m_rootHost;
    return m_levels[static_cast<std::size_t>(level - 1)].container.data();
}

void Window::present(ViewController& presenter, const std::shared_ptr<ViewController>& controller, bool animated,
                     ViewController::Completion completion) {
    const int level = levelOf(presenter);
    // A new screen can go just above the top level: with two screens presented, the presenter must
    // be on level 2.
    if (level < 0 || level != static_cast<int>(m_levels.size())) {
        qWarning("Window::present: the presenting screen is not on the top level or already presents a screen");
        return;
    }
    // m_window stays set until a dismissal has finished, so a screen that is still on its way out
    // is refused here too.
    if (controller->parentViewController() != nullptr || controller->m_window != nullptr) {
        qWarning("Window::present: the screen is already shown elsewhere");
        return;
    }
    // The covered screen is the outermost one on that level, which can be a parent of the
    // presenter. Only a full-screen presentation hides it; under a sheet it stays partly visible
    // and gets no appearance calls.
    ViewController* covered = controllerAt(level);
    const bool coversAll = controller->modalPresentationStyle() == ModalPresentationStyle::fullScreen;

    controller->m_window = this;
    controller->m_presenting = &presenter;
    // A non-owning link; the entry in m_levels is what keeps the presented screen alive.
    presenter.m_presented = controller;

    auto* container = new QWidget(this);
    setAccessibilityIdentifier(container, "window.presentation");
    container->setGeometry(rect());
    if (controller->modalPresentationStyle() == ModalPresentationStyle::pageSheet) {
        container->setAutoFillBackground(true);
        QPalette palette = container->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 0, 100));
        container->setPalette(palette);
    }
    QWidget* view = controller->view();
    view->setParent(container);
    view->setGeometry(frameOfPresented(*controller));
    view->show();
    container->show();
    // The container goes above the lower levels, which also puts it above the overlays until
    // raiseOverlays lifts them again.
    container->raise();
    raiseOverlays();
    // Pushed before the appearance calls, so a screen that asks for its level or the top screen
    // from within them gets the new state.
    m_levels.push_back({controller, container});

    if (coversAll) covered->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    QPointer<Window> self(this);
    std::weak_ptr<ViewController> weakCovered = covered->weak_from_this();
    // Runs when the arrival ends, perhaps long after this call, so the window and the covered
    // screen are held weakly while the presented screen is kept alive.
    auto finish = [self, controller, weakCovered, coversAll, level, completion = std::move(completion)] {
        if (self.isNull()) return;
        // Dismissed before its arrival ended: the dismissal ends the appearance and shows what it covered.
        if (self->levelOf(*controller) == level + 1) {
            controller->endAppearanceTransition();
            if (coversAll) {
                if (auto coveredNow = weakCovered.lock()) coveredNow->endAppearanceTransition();
                // The covered host is hidden only now, because it shows behind the arriving screen
                // during the animation.
                if (QWidget* host = self->hostAt(level)) host->hide();
            }
        }
        if (completion) completion();
    };
    animateTransition(*this, container, view, controller->modalTransitionStyle(), true, animated, std::move(finish));
}

void Window::dismiss(ViewController& from, bool animated, ViewController::Completion completion) {
    const int level = levelOf(from);
    const int top = static_cast<int>(m_levels.size());
    // A screen with others above it dismisses those and stays; the top one dismisses itself. With
    // three levels, a call from level 1 gives 2 and removes levels 2 and 3, and a call from level
    // 3 gives 3. The root with nothing above it, or a screen on no level, gives 0.
    const int first = level < 0 ? 0 : (top > level ? level + 1 : level);
    if (first == 0) {
        // Nothing left on the levels: a screen already on its way out ends its transition first.
        if (const auto departure = departureConcerning(from, level)) {
            departure->waiting.push_back(std::move(completion));
            return;
        }
        if (completion) completion();
        return;
    }
    // Level n sits at index n - 1. The copies keep the screens alive once they are off the stack,
    // and levelOf and keyScope stop seeing them from here on, before the animation.
    std::vector<Level> removed(m_levels.begin() + (first - 1), m_levels.end());
    m_levels.erase(m_levels.begin() + (first - 1), m_levels.end());
    std::shared_ptr<ViewController> revealed = controllerAt(first - 1)->shared_from_this();
    // A screen under a sheet never disappeared and needs no transition. `disappearing` covers a
    // full-screen arrival that is dismissed before it ended.
    const bool revealedComesBack = revealed->appearanceState() == AppearanceState::disappeared ||
                                   revealed->appearanceState() == AppearanceState::disappearing;

    for (auto it = removed.rbegin(); it != removed.rend(); ++it) it->controller->beginAppearanceTransition(false, animated);
    // Undoes the hiding done when a full-screen arrival finished; otherwise the leaving screen
    // would uncover nothing.
    if (QWidget* host = hostAt(first - 1)) host->show();
    if (revealedComesBack) revealed->beginAppearanceTransition(true, animated);

    const Level& topLevel = removed.back();
    QWidget* topContainer = topLevel.container.data();
    QWidget* topView = topLevel.controller->view();
    const ModalTransitionStyle style = topLevel.controller->modalTransitionStyle();
    auto departure = std::make_shared<Departure>();
    departure->revealed = revealed;
    for (const auto& level : removed) departure->leaving.push_back(level.controller);
    // Recorded before the animation starts, because without animation the closure below runs at
    // once and must find the entry to remove.
    m_departures.push_back(departure);
    QPointer<Window> self(this);
    auto finish = [self, departure, removed, revealed, revealedComesBack, completion = std::move(completion)]() mutable {
        // The window may be gone by now. The screens' own transitions and links are still settled
        // in that case.
        if (self) {
            auto& departures = self->m_departures;
            departures.erase(std::remove(departures.begin(), departures.end(), departure), departures.end());
        }
        if (revealedComesBack) revealed->endAppearanceTransition();
        for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
            const auto& controller = it->controller;
            controller->endAppearanceTransition();
            // The presenter may already show another screen, presented while this one left.
            ViewController* presenter = controller->m_presenting;
            if (presenter && presenter->m_presented.lock() == controller) presenter->m_presented.reset();
            controller->m_presenting = nullptr;
            controller->m_window = nullptr;
            if (controller->isViewLoaded()) {
                controller->view()->hide();
                controller->view()->setParent(nullptr);
            }
            // The view was unparented above, so deleting the container does not take the screen's
            // view with it.
            delete it->container.data();
        }
        if (completion) completion();
        // The list is swapped out before it is walked, so a completion that leads to another
        // dismissal cannot alter it. These run after the dismissal's own completion, in the order
        // they were asked for.
        for (auto& waiting : std::exchange(departure->waiting, {})) {
            if (waiting) waiting();
        }
        std::vector<std::shared_ptr<ViewController>> released;
        for (auto& level : removed) released.push_back(std::move(level.controller));
        removed.clear();
        releaseLater(std::move(released));
    };
    // With its container already deleted there is nothing to animate, so the dismissal is settled
    // immediately.
    if (topContainer == nullptr) {
        finish();
        return;
    }
    animateTransition(*this, topContainer, topView, style, false, animated, std::move(finish));
}

std::shared_ptr<Window::Departure> Window::departureConcerning(const ViewController& from, int level) const {
    const ViewController* top = &from;
    while (top->parentViewController() != nullptr) top = top->parentViewController();
    // The latest departure wins. It matches if it reveals the screen on the given level, or if the
    // outermost parent of `from` is among those leaving; a negative level leaves just the second
    // test.
    for (auto it = m_departures.rbegin(); it != m_departures.rend(); ++it) {
        const auto& departure = *it;
        if (level >= 0 && departure->revealed.lock().get() == controllerAt(level)) return departure;
        for (const auto& leaving : departure->leaving) {
            if (leaving.lock().get() == top) return departure;
        }
    }
    return nullptr;
}

}  // namespace platform::ui
