/*
 * Keeps the grid's pages in line order and answers the pager's questions about neighbours from
 * that list. Moves asked in code pass through moveInCode: an immediate one puts the page into a
 * fresh pager, an animated one sets m_movingInCode so that its end is not reported as a swipe.
 * Dropped pages and replaced pagers are parked in lists and released on a later turn of the event
 * loop, as one of their calls may still be running.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPageViewController.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsGridPageHost.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quorva {

TombraSportsGridPageViewController::TombraSportsGridPageViewController()
    : m_pager(std::make_shared<ZNTPageViewController>()) {}

// The pager is shared and may outlive this controller, so its pointers back to it are cleared
// first.
TombraSportsGridPageViewController::~TombraSportsGridPageViewController() {
    m_pager->dataSource = nullptr;
    m_pager->delegate = nullptr;
}

void TombraSportsGridPageViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    embedPager();
}

// Runs from viewDidLoad and again for each replaced pager. Before the view is loaded only the
// links are set; viewDidLoad then calls again to attach the pager's view.
void TombraSportsGridPageViewController::embedPager() {
    m_pager->dataSource = this;
    m_pager->delegate = this;
    if (!isViewLoaded()) return;
    addChild(m_pager);
    view()->layout()->addWidget(m_pager->view());
    m_pager->didMove(this);
}

void TombraSportsGridPageViewController::replacePager() {
    const auto old = std::exchange(m_pager, std::make_shared<ZNTPageViewController>());
    old->dataSource = nullptr;
    old->delegate = nullptr;
    // The pages leave the old pager's views first, so that they live on in the new one.
    for (const auto& pages : {m_pages, m_dropped}) {
        for (const auto& host : pages) {
            // A host the old pager never took in has no view to move out.
            if (host->parentViewController() != old.get()) continue;
            host->view()->hide();
            // Qt deletes child widgets with their parent, so a view left inside the old pager
            // would go with it.
            host->view()->setParent(nullptr);
            host->willMove(nullptr);
            host->removeFromParent();
        }
    }
    if (old->isViewLoaded()) {
        view()->layout()->removeWidget(old->view());
        old->view()->hide();
    }
    old->willMove(nullptr);
    old->removeFromParent();
    // Later: the old pager may be the one whose report is being handled.
    m_oldPagers.push_back(old);
    // The call is queued on this object, so it is discarded if the controller is destroyed first.
    QMetaObject::invokeMethod(this, [this] { m_oldPagers.clear(); }, Qt::QueuedConnection);
    embedPager();
}

QWidget* TombraSportsGridPageViewController::page(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return m_pages[static_cast<std::size_t>(index)]->page();
}

// Compares by pointer; -1 stands for no page as well as for one already dropped from the list.
int TombraSportsGridPageViewController::indexOf(const PageController& page) const {
    const auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

int TombraSportsGridPageViewController::currentIndex() const { return indexOf(m_pager->selectedViewController()); }

QWidget* TombraSportsGridPageViewController::currentPage() const { return page(currentIndex()); }

// Pages go from the front: with 5 pages and 3 lines, those at 0 and 1 are dropped and 2, 3 and 4
// become 0, 1 and 2. If the page on screen was among the dropped, currentIndex is -1 until another
// is shown.
void TombraSportsGridPageViewController::fitPages(std::size_t lines, const std::function<QWidget*()>& makePage) {
    while (m_pages.size() > lines) dropFirstPage();
    while (m_pages.size() < lines) m_pages.push_back(std::make_shared<TombraSportsGridPageHost>(makePage()));
    // The neighbours of the page on screen may have changed with the list.
    if (const auto& shown = m_pager->selectedViewController(); shown && indexOf(shown) >= 0 && !m_pager->isScrolling()) {
        m_pager->loadNeighbours(shown);
        if (m_pager->isViewLoaded()) m_pager->layoutPages();
    }
}

void TombraSportsGridPageViewController::removeAllPages() {
    while (!m_pages.empty()) dropFirstPage();
}

void TombraSportsGridPageViewController::dropFirstPage() {
    // This copy keeps the host alive across the erase.
    auto host = m_pages.front();
    m_pages.erase(m_pages.begin());
    if (host->isViewLoaded()) host->view()->hide();
    // Later: the page may be the one whose signal is being handled.
    m_dropped.push_back(std::move(host));
    // Only the first page parked posts the clearing; pages dropped before it runs are freed by the
    // same call.
    if (m_dropped.size() == 1) {
        QMetaObject::invokeMethod(this, [this] { m_dropped.clear(); }, Qt::QueuedConnection);
    }
}

void TombraSportsGridPageViewController::showPage(int index) { moveInCode(index, false); }

void TombraSportsGridPageViewController::turnTo(int index) { moveInCode(index, true); }

void TombraSportsGridPageViewController::moveInCode(int index, bool animated) {
    if (index < 0 || index >= count()) return;
    const int shown = currentIndex();
    if (index == shown) return;
    // With no listed page on screen (shown is -1) the direction is forward.
    const auto direction = shown >= 0 && index < shown ? ZNTPageViewControllerNavigationDirection::reverse
                                                       : ZNTPageViewControllerNavigationDirection::forward;
    if (!animated) {
        // A fresh pager shows the page at once, laid out or not yet.
        if (shown >= 0 || m_pager->selectedViewController()) replacePager();
        m_pager->setViewController(m_pages[static_cast<std::size_t>(index)], direction, false);
        return;
    }
    // Set before the call, so that a report arriving during it already counts as a turn from code.
    m_movingInCode = true;
    m_pager->setViewController(m_pages[static_cast<std::size_t>(index)], direction, animated);
    // A first page has ended already.
    if (shown < 0) m_movingInCode = false;
}

PageController TombraSportsGridPageViewController::viewControllerBefore(ZNTPageViewController&, const PageController& page) {
    const int index = indexOf(page);
    return index > 0 ? m_pages[static_cast<std::size_t>(index - 1)] : nullptr;
}

// The check for index >= 0 matters here: an unlisted page gives -1, and -1 + 1 would name the
// first page as its neighbour.
PageController TombraSportsGridPageViewController::viewControllerAfter(ZNTPageViewController&, const PageController& page) {
    const int index = indexOf(page);
    return index >= 0 && index + 1 < count() ? m_pages[static_cast<std::size_t>(index + 1)] : nullptr;
}

void TombraSportsGridPageViewController::willStartScrollingTo(ZNTPageViewController&, const PageController&) {}

void TombraSportsGridPageViewController::didFinishScrollingTo(ZNTPageViewController&, const PageController& page,
                                                              bool transitionSuccessful) {
    if (m_movingInCode) {
        // The end of a turn asked in code: the owner knows of it.
        if (transitionSuccessful) m_movingInCode = false;
        return;
    }
    if (!transitionSuccessful) return;
    const int index = indexOf(page);
    // A page dropped during the swipe has no index any more and is not reported.
    if (index >= 0 && onPageChanged) onPageChanged(index);
}

}  // namespace quorva
