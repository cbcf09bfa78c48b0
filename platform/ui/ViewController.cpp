/*
 * Runs a screen's life around its root widget: the widget is made on first use, layout passes are
 * wrapped in hooks, and appearance changes are passed down the tree of child screens. A container
 * drives each change as a begin and end pair, and the appearance state makes repeated or unmatched
 * calls harmless. An event filter on the root widget covers resizes and children shown or hidden
 * without a transition. Parents share ownership of their children, while the links upward are raw
 * pointers, so the window and presenter are found by walking up.
 */
#include "platform/ui/ViewController.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtWidgets/QLayout>

#include <algorithm>

namespace platform::ui {

ViewController::ViewController() = default;

// Children and a presented screen can outlive this one through other shared owners, so their raw
// pointers back here are cleared first. The guarded view pointer is null if a parent widget
// already deleted the view, and deleting null does nothing.
ViewController::~ViewController() {
    for (const auto& child : m_children) child->m_parent = nullptr;
    if (auto presented = m_presented.lock()) presented->m_presenting = nullptr;
    delete m_view.data();
}

// The loading flag stops recursion: a loadView override that calls view() before setView gets null
// instead of starting a second load. An override that sets no widget still ends up with a plain
// one, so viewDidLoad can rely on it.
QWidget* ViewController::view() {
    if (m_view.isNull() && !m_loadingView) {
        m_loadingView = true;
        loadView();
        if (m_view.isNull()) setView(new QWidget);
        m_loadingView = false;
        viewDidLoad();
    }
    return m_view.data();
}

void ViewController::loadView() { setView(new QWidget); }

void ViewController::setView(QWidget* view) {
    if (m_view == view) return;
    if (!m_view.isNull()) m_view->removeEventFilter(this);
    m_view = view;
    if (view != nullptr) view->installEventFilter(this);
}

bool ViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view.data()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) runLayoutHooks();
    // A child's widget shown in or taken out of a screen that is already on screen
    // appears or disappears on its own; containers in a transition drive it themselves.
    const bool settledParent = m_parent != nullptr && m_parent->m_appearance == AppearanceState::appeared &&
                               m_parent->shouldAutomaticallyForwardAppearanceMethods();
    // A child already moved by its container is in the appearing state when its widget is shown,
    // so this test fails and the hooks do not run twice.
    if (settledParent && event->type() == QEvent::Show && m_appearance == AppearanceState::disappeared) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    } else if (settledParent && event->type() == QEvent::Hide && m_appearance == AppearanceState::appeared) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    return QObject::eventFilter(watched, event);
}

void ViewController::layoutIfNeeded() {
    if (isViewLoaded()) runLayoutHooks();
}

void ViewController::runLayoutHooks() {
    // A hook or the layout may resize the root widget, which comes back here through the event
    // filter. The nested pass is dropped, not queued.
    if (m_inLayout) return;
    m_inLayout = true;
    viewWillLayoutSubviews();
    if (QLayout* layout = m_view->layout()) layout->activate();
    viewDidLayoutSubviews();
    m_inLayout = false;
}

std::vector<ViewController*> ViewController::childrenForAppearanceForwarding() const {
    std::vector<ViewController*> result;
    if (m_view.isNull()) return result;
    for (const auto& child : m_children) {
        if (!child->isViewLoaded()) continue;
        QWidget* childView = child->m_view.data();
        // Visibility is asked relative to this screen's widget, so a child counts even while the
        // window itself is still hidden.
        if (m_view->isAncestorOf(childView) && childView->isVisibleTo(m_view.data())) result.push_back(child.get());
    }
    return result;
}

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    if (isAppearing) {
        // A transition can be reversed midway: a disappearing screen may begin appearing again.
        // The state is set before the hook, so a repeated begin from inside it returns here.
        if (m_appearance == AppearanceState::appearing || m_appearance == AppearanceState::appeared) return;
        loadViewIfNeeded();
        m_appearance = AppearanceState::appearing;
        m_appearanceAnimated = animated;
        viewWillAppear(animated);
        runLayoutHooks();
    } else {
        if (m_appearance == AppearanceState::disappearing || m_appearance == AppearanceState::disappeared) return;
        m_appearance = AppearanceState::disappearing;
        m_appearanceAnimated = animated;
        viewWillDisappear(animated);
    }
    if (!shouldAutomaticallyForwardAppearanceMethods()) return;
    for (ViewController* child : childrenForAppearanceForwarding()) child->beginAppearanceTransition(isAppearing, animated);
}

void ViewController::endAppearanceTransition() {
    bool appearing = false;
    if (m_appearance == AppearanceState::appearing) {
        m_appearance = AppearanceState::appeared;
        appearing = true;
        viewDidAppear(m_appearanceAnimated);
    } else if (m_appearance == AppearanceState::disappearing) {
        m_appearance = AppearanceState::disappeared;
        viewDidDisappear(m_appearanceAnimated);
    } else {
        return;
    }
    if (!shouldAutomaticallyForwardAppearanceMethods()) return;
    const AppearanceState pending = appearing ? AppearanceState::appearing : AppearanceState::disappearing;
    // The list may change while children run their hooks; hold them meanwhile.
    std::vector<std::shared_ptr<ViewController>> children;
    for (ViewController* child : childrenForAppearanceForwarding()) {
        // Only children that began the same change are ended; one added midway and still
        // disappeared gets no viewDidAppear without its viewWillAppear.
        if (child->m_appearance == pending) children.push_back(child->shared_from_this());
    }
    for (const auto& child : children) child->endAppearanceTransition();
}

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this || child->m_parent == this) return;
    // The old parent lets go first, so the child hears didMove(nullptr) before willMove with the
    // new parent.
    if (child->m_parent != nullptr) child->removeFromParent();
    child->willMove(this);
    m_children.push_back(child);
    child->m_parent = this;
}

void ViewController::removeFromParent() {
    ViewController* parent = m_parent;
    if (parent == nullptr) return;
    // The parent's list may hold the last reference; this one keeps the object alive through
    // didMove. The screen must therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    auto& siblings = parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    m_parent = nullptr;
    didMove(nullptr);
}

NavigationController* ViewController::navigationController() const {
    if (m_parent == nullptr) return nullptr;
    if (auto* navigation = dynamic_cast<NavigationController*>(m_parent)) return navigation;
    // Goes through the virtual call, so a container's override can end the search; the tab bar
    // lookup below walks the parents directly.
    return m_parent->navigationController();
}

TabBarController* ViewController::tabBarController() const {
    for (ViewController* ancestor = m_parent; ancestor != nullptr; ancestor = ancestor->m_parent) {
        if (auto* tabs = dynamic_cast<TabBarController*>(ancestor)) return tabs;
    }
    return nullptr;
}

Window* ViewController::window() const {
    for (const ViewController* node = this; node != nullptr; node = node->m_parent) {
        if (node->m_window != nullptr) return node->m_window;
    }
    return nullptr;
}

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion) {
    Window* host = window();
    if (host == nullptr || !controller) {
        qWarning("ViewController::present: the presenting screen is not in a window");
        return;
    }
    host->present(*this, controller, animated, std::move(completion));
}

void ViewController::dismiss(bool animated, Completion completion) {
    Window* host = window();
    if (host == nullptr) {
        // With no window there is nothing to dismiss, yet the completion still runs, at once, so a
        // caller waiting on it continues.
        if (completion) completion();
        return;
    }
    host->dismiss(*this, animated, std::move(completion));
}

ViewController* ViewController::presentingViewController() const {
    // If A presented container N and B is inside N, B has no presenter of its own, so the walk
    // reaches N and returns A.
    for (const ViewController* node = this; node != nullptr; node = node->m_parent) {
        if (node->m_presenting != nullptr) return node->m_presenting;
    }
    return nullptr;
}

void ViewController::setTitle(std::string title) {
    m_title = std::move(title);
    emit titleChanged();
}

TraitCollection ViewController::traitCollection() const {
    Window* host = window();
    return host != nullptr ? host->traitCollection() : TraitCollection{};
}

void ViewController::propagateTraitCollectionChange(std::optional<TraitCollection> previous) {
    traitCollectionDidChange(previous);
    // The copy keeps the loop valid and the children alive if a hook adds or removes screens.
    const auto children = m_children;
    for (const auto& child : children) child->propagateTraitCollectionChange(previous);
}

}  // namespace platform::ui
