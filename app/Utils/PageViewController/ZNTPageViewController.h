/*
 * Declares the pager and the three interfaces it works through. The data source names the
 * neighbours of a page, the delegate hears about each transition, and the page control source
 * supplies the count and index for the dots. The pager holds all three as plain pointers and calls
 * them during scrolling, so they must outlive it or be cleared first. Pages are shared pointers,
 * and those in the three slots stay alive while they are there.
 */
#pragma once

#include "app/Utils/PageViewController/PageControl.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace quorva {

class ZNTPageViewController;
using PageController = std::shared_ptr<platform::ui::ViewController>;

enum class ZNTPageViewControllerNavigationDirection { forward = 0, reverse = 1 };
// Gives 0 as forward, 1 as reverse and nullopt for any other value.
std::optional<ZNTPageViewControllerNavigationDirection> navigationDirectionFromRawValue(int rawValue);

// Asked again for both neighbours after each page change. Null means there is no page on that
// side, and dragging towards it is blocked.
class ZNTPageViewControllerDataSource {
public:
    virtual ~ZNTPageViewControllerDataSource() = default;
    virtual PageController viewControllerBefore(ZNTPageViewController& pager, const PageController& page) = 0;
    virtual PageController viewControllerAfter(ZNTPageViewController& pager, const PageController& page) = 0;
};

// Each start is followed by a finish for the same page. When transitionSuccessful is false, page
// is the one the swipe turned away from and the selection has not changed; when true, page is the
// new selection. A turn mid-swipe reports the finish of one page and then the start of the other.
class ZNTPageViewControllerDelegate {
public:
    virtual ~ZNTPageViewControllerDelegate() = default;
    virtual void willStartScrollingTo(ZNTPageViewController& pager, const PageController& page) = 0;
    virtual void didFinishScrollingTo(ZNTPageViewController& pager, const PageController& page,
                                      bool transitionSuccessful) = 0;
};

class ZNTPageControlDataSource {
public:
    virtual ~ZNTPageControlDataSource() = default;
    virtual int numberOfPages() = 0;
    virtual int currentPageIndex() = 0;
};

// A horizontal pager holding three slots (the selected page and its two neighbours) side by
// side in a paging scroll view three pages wide; scroll offsets become page changes. It
// forwards its children's appearance calls by hand and reports each transition.
class ZNTPageViewController : public platform::ui::ViewController, protected platform::ui::ScrollViewDelegate {
    Q_OBJECT
public:
    using Completion = std::function<void(bool transitionSuccessful)>;
    using Direction = ZNTPageViewControllerNavigationDirection;
    // The page control's strip along the bottom of the pages; it takes the taps there.
    static constexpr int kPageControlHeight = 32;

    ZNTPageViewController();
    // Deletes the scroll view only if it never got a parent.
    ~ZNTPageViewController() override;

    platform::ui::ScrollView* scrollView() const { return m_scrollView.data(); }
    const PageController& selectedViewController() const { return m_selected; }
    const PageController& beforeViewController() const { return m_before; }
    const PageController& afterViewController() const { return m_after; }
    bool isScrolling() const { return m_isScrolling; }
    // Empty when no transition is under way; it follows the swipe when that turns round.
    std::optional<Direction> navigationDirection() const { return m_direction; }
    PageControl* pageControl() const { return m_pageControl; }

    ZNTPageViewControllerDataSource* dataSource = nullptr;
    ZNTPageViewControllerDelegate* delegate = nullptr;
    ZNTPageControlDataSource* pageControlDataSource() const { return m_pageControlDataSource; }
    void setPageControlDataSource(ZNTPageControlDataSource* source);

    // The pages drawn over whatever lies behind the pager (a gradient, say).
    void letBackgroundThrough();

    virtual void updatePageControl();
    virtual void addPageControl();
    virtual void onPageControlValueChanged(PageControl& control);
    virtual void setViewController(const PageController& target, Direction direction, bool animated,
                                   Completion completion = {});
    virtual void scrollForward(bool animated, Completion completion = {});
    virtual void layoutPages();
    // Call it after the selection is updated: a neighbour equal to the selected page is dropped.
    virtual void loadNeighbours(const PageController& page);
    virtual void beginTransition(const PageController& destination, bool fromSelected);
    virtual void willScrollForward(const PageController& after);
    virtual void willScrollReverse(const PageController& before);
    virtual void didFinishScrollingForward(const PageController& after);
    virtual void didFinishScrollingReverse(const PageController& before);
    virtual void didCancelScrolling(const PageController& selected);

    // The pager begins and ends its pages' appearance transitions itself, timed by the scroll;
    // automatic forwarding would tell them twice.
    bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void viewDidLayoutSubviews() override;
    void scrollViewWillBeginDragging(platform::ui::ScrollView& scrollView) override;
    void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;

private:
    void pinPageControl();
    void attach(const PageController& page);
    void detach(const PageController& page);
    void scrollBack(bool animated, Completion completion);
    // Ends a move asked in code at once, on its destination page.
    void finishMoveInCode();
    void placeView(const PageController& page, int slot);
    double pageWidth() const;

    // A QPointer, because the pager's view owns the scroll view once loaded and may delete it
    // first; the pointer then reads null.
    QPointer<platform::ui::ScrollView> m_scrollView;
    PageController m_selected;
    PageController m_before;
    PageController m_after;
    // Holds one completion at a time, emptied before it is called with true on arrival or false on
    // return to the middle slot.
    Completion m_setViewControllerCompletion;
    bool m_isScrolling = false;
    std::optional<Direction> m_direction;
    // Set while layoutPages recentres, so scrollViewDidScroll ignores that move.
    bool m_adjustingContentOffset = false;
    // The animated flag passed to the pages' appearance calls during the current transition.
    bool m_transitionAnimated = false;
    // The direction of an animated move asked in code, until it ends.
    std::optional<Direction> m_moveInCode;
    QPointer<PageControl> m_pageControl;
    ZNTPageControlDataSource* m_pageControlDataSource = nullptr;
};

}  // namespace quorva
