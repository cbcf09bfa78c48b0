#pragma once

#include "app/Utils/PageViewController/TabsSegmentedControl.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"

#include <vector>

namespace quorva {

// A tabbed container: keeps its segmented control of tabs and its pager in step.
class ZNTTabPager : public ZNTPageViewControllerDataSource, public ZNTPageViewControllerDelegate {
public:
    virtual TabsSegmentedControl* segmentedControl() const = 0;
    virtual ZNTPageViewController& pageViewController() const = 0;
    virtual const std::vector<PageController>& pages() const = 0;

    PageController viewControllerBefore(ZNTPageViewController& pager, const PageController& page) override;
    PageController viewControllerAfter(ZNTPageViewController& pager, const PageController& page) override;
    // The tabs take no touch while a transition runs.
    void willStartScrollingTo(ZNTPageViewController& pager, const PageController& page) override;
    void didFinishScrollingTo(ZNTPageViewController& pager, const PageController& page, bool transitionSuccessful) override;

    // The direction a caller selects a page with: reverse towards a smaller index.
    void selectPage(std::size_t index);
};

}  // namespace quorva
