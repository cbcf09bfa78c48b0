/*
 * Keeps a stack of screens and shows the last one in a stacked widget under a navigation bar.
 * Pushes, pops and setViewControllers() change m_stack first; with a loaded view, a change of the
 * top screen then goes through transition(), which pairs the appearance calls, slides the new
 * screen in and runs the caller's clean-up at the end. Without a view the clean-up runs at once.
 * stackChanged() then refills the bar and has the tab bar update its visibility. updateBar()
 * renews its connections each time, so that the bar follows the screens now in the stack.
 */
#include "platform/ui/NavigationController.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ReleaseLater.h"
#include "platform/ui/TabBarController.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace platform::ui {

namespace {

// Where the slide has the arriving screen. A layout pass of the stack puts its current screen
// back in place, which drew the whole screen there for a frame before it slid in; during the
// slide it goes back to the slide's position at once, before anything is drawn.
class SlidePosition final : public QObject {
public:
    // A slide of the same screen still under way (a pop during its push) stops placing it: two
    // would move it back and forth for ever.
    SlidePosition(QWidget* view, QPoint at) : m_view(view) {
        for (QObject* child : view->children()) {
            if (child->objectName() == kName) delete child;
        }
        setObjectName(kName);
        // The view owns this object and deletes it with itself, which is why transition() holds it
        // through a QPointer.
        setParent(view);
        place(at);
        view->installEventFilter(this);
    }
    void place(QPoint at) {
        // Stored before the move, so that the Move event finds the view where it belongs and the
        // filter leaves it alone.
        m_at = at;
        m_view->move(at);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Putting the view back sends another Move event, but by then the position matches, so the
        // correction ends there.
        if (watched == m_view && event->type() == QEvent::Move && m_view->pos() != m_at) m_view->move(m_at);
        return false;
    }

private:
    static constexpr QLatin1StringView kName{"navigation.slide"};
    QWidget* m_view;
    QPoint m_at;
};

}  // namespace

NavigationController::NavigationController(const std::shared_ptr<ViewController>& root) {
    if (root) {
        addChild(root);
        m_stack.push_back(root);
        root->didMove(this);
    }
}

void NavigationController::loadView() {
    auto* view = new QWidget;
    setAccessibilityIdentifier(view, "navigation");
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new NavigationBar(view);
    // Applies a hidden state that was asked for before the bar existed.
    m_bar->setVisible(!m_barHidden);
    m_content = new QStackedWidget(view);
    layout->addWidget(m_bar);
    layout->addWidget(m_content, 1);
    setView(view);
    connect(m_bar, &NavigationBar::backRequested, this, [this] { popViewController(true); });
    // Only the top screen's view goes in here; transition() adds the views beneath when they come
    // to the top.
    if (!m_stack.empty()) {
        m_content->addWidget(m_stack.back()->view());
        m_content->setCurrentWidget(m_stack.back()->view());
    }
    updateBar();
}

// Takes the press only when there is a screen to go back to and the gate, if one is set, agrees;
// otherwise the event goes on to the base class.
bool NavigationController::eventFilter(QObject* watched, QEvent* event) {
    // A press of the back button that no screen inside took reaches the stack's view.
    if (watched == view() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::BackButton && m_stack.size() > 1 &&
        (!m_interactivePopGate || m_interactivePopGate())) {
        popViewController(true);
        return true;
    }
    return ViewController::eventFilter(watched, event);
}

NavigationBar* NavigationController::navigationBar() {
    loadViewIfNeeded();
    return m_bar;
}

void NavigationController::setNavigationBarHidden(bool hidden, bool /*animated*/) {
    m_barHidden = hidden;
    if (m_bar != nullptr) m_bar->setVisible(!hidden);
}

ViewController* NavigationController::visibleViewController() const {
    ViewController* top = topViewController();
    if (top == nullptr) return nullptr;
    // Looks one level deep: a screen presented by the top one counts as visible in its place.
    if (auto presented = top->presentedViewController()) return presented.get();
    return top;
}

bool NavigationController::hidesBottomBar() const {
    // The root is skipped, as it was not pushed; the offset of 0 keeps an empty stack from
    // stepping past its end. One screen is enough: in A, B, C the bar stays hidden for C when only
    // B asks for it.
    return std::any_of(m_stack.begin() + (m_stack.empty() ? 0 : 1), m_stack.end(),
                       [](const auto& controller) { return controller->hidesBottomBarWhenPushed(); });
}

std::vector<ViewController*> NavigationController::childrenForAppearanceForwarding() const {
    // Only the top screen is on display, so the ones beneath it get no appearance calls.
    if (m_stack.empty() || !isViewLoaded()) return {};
    return {m_stack.back().get()};
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    // Refuses null, a screen that has a parent and one already in the stack, since a second entry
    // would share one view and one parent.
    if (!controller || controller->parentViewController() != nullptr ||
        std::find(m_stack.begin(), m_stack.end(), controller) != m_stack.end()) {
        qWarning("NavigationController::pushViewController: the screen is already in a container");
        return;
    }
    std::shared_ptr<ViewController> from = m_stack.empty() ? nullptr : m_stack.back();
    addChild(controller);
    m_stack.push_back(controller);
    // Without a view there is nothing to slide, so the move is completed at once.
    if (!isViewLoaded()) {
        controller->didMove(this);
        stackChanged();
        return;
    }
    // Held weakly, so that a pending slide does not keep alive a screen that was dropped
    // meanwhile.
    std::weak_ptr<ViewController> weakPushed = controller;
    transition(from, controller, animated, true, [this, weakPushed] {
        if (auto pushed = weakPushed.lock()) pushed->didMove(this);
    });
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    // The last screen stays: the root cannot be popped.
    if (m_stack.size() <= 1) return nullptr;
    std::shared_ptr<ViewController> popped = m_stack.back();
    m_stack.pop_back();
    popped->willMove(nullptr);
    if (!isViewLoaded()) {
        popped->removeFromParent();
        stackChanged();
        return popped;
    }
    // The lambda's strong pointer keeps the screen alive through the slide, for which transition()
    // itself holds only weak ones. Its view is detached before the screen leaves its parent.
    transition(popped, m_stack.back(), animated, false, [this, popped] {
        detachView(*popped);
        popped->removeFromParent();
        releaseLater({popped});
    });
    return popped;
}

NavigationController::Controllers NavigationController::popToRootViewController(bool animated) {
    if (m_stack.empty()) return {};
    return popToViewController(m_stack.front().get(), animated);
}

NavigationController::Controllers NavigationController::popToViewController(const ViewController* controller,
                                                                            bool animated) {
    auto found = std::find_if(m_stack.begin(), m_stack.end(), [&](const auto& c) { return c.get() == controller; });
    // An unknown screen, or the one already on top, leaves nothing to pop and gives an empty
    // result.
    if (found == m_stack.end() || found + 1 == m_stack.end()) return {};
    // From A, B, C, D back to B, popped is C, D and the slide goes from D straight to B; C is not
    // shown on the way. Both copies are taken before the erase, which drops the stack's own
    // pointers.
    Controllers popped(found + 1, m_stack.end());
    std::shared_ptr<ViewController> from = m_stack.back();
    m_stack.erase(found + 1, m_stack.end());
    for (const auto& c : popped) c->willMove(nullptr);
    auto cleanUp = [this, popped] {
        for (const auto& c : popped) {
            detachView(*c);
            c->removeFromParent();
        }
        releaseLater(popped);
    };
    if (!isViewLoaded()) {
        cleanUp();
        stackChanged();
        return popped;
    }
    transition(from, m_stack.back(), animated, false, cleanUp);
    return popped;
}

// Sorts the screens into removed, added and kept; kept ones get no parent calls. From A, B, C to
// A, D, removed is B, C and added is D. Null entries are left out of the new stack.
void NavigationController::setViewControllers(const Controllers& controllers, bool animated) {
    std::shared_ptr<ViewController> from = m_stack.empty() ? nullptr : m_stack.back();
    Controllers removed;
    for (const auto& c : m_stack) {
        if (std::find(controllers.begin(), controllers.end(), c) == controllers.end()) removed.push_back(c);
    }
    Controllers added;
    for (const auto& c : controllers) {
        if (c && std::find(m_stack.begin(), m_stack.end(), c) == m_stack.end()) added.push_back(c);
    }
    for (const auto& c : removed) c->willMove(nullptr);
    for (const auto& c : added) addChild(c);
    m_stack.clear();
    for (const auto& c : controllers) {
        if (c) m_stack.push_back(c);
    }
    auto cleanUp = [this, removed, added] {
        for (const auto& c : removed) {
            detachView(*c);
            c->removeFromParent();
        }
        releaseLater(removed);
        for (const auto& c : added) c->didMove(this);
    };
    std::shared_ptr<ViewController> to = m_stack.empty() ? nullptr : m_stack.back();
    // No slide without a view, with the same screen on top or with an empty stack; the clean-up
    // then runs directly.
    if (!isViewLoaded() || to == from || !to) {
        cleanUp();
        if (isViewLoaded() && to) {
            if (m_content->indexOf(to->view()) < 0) m_content->addWidget(to->view());
            m_content->setCurrentWidget(to->view());
        }
        stackChanged();
        return;
    }
    const bool forward = std::find(m_stack.begin(), m_stack.end(), from) == m_stack.end();
    transition(from, to, animated, forward, cleanUp);
}

void NavigationController::transition(std::shared_ptr<ViewController> from, std::shared_ptr<ViewController> to,
                                      bool animated, bool forward, std::function<void()> after) {
    // Read once and kept for the end, so that each begin below gets its matching end even if this
    // controller leaves the screen during the slide.
    const bool onScreen =
        appearanceState() == AppearanceState::appeared || appearanceState() == AppearanceState::appearing;
    if (m_delegate != nullptr) m_delegate->willShow(*this, *to, animated);
    QWidget* toView = to->view();
    if (m_content->indexOf(toView) < 0) m_content->addWidget(toView);
    if (onScreen && from) from->beginAppearanceTransition(false, animated);
    if (onScreen) to->beginAppearanceTransition(true, animated);
    if (m_stack.empty() || m_stack.back() != to) {
        // The arriving screen moved the stack on while about to appear (it found itself no
        // longer needed): the newer transition shows its own screen; this one only ends.
        if (onScreen && from) from->endAppearanceTransition();
        if (after) after();
        stackChanged();
        return;
    }
    // The stacked widget shows one page at a time, so the leaving screen disappears here and only
    // the arriving one slides.
    m_content->setCurrentWidget(toView);
    stackChanged();

    std::weak_ptr<ViewController> weakFrom = from;
    std::weak_ptr<ViewController> weakTo = to;
    // The slide may outlast this controller. The clean-up passed in uses its raw pointer, so it
    // must run only after this check.
    QPointer<NavigationController> self(this);
    auto finish = [self, onScreen, weakFrom, weakTo, animated, after = std::move(after)] {
        if (self.isNull()) return;
        auto fromNow = weakFrom.lock();
        auto toNow = weakTo.lock();
        if (onScreen && fromNow) fromNow->endAppearanceTransition();
        if (onScreen && toNow) toNow->endAppearanceTransition();
        if (after) after();
        // Told last, when the clean-up has already detached the screens that left.
        if (self->m_delegate != nullptr && toNow) self->m_delegate->didShow(*self, *toNow, animated);
    };
    if (!animated || !Animations::areEnabled()) {
        finish();
        return;
    }
    // The stack drives the slide, so the transition ends even when the arriving screen goes first.
    const int width = m_content->width();
    // In a width of 900 a push starts at x = 900, from the right edge, and a pop at x = -300, a
    // shorter way from the left.
    const QPoint start(forward ? width : -width / 3, 0);
    QPointer<SlidePosition> slide(new SlidePosition(toView, start));
    Animations::animate(
        this, Animations::transitionDuration,
        [slide, start](double progress) {
            // The offset shrinks to zero: a push that started at 900 stands at 450 at progress 0.5
            // and at 0 at the end. The pointer is null once the view is gone or a newer slide of
            // it has taken over.
            if (slide) slide->place(start * (1.0 - progress));
        },
        QEasingCurve::OutCubic, [slide, finish = std::move(finish)](bool) {
            // Removed before the end steps, so that later layout passes may place the view freely;
            // deleting null does nothing.
            delete slide.data();
            finish();
        });
}

void NavigationController::detachView(ViewController& controller) {
    // Asking for the view of a screen that never loaded it could create it just to remove it, so
    // this is checked first.
    if (!controller.isViewLoaded() || m_content == nullptr) return;
    QWidget* view = controller.view();
    // A screen popped from the middle may have a loaded view that is not in the content.
    if (m_content->indexOf(view) < 0) return;
    m_content->removeWidget(view);
    view->hide();
    // removeWidget() leaves the view a child of the stacked widget, which would delete it along
    // with itself.
    view->setParent(nullptr);
}

void NavigationController::stackChanged() {
    updateBar();
    if (TabBarController* tabs = tabBarController()) tabs->updateTabBarVisibility();
}

void NavigationController::updateBar() {
    // Old connections go first: otherwise each refresh would add another set, and a screen no
    // longer on top would still refresh the bar.
    for (const auto& connection : m_barConnections) disconnect(connection);
    m_barConnections.clear();
    if (m_bar == nullptr) return;
    if (m_stack.empty()) {
        m_bar->showItem(nullptr, std::string(), std::nullopt);
        return;
    }
    ViewController* top = m_stack.back().get();
    auto refresh = [this] { updateBar(); };
    m_barConnections.push_back(connect(&top->navigationItem(), &NavigationItem::changed, this, refresh));
    m_barConnections.push_back(connect(top, &ViewController::titleChanged, this, refresh));

    std::optional<std::string> backTitle;
    const NavigationItem& item = top->navigationItem();
    // A screen's own left items take the place of the back button; backTitle then stays unset and
    // the bar hides the button.
    if (m_stack.size() > 1 && !item.hidesBackButton() && item.leftBarButtonItems().empty()) {
        ViewController* previous = m_stack[m_stack.size() - 2].get();
        const NavigationItem& previousItem = previous->navigationItem();
        // The back title comes from the screen beneath, so a change of its item must refresh the
        // bar too.
        m_barConnections.push_back(connect(&previousItem, &NavigationItem::changed, this, refresh));
        // The first one set wins: the back item's title, the back button title, the item's title,
        // then the screen's own title.
        if (previousItem.backBarButtonItem()) {
            backTitle = previousItem.backBarButtonItem()->title();
        } else if (previousItem.backButtonTitle()) {
            backTitle = previousItem.backButtonTitle();
        } else {
            backTitle = previousItem.title().value_or(previous->title());
        }
    }
    m_bar->showItem(&item, item.title().value_or(top->title()), backTitle);
}

}  // namespace platform::ui
