#pragma once

#include "app/Utils/PageViewController/ZNTPageViewController.h"

#include "platform/ui/ViewController.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace quorva {

class TombraSportsGridPageHost;

// The lines of a grid as horizontal pages, one page widget per line in line order. The player
// swipes between them; the owner turns them to the line it shows and hears of every completed
// swipe.
class TombraSportsGridPageViewController : public platform::ui::ViewController,
                                           public ZNTPageViewControllerDataSource,
                                           public ZNTPageViewControllerDelegate {
    Q_OBJECT
public:
    TombraSportsGridPageViewController();
    ~TombraSportsGridPageViewController() override;

    int count() const { return static_cast<int>(m_pages.size()); }
    QWidget* page(int index) const;
    QWidget* currentPage() const;
    int currentIndex() const;
    ZNTPageViewController& pager() const { return *m_pager; }

    // As many pages as lines: new pages from makePage are appended; with fewer lines the last
    // pages are kept, so existing pages keep their state.
    void fitPages(std::size_t lines, const std::function<QWidget*()>& makePage);
    void removeAllPages();
    // Shows a page at once; beyond the pages nothing changes.
    void showPage(int index);
    // Turns to a page, animated: forward when it comes after the page on screen, in reverse
    // when before. Nothing when it is on screen already or beyond the pages.
    void turnTo(int index);

    // A swipe ended on another page (not a turn asked in code); the index of that page.
    std::function<void(int index)> onPageChanged;

    // ZNTPageViewControllerDataSource
    PageController viewControllerBefore(ZNTPageViewController& pager, const PageController& page) override;
    PageController viewControllerAfter(ZNTPageViewController& pager, const PageController& page) override;
    // ZNTPageViewControllerDelegate
    void willStartScrollingTo(ZNTPageViewController& pager, const PageController& page) override;
    void didFinishScrollingTo(ZNTPageViewController& pager, const PageController& page, bool transitionSuccessful) override;

protected:
    void viewDidLoad() override;

private:
    int indexOf(const PageController& page) const;
    void moveInCode(int index, bool animated);
    void dropFirstPage();
    void embedPager();
    // A new pager in place of the one shown, the pages taken over.
    void replacePager();

    std::shared_ptr<ZNTPageViewController> m_pager;
    std::vector<std::shared_ptr<TombraSportsGridPageHost>> m_pages;
    // Pages dropped while one of their signals may still be handled; freed on the next turn
    // of the event loop.
    std::vector<std::shared_ptr<TombraSportsGridPageHost>> m_dropped;
    std::vector<std::shared_ptr<ZNTPageViewController>> m_oldPagers;
    bool m_movingInCode = false;
};

}  // namespace quorva
