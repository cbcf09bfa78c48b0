/*
 * Keeps a list of child screens and shows the selected one in a stacked widget above a tab bar. A
 * tap goes through tabTapped, which asks the delegate, to setSelectedIndex and on to show, which
 * brings up the page and marks its tab. Tabs and selection may be set before the view exists;
 * loadView then shows them. While the controller is on screen, a change of tab is wrapped in
 * paired appearance calls. Item and title signals lead to refreshBar, which gives the bar new
 * entries.
 */
#include "platform/ui/TabBarController.h"

#include "platform/ui/AccessibilityIdentifier.h"
#include "platform/ui/NavigationController.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace platform::ui {

namespace {

// A navigation stack shows its root screen's tab item and title in the tab bar.
ViewController* tabItemOwner(ViewController* tab) {
    // An empty stack has no root screen yet, so it stands for itself.
    if (auto* navigation = dynamic_cast<NavigationController*>(tab); navigation && !navigation->viewControllers().empty()) {
        return navigation->viewControllers().front().get();
    }
    return tab;
}

}  // namespace

TabBarController::TabBarController() = default;

void TabBarController::loadView() {
    auto* view = new QWidget;
    setAccessibilityIdentifier(view, "tabbarcontroller");
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_content = new QStackedWidget(view);
    m_bar = new TabBar(view);
    layout->addWidget(m_content, 1);
    layout->addWidget(m_bar);
    setView(view);
    connect(m_bar, &TabBar::tabTapped, this, [this](int index) { tabTapped(index); });
    // Tabs and selection may have been set before the bar and the stack existed, so both are
    // brought up to date here.
    refreshBar();
    if (m_selected >= 0) show(m_selected);
}

TabBar* TabBarController::tabBar() {
    loadViewIfNeeded();
    return m_bar;
}

std::vector<ViewController*> TabBarController::childrenForAppearanceForwarding() const {
    ViewController* selected = selectedViewController();
    // Hidden tabs are not on screen and get nothing forwarded; before the view is loaded, neither
    // does the selected one.
    if (selected == nullptr || !isViewLoaded()) return {};
    return {selected};
}

ViewController* TabBarController::selectedViewController() const {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_tabs.size())) return nullptr;
    return m_tabs[static_cast<std::size_t>(m_selected)].get();
}

void TabBarController::setSelectedViewController(const ViewController* controller) {
    // A controller that is not among the tabs, null included, leaves the selection as it is.
    auto found = std::find_if(m_tabs.begin(), m_tabs.end(), [&](const auto& c) { return c.get() == controller; });
    if (found != m_tabs.end()) setSelectedIndex(static_cast<int>(found - m_tabs.begin()));
}

void TabBarController::setViewControllers(const Controllers& controllers, bool /*animated*/) {
    const bool onScreen =
        appearanceState() == AppearanceState::appeared || appearanceState() == AppearanceState::appearing;
    // Held by shared pointer: the tab may leave m_tabs below, yet it is still compared with the
    // new selection at the end.
    std::shared_ptr<ViewController> oldSelected = selectedViewController() ? m_tabs[static_cast<std::size_t>(m_selected)]
                                                                           : nullptr;
    const Controllers old = m_tabs;
    for (const auto& c : old) {
        if (std::find(controllers.begin(), controllers.end(), c) != controllers.end()) continue;
        c->willMove(nullptr);
        if (c->isViewLoaded() && m_content != nullptr && m_content->indexOf(c->view()) >= 0) {
            // A removed tab that was on show still gets its pair of disappearing calls, while its
            // page is in the stack.
            if (onScreen && c == oldSelected) {
                c->beginAppearanceTransition(false, false);
                c->endAppearanceTransition();
            }
            m_content->removeWidget(c->view());
            c->view()->hide();
            // removeWidget leaves the page a child of the stack; without a parent it is not freed
            // along with the stack.
            c->view()->setParent(nullptr);
        }
        c->removeFromParent();
    }
    m_tabs.clear();
    for (const auto& c : controllers) {
        if (!c) continue;
        // Tabs kept from before already have this parent and are not told of a move again.
        if (c->parentViewController() != this) {
            addChild(c);
            c->didMove(this);
        }
        m_tabs.push_back(c);
    }
    int index = -1;
    // The selected tab stays selected wherever it moved. If it is gone, the old index is clamped:
    // index 2 with two tabs left gives 1, and -1 gives 0.
    if (!m_tabs.empty()) {
        auto kept = std::find(m_tabs.begin(), m_tabs.end(), oldSelected);
        index = kept != m_tabs.end() ? static_cast<int>(kept - m_tabs.begin())
                                     : std::clamp(m_selected, 0, static_cast<int>(m_tabs.size()) - 1);
    }
    // Set before refreshBar, which marks the selected tab and decides from it whether the bar is
    // visible.
    m_selected = index;
    refreshBar();
    if (!isViewLoaded() || index < 0) return;
    ViewController* selected = selectedViewController();
    // A selection that was kept gets no new appearance calls; show still runs to mark its new
    // index in the bar.
    const bool wasShown = selected == oldSelected.get();
    if (onScreen && !wasShown) selected->beginAppearanceTransition(true, false);
    show(index);
    if (onScreen && !wasShown) selected->endAppearanceTransition();
}

void TabBarController::setSelectedIndex(int index) {
    // Selecting the current tab again stops here, so its appearance calls are not repeated.
    if (index < 0 || index >= static_cast<int>(m_tabs.size()) || index == m_selected) return;
    std::shared_ptr<ViewController> from = selectedViewController() ? m_tabs[static_cast<std::size_t>(m_selected)]
                                                                    : nullptr;
    std::shared_ptr<ViewController> to = m_tabs[static_cast<std::size_t>(index)];
    m_selected = index;
    // Before the view is loaded it is enough to keep the index.
    if (!isViewLoaded()) return;
    const bool onScreen =
        appearanceState() == AppearanceState::appeared || appearanceState() == AppearanceState::appearing;
    to->loadViewIfNeeded();
    // The calls come before the widgets switch, so a shown tab is not taken for a newly embedded child.
    if (onScreen && from) from->beginAppearanceTransition(false, false);
    if (onScreen) to->beginAppearanceTransition(true, false);
    show(index);
    if (onScreen && from) from->endAppearanceTransition();
    if (onScreen) to->endAppearanceTransition();
}

void TabBarController::tabTapped(int index) {
    if (index < 0 || index >= static_cast<int>(m_tabs.size())) return;
    // Held through the delegate calls, which may replace the tabs. setSelectedIndex checks the
    // range again for the same reason.
    std::shared_ptr<ViewController> controller = m_tabs[static_cast<std::size_t>(index)];
    if (m_delegate != nullptr && !m_delegate->shouldSelect(*this, *controller)) return;
    setSelectedIndex(index);
    if (m_delegate != nullptr) m_delegate->didSelect(*this, *controller);
}

// Needs a loaded view and a valid index. A page joins the stack at its first showing and stays
// there, so later switches only change the current page.
void TabBarController::show(int index) {
    ViewController* controller = m_tabs[static_cast<std::size_t>(index)].get();
    QWidget* view = controller->view();
    if (m_content->indexOf(view) < 0) m_content->addWidget(view);
    m_content->setCurrentWidget(view);
    m_bar->setSelectedIndex(index);
    updateTabBarVisibility();
}

void TabBarController::loadTabAhead(int index) {
    // An empty stack would make the first page added its current one.
    if (index < 0 || index >= static_cast<int>(m_tabs.size()) || !isViewLoaded() || m_content->count() == 0) return;
    QWidget* view = m_tabs[static_cast<std::size_t>(index)]->view();
    if (m_content->indexOf(view) < 0) m_content->addWidget(view);
}

void TabBarController::refreshBar() {
    // Old connections go first; otherwise each refresh would add another set and one change would
    // refresh the bar several times.
    for (const auto& connection : m_itemConnections) disconnect(connection);
    m_itemConnections.clear();
    for (const auto& c : m_tabs) {
        ViewController* owner = tabItemOwner(c.get());
        m_itemConnections.push_back(connect(&owner->tabBarItem(), &TabBarItem::changed, this, [this] { refreshBar(); }));
        m_itemConnections.push_back(connect(owner, &ViewController::titleChanged, this, [this] { refreshBar(); }));
    }
    if (m_bar == nullptr) return;
    std::vector<TabBar::Entry> entries;
    for (const auto& c : m_tabs) {
        ViewController* owner = tabItemOwner(c.get());
        entries.push_back({&owner->tabBarItem(), owner->title()});
    }
    m_bar->setEntries(entries);
    m_bar->setSelectedIndex(m_selected);
    updateTabBarVisibility();
}

void TabBarController::updateTabBarVisibility() {
    if (m_bar == nullptr) return;
    auto* navigation = dynamic_cast<NavigationController*>(selectedViewController());
    // Only a navigation stack can hide the bar; with a plain screen, or with no tab, it shows.
    m_bar->setVisible(navigation == nullptr || !navigation->hidesBottomBar());
}

}  // namespace platform::ui
