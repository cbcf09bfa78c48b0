/*
 * Turns scroll offsets into page transitions. At rest the selected page is in the middle slot;
 * moves from code, from the page control and from a drag all change the offset, and
 * scrollViewDidScroll decides from it whether a transition starts, turns round, finishes or is
 * cancelled. The willScroll methods open a transition, and the didFinishScrolling methods or
 * didCancelScrolling close it and clear its state. After a finish the new page takes the middle
 * slot, its neighbours are asked for, and layoutPages recentres with m_adjustingContentOffset set,
 * so that its own move is not read as a swipe.
 */
#include "app/Utils/PageViewController/ZNTPageViewController.h"

#include <QtWidgets/QWidget>

#include <utility>

namespace quorva {

std::optional<ZNTPageViewControllerNavigationDirection> navigationDirectionFromRawValue(int rawValue) {
    switch (rawValue) {
    case 0: return ZNTPageViewControllerNavigationDirection::forward;
    case 1: return ZNTPageViewControllerNavigationDirection::reverse;
    default: return std::nullopt;
    }
}

ZNTPageViewController::ZNTPageViewController() : m_scrollView(new platform::ui::ScrollView) {}

ZNTPageViewController::~ZNTPageViewController() {
    // Until the view is loaded the scroll view has no parent to own it.
    if (m_scrollView && m_scrollView->parent() == nullptr) {
        delete m_scrollView.data();
    }
}

double ZNTPageViewController::pageWidth() const { return m_scrollView->parentWidget() ? m_scrollView->parentWidget()->width() : 0; }

void ZNTPageViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    m_scrollView->setParent(view());
    m_scrollView->show();
}

// Children get no automatic appearance calls, so the selected page is told by hand: the will
// methods begin its transition and the did methods end it, and the two must stay paired.
void ZNTPageViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (m_selected) m_selected->beginAppearanceTransition(true, animated);
}

void ZNTPageViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    if (m_selected) m_selected->endAppearanceTransition();
}

void ZNTPageViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    if (m_selected) m_selected->beginAppearanceTransition(false, animated);
}

void ZNTPageViewController::viewDidDisappear(bool animated) {
    ViewController::viewDidDisappear(animated);
    if (m_selected) m_selected->endAppearanceTransition();
}

// The geometry and content size come first, since finishing a move and placing the pages both work
// in multiples of the current view width.
void ZNTPageViewController::viewWillLayoutSubviews() {
    ViewController::viewWillLayoutSubviews();
    const QSize size = view()->size();
    m_scrollView->setGeometry(QRect(QPoint(0, 0), size));
    m_scrollView->setContentSize(QSizeF(3.0 * size.width(), size.height()));
    // Laying the pages out recentres the shown one, which would stop such a move halfway and
    // leave the old page under the newly selected tab.
    finishMoveInCode();
    layoutPages();
    pinPageControl();
}

void ZNTPageViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // Set only once a layout has run, so offsets moved before the first one do not reach
    // scrollViewDidScroll through this delegate.
    m_scrollView->setScrollDelegate(this);
}

// Slots are 0 for before, 1 for selected and 2 for after: in a view 390 wide, slot 2 starts at
// 780. An empty page is skipped.
void ZNTPageViewController::placeView(const PageController& page, int slot) {
    if (!page) return;
    const QSize size = view()->size();
    page->view()->setGeometry(slot * size.width(), 0, size.width(), size.height());
}

// A missing neighbour cuts one page width off its side with a negative inset. At a width of 390
// the content is 1170 wide, and without a page before, the smallest offset rises from 0 to 390,
// the resting position. When one page is both neighbours it ends up in slot 2, and the willScroll
// methods move it to the side being approached.
void ZNTPageViewController::layoutPages() {
    const double w = view()->width();
    placeView(m_before, 0);
    placeView(m_selected, 1);
    placeView(m_after, 2);
    // No dragging towards a missing neighbour.
    m_scrollView->setContentInset({0, m_before ? 0 : -w, 0, m_after ? 0 : -w});
    // Recentring gives the same offset as a cancelled swipe, so scrollViewDidScroll must ignore
    // it.
    m_adjustingContentOffset = true;
    m_scrollView->setContentOffset(QPointF(w, 0));
    m_adjustingContentOffset = false;
}

// m_selected must already be the new page here. A neighbour equal to it is dropped, as when a
// wrapping data source with one page returns that same page: a page cannot fill two slots at rest.
// Without a data source both neighbours become null.
void ZNTPageViewController::loadNeighbours(const PageController& page) {
    PageController after = dataSource && page ? dataSource->viewControllerAfter(*this, page) : nullptr;
    m_after = after == m_selected ? nullptr : after;
    PageController before = dataSource && page ? dataSource->viewControllerBefore(*this, page) : nullptr;
    m_before = before == m_selected ? nullptr : before;
}

void ZNTPageViewController::attach(const PageController& page) {
    page->view()->setParent(m_scrollView->contentView());
    // Needed because Qt hides a widget when its parent changes.
    page->view()->show();
    addChild(page);
    page->didMove(this);
}

void ZNTPageViewController::detach(const PageController& page) {
    if (!page) return;
    // A QWidget without a parent is a window of its own, so the view is hidden before it is taken
    // out of the content view.
    page->view()->hide();
    page->view()->setParent(nullptr);
    page->willMove(nullptr);
    page->removeFromParent();
}

// The first page is put in place with no transition, and its completion runs at once. Later, a
// target that is already a neighbour is scrolled to on its own side, whatever direction says. Any
// other target takes the neighbour slot that direction names, so going from the first page to the
// fifth is a single slide that passes none in between.
void ZNTPageViewController::setViewController(const PageController& target, Direction direction, bool animated,
                                              Completion completion) {
    if (!target) return;
    loadViewIfNeeded();
    if (!m_selected) {
        attach(target);
        m_selected = target;
        loadNeighbours(target);
        layoutPages();
        if (completion) completion(true);
        return;
    }
    if (target == m_after) {
        scrollForward(animated, std::move(completion));
        return;
    }
    if (target == m_before) {
        scrollBack(animated, std::move(completion));
        return;
    }
    if (target == m_selected) {
        return;
    }
    detach(m_before);
    detach(m_after);
    if (direction == Direction::forward) {
        m_after = target;
        layoutPages();
        scrollForward(animated, std::move(completion));
        return;
    }
    m_before = target;
    layoutPages();
    scrollBack(animated, std::move(completion));
}

// Offset 0 is the left slot. The completion and the animated flag are stored before the offset
// changes, because the transition methods read them while the scroll is reported. Only an animated
// move is noted in m_moveInCode, since only that can be caught halfway by a layout.
void ZNTPageViewController::scrollBack(bool animated, Completion completion) {
    if (!m_before) return;
    m_setViewControllerCompletion = std::move(completion);
    m_transitionAnimated = animated;
    if (animated) m_moveInCode = Direction::reverse;
    m_scrollView->setContentOffset(QPointF(0, 0), animated);
}

void ZNTPageViewController::scrollForward(bool animated, Completion completion) {
    if (!m_after) return;
    m_setViewControllerCompletion = std::move(completion);
    m_transitionAnimated = animated;
    if (animated) m_moveInCode = Direction::forward;
    m_scrollView->setContentOffset(QPointF(2.0 * view()->width(), 0), animated);
}

void ZNTPageViewController::finishMoveInCode() {
    // Emptied before the offset moves, so a layout triggered by the finish finds no move left to
    // end.
    const auto direction = std::exchange(m_moveInCode, std::nullopt);
    if (!direction) return;
    const bool forward = *direction == Direction::forward;
    if (!(forward ? m_after : m_before)) return;
    m_scrollView->setContentOffset(QPointF(forward ? 2.0 * view()->width() : 0.0, 0), false);
}

// A drag counts as animated even if the last move from code was not.
void ZNTPageViewController::scrollViewWillBeginDragging(platform::ui::ScrollView&) { m_transitionAnimated = true; }

// p is the distance from the middle slot in pages: at a width of 390, offset 390 gives 0, 585
// gives 0.5, 780 gives 1 and 0 gives -1. The finished cases are tested before the partial ones,
// which would also match them.
void ZNTPageViewController::scrollViewDidScroll(platform::ui::ScrollView& scrollView) {
    if (m_adjustingContentOffset) return;
    const double w = view()->width();
    if (w <= 0) return;
    const double p = (scrollView.contentOffset().x() - w) / w;
    if (m_after && p >= 1) {
        // A copy, since finishing reloads m_after while the page is still in use. The start method
        // is called first because a jump without animation can land here with no transition
        // opened; if one is open in this direction it does nothing new.
        const PageController after = m_after;
        willScrollForward(after);
        didFinishScrollingForward(after);
    } else if (m_before && p <= -1) {
        const PageController before = m_before;
        willScrollReverse(before);
        didFinishScrollingReverse(before);
    } else if (m_selected && p == 0) {
        didCancelScrolling(m_selected);
    } else if (m_after && p > 0) {
        willScrollForward(m_after);
    } else if (m_before && p < 0) {
        willScrollReverse(m_before);
    }
}

// Opens the destination's appearance transition and, with fromSelected, the selected page's
// disappearance. After a turn mid-swipe fromSelected is false, because the selected page was
// already told it is leaving.
void ZNTPageViewController::beginTransition(const PageController& destination, bool fromSelected) {
    if (delegate) delegate->willStartScrollingTo(*this, destination);
    attach(destination);
    destination->beginAppearanceTransition(true, m_transitionAnimated);
    if (fromSelected && m_selected) m_selected->beginAppearanceTransition(false, m_transitionAnimated);
}

// Runs for every forward offset, but the transition opens only once, guarded by m_isScrolling. If
// the swipe was going the other way, for instance from p = -0.2 to p = 0.1 without stopping at 0,
// the page before is reported as not reached and closed, and the page after is begun in its place.
void ZNTPageViewController::willScrollForward(const PageController& after) {
    if (!m_isScrolling) {
        // The same page on both sides, as with two pages that wrap round, has one view, so it is
        // moved to the side being uncovered.
        if (m_after == m_before) placeView(after, 2);
        beginTransition(after, true);
        m_isScrolling = true;
    }
    if (m_before && m_direction == Direction::reverse) {
        // The player turned round mid-swipe.
        if (m_after == m_before) {
            placeView(after, 2);
            m_direction = Direction::forward;
            return;
        }
        const PageController abandoned = m_before;
        if (delegate) delegate->didFinishScrollingTo(*this, abandoned, false);
        beginTransition(after, false);
        abandoned->beginAppearanceTransition(false, m_transitionAnimated);
        abandoned->endAppearanceTransition();
    }
    m_direction = Direction::forward;
}

void ZNTPageViewController::willScrollReverse(const PageController& before) {
    if (!m_isScrolling) {
        if (m_after == m_before) placeView(before, 0);
        beginTransition(before, true);
        m_isScrolling = true;
    }
    if (m_after && m_direction == Direction::forward) {
        if (m_after == m_before) {
            placeView(before, 0);
            m_direction = Direction::reverse;
            return;
        }
        const PageController abandoned = m_after;
        if (delegate) delegate->didFinishScrollingTo(*this, abandoned, false);
        beginTransition(before, false);
        abandoned->beginAppearanceTransition(false, m_transitionAnimated);
        abandoned->endAppearanceTransition();
    }
    m_direction = Direction::reverse;
}

// The completion runs first, while m_selected is still the old page. The selection then changes
// before the neighbours are loaded and before the delegate is told, since both read it. Recentring
// comes after that, and the transition state is cleared last, ready for the next swipe.
void ZNTPageViewController::didFinishScrollingForward(const PageController& after) {
    if (auto completion = std::move(m_setViewControllerCompletion)) {
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        m_setViewControllerCompletion = nullptr;
        completion(true);
    }
    const PageController old = m_selected;
    detach(old);
    // When the page reached is also the other neighbour, detaching that neighbour would remove the
    // page now shown.
    if (m_before != after) detach(m_before);
    after->endAppearanceTransition();
    if (old) old->endAppearanceTransition();
    m_selected = after;
    loadNeighbours(after);
    if (delegate) delegate->didFinishScrollingTo(*this, m_selected, true);
    layoutPages();
    updatePageControl();
    m_isScrolling = false;
    m_direction.reset();
    m_moveInCode.reset();
}

// The mirror of didFinishScrollingForward, with the page after as the neighbour left behind.
void ZNTPageViewController::didFinishScrollingReverse(const PageController& before) {
    if (auto completion = std::move(m_setViewControllerCompletion)) {
        m_setViewControllerCompletion = nullptr;
        completion(true);
    }
    const PageController old = m_selected;
    detach(old);
    if (m_after != before) detach(m_after);
    before->endAppearanceTransition();
    if (old) old->endAppearanceTransition();
    m_selected = before;
    loadNeighbours(before);
    if (delegate) delegate->didFinishScrollingTo(*this, m_selected, true);
    layoutPages();
    updatePageControl();
    m_isScrolling = false;
    m_direction.reset();
    m_moveInCode.reset();
}

// Runs when the offset is back exactly on the middle slot. With a transition open, the selected
// page is told it appears again, and the page that was coming in is told it disappears and
// reported as not reached. With none open, m_direction is empty and the delegate hears nothing.
void ZNTPageViewController::didCancelScrolling(const PageController& selected) {
    if (auto completion = std::move(m_setViewControllerCompletion)) {
        m_setViewControllerCompletion = nullptr;
        completion(false);
    }
    if (m_direction) {
        selected->beginAppearanceTransition(true, m_transitionAnimated);
        selected->endAppearanceTransition();
    }
    const PageController target = m_direction == Direction::reverse ? m_before
                                  : m_direction == Direction::forward ? m_after
                                                                      : nullptr;
    detach(m_before);
    detach(m_after);
    if (m_direction && target) {
        target->beginAppearanceTransition(false, m_transitionAnimated);
        target->endAppearanceTransition();
        if (delegate) delegate->didFinishScrollingTo(*this, target, false);
    }
    m_isScrolling = false;
    m_direction.reset();
    m_moveInCode.reset();
}

void ZNTPageViewController::letBackgroundThrough() {
    // The view must exist first: the loop reads it, and loading it is what puts the scroll view
    // inside it.
    loadViewIfNeeded();
    for (QWidget* layer : {view(), static_cast<QWidget*>(m_scrollView.data()), m_scrollView->viewport(), m_scrollView->contentView()}) {
        layer->setAutoFillBackground(false);
        layer->setAttribute(Qt::WA_TranslucentBackground);
        layer->setStyleSheet(QStringLiteral("background: transparent;"));
    }
}

// The page control exists only while there is a source: the first one creates it and null deletes
// it.
void ZNTPageViewController::setPageControlDataSource(ZNTPageControlDataSource* source) {
    m_pageControlDataSource = source;
    if (source && !m_pageControl) {
        addPageControl();
    } else if (!source && m_pageControl) {
        m_pageControl->setParent(nullptr);
        delete m_pageControl.data();
        m_pageControl = nullptr;
    }
}

void ZNTPageViewController::addPageControl() {
    auto* control = new PageControl(view());
    control->onValueChanged = [this](PageControl& changed) { onPageControlValueChanged(changed); };
    control->show();
    control->raise();
    // Stored before updatePageControl, which returns early while m_pageControl is null.
    m_pageControl = control;
    updatePageControl();
}

void ZNTPageViewController::updatePageControl() {
    if (!m_pageControl || !m_pageControlDataSource) return;
    m_pageControl->setNumberOfPages(m_pageControlDataSource->numberOfPages());
    m_pageControl->setCurrentPage(m_pageControlDataSource->currentPageIndex());
    pinPageControl();
}

// Leading, trailing and bottom edges of the view, 32 high, above the pages; kept on every
// layout so that a pager sized after its page control was made still shows it.
void ZNTPageViewController::pinPageControl() {
    if (!m_pageControl) return;
    const QSize size = view()->size();
    m_pageControl->setGeometry(0, size.height() - kPageControlHeight, size.width(), kPageControlHeight);
    m_pageControl->raise();
}

// The wanted index only decides the direction, so the pager moves one page at a time: from 1, a
// request for 3 goes to 2. When the move finishes, updatePageControl writes the source's index
// back to the control.
void ZNTPageViewController::onPageControlValueChanged(PageControl& control) {
    if (!m_pageControlDataSource) return;
    const int current = m_pageControlDataSource->currentPageIndex();
    const int wanted = control.currentPage();
    if (current < wanted) {
        scrollForward(true);
    } else if (wanted < current && m_before) {
        m_setViewControllerCompletion = nullptr;
        m_transitionAnimated = true;
        m_scrollView->setContentOffset(QPointF(0, 0), true);
    }
}

}  // namespace quorva
