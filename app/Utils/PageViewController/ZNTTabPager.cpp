/*
 * Keeps a row of tabs and a pager in step over one ordered list of pages. Swipes arrive through
 * the delegate methods and select the matching tab, while selectPage goes the other way and moves
 * the pager to an index. The tabs take no mouse input from the start of a transition to its
 * finish.
 */
#include "app/Utils/PageViewController/ZNTTabPager.h"

#include <algorithm>

namespace quorva {
namespace {

// A null page, as before the first selection, is normally not in the list and gives nullopt.
std::optional<std::size_t> indexOf(const std::vector<PageController>& pages, const PageController& page) {
    const auto found = std::find(pages.begin(), pages.end(), page);
    if (found == pages.end()) return std::nullopt;
    return static_cast<std::size_t>(found - pages.begin());
}

}  // namespace

PageController ZNTTabPager::viewControllerBefore(ZNTPageViewController&, const PageController& page) {
    const auto index = indexOf(pages(), page);
    if (!index || *index == 0) return nullptr;
    return pages()[*index - 1];
}

PageController ZNTTabPager::viewControllerAfter(ZNTPageViewController&, const PageController& page) {
    const auto index = indexOf(pages(), page);
    if (!index || *index + 1 >= pages().size()) return nullptr;
    return pages()[*index + 1];
}

void ZNTTabPager::willStartScrollingTo(ZNTPageViewController&, const PageController&) {
    if (auto* control = segmentedControl()) control->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void ZNTTabPager::didFinishScrollingTo(ZNTPageViewController& pager, const PageController&, bool transitionSuccessful) {
    auto* control = segmentedControl();
    if (!control) return;
    if (transitionSuccessful) {
        // The pager updates its selection before reporting, so this is already the new page.
        // selectTab emits nothing, so no second move starts.
        control->selectTab(static_cast<int>(indexOf(pages(), pager.selectedViewController()).value_or(0)));
    }
    // Also runs for an abandoned page; after a turn mid-swipe the next start blocks the tabs
    // again.
    control->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

// An index past the end is ignored, and the current index is ignored by setViewController.
void ZNTTabPager::selectPage(std::size_t index) {
    if (index >= pages().size()) return;
    auto& pager = pageViewController();
    const std::size_t current = indexOf(pages(), pager.selectedViewController()).value_or(0);
    pager.setViewController(pages()[index],
                            index < current ? ZNTPageViewControllerNavigationDirection::reverse
                                            : ZNTPageViewControllerNavigationDirection::forward,
                            true);
}

}  // namespace quorva
