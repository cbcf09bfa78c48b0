/*
 * Declares the onboarding screen, which is at once the view its presenter fills and the data
 * source and delegate of its own pager. The presenter calls display(), the pager calls the
 * neighbour and scrolling methods, and the dots take their count and position from m_pages and
 * m_currentPage. The controller has to be held by a shared_ptr, because it hands the presenter a
 * weak_ptr to itself.
 */
#pragma once

#include "app/Feature/Onboarding/Presentation/OnboardingPresenterProtocol.h"
#include "app/Feature/Onboarding/Presentation/OnboardingViewProtocol.h"
#include "app/Utils/Buttons/PrimaryButton.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class OnboardingPageViewController;

// The window's root at a first launch (or after an update): a pager of pages on the brand
// gradient, its dots, and the close button on the last page, which leads home.
class OnboardingViewController final : public platform::ui::ViewController,
                                       public OnboardingViewProtocol,
                                       public ZNTPageViewControllerDataSource,
                                       public ZNTPageViewControllerDelegate,
                                       public ZNTPageControlDataSource {
public:
    OnboardingViewController(bool isUpdated, std::shared_ptr<OnboardingPresenterProtocol> presenter);

    bool isUpdated() const { return m_isUpdated; }
    // Refers to the live list, which the next display() empties and refills.
    const std::vector<std::shared_ptr<OnboardingPageViewController>>& pages() const { return m_pages; }
    ZNTPageViewController& pageViewController() const { return *m_pageViewController; }
    PageControl* pageControl() const { return m_pageViewController->pageControl(); }
    // Null until viewDidLoad() has built the button.
    PrimaryButton* closeButton() const { return m_closeButton; }

    // OnboardingViewProtocol
    void display(const std::vector<OnboardingPage>& pages) override;
    // ZNTPageViewControllerDataSource
    PageController viewControllerBefore(ZNTPageViewController& pager, const PageController& page) override;
    PageController viewControllerAfter(ZNTPageViewController& pager, const PageController& page) override;
    // ZNTPageViewControllerDelegate
    void willStartScrollingTo(ZNTPageViewController& pager, const PageController& page) override;
    void didFinishScrollingTo(ZNTPageViewController& pager, const PageController& page, bool transitionSuccessful) override;
    // ZNTPageControlDataSource
    int numberOfPages() override { return static_cast<int>(m_pages.size()); }
    int currentPageIndex() override { return m_currentPage; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    std::optional<int> indexOf(const PageController& page) const;
    void updateCloseButton();
    void onTouchUpInsideClose();

    bool m_isUpdated;
    // May be null: then no pages are requested and a tap on the close button does nothing.
    std::shared_ptr<OnboardingPresenterProtocol> m_presenter;
    // Made with the controller, so pageViewController() has a pager to return before the view
    // loads.
    std::shared_ptr<ZNTPageViewController> m_pageViewController = std::make_shared<ZNTPageViewController>();
    std::vector<std::shared_ptr<OnboardingPageViewController>> m_pages;
    // Where the latest swipe is heading; empty for a page not in m_pages and after each display().
    std::optional<int> m_pendingIndex;
    // Index into m_pages of the page on show; an interrupted swipe does not change it, and it is 0
    // when there are no pages.
    int m_currentPage = 0;
    QPointer<QWidget> m_pageViewControllerContainer;
    QPointer<PrimaryButton> m_closeButton;
};

}  // namespace quorva
