#pragma once

#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertUIModels.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertViewDelegate.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewDelegate.h"
#include "app/Utils/Helpers/AppLifecycleObserving.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/concurrency/RepeatingTimer.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace quorva {

class AdvertViewController;

// The advert carousel at the top of the home screen: one page per advert, a page control from
// two pages on, paging that wraps both ways, and an automatic advance every 10 seconds while
// shown and the app is active. It keeps its copy of the pages' selection state in step with
// the taps and passes every tap on to its host.
class AdvertsPagingViewController : public platform::ui::ViewController,
                                    public ZNTPageViewControllerDataSource,
                                    public ZNTPageViewControllerDelegate,
                                    public ZNTPageControlDataSource,
                                    public AdvertViewDelegate,
                                    public AppLifecycleObserving {
    Q_OBJECT
public:
    static constexpr platform::Duration kSwipeInterval = std::chrono::seconds(10);
    static constexpr platform::Duration kSwipeTolerance = std::chrono::seconds(1);

    // `mainQueue` runs the automatic advance; `broadcaster` brings the app's activity changes.
    AdvertsPagingViewController(std::shared_ptr<platform::DispatchQueueProtocol> mainQueue,
                                std::shared_ptr<platform::NotificationBroadcaster> broadcaster);
    ~AdvertsPagingViewController() override;

    // Rebuilds the pages when the list differs from the shown one (keeping the position as far
    // as it goes), and restarts the automatic advance.
    void update(const std::vector<AdvertUIModel>& adverts);

    // The host; held weakly.
    void setPageViewDelegate(std::weak_ptr<AdvertsPagingViewDelegate> delegate) { m_pageViewDelegate = std::move(delegate); }

    const std::vector<AdvertUIModel>& adverts() const { return m_adverts; }
    const std::vector<std::shared_ptr<AdvertViewController>>& controllers() const { return m_controllers; }
    ZNTPageViewController& pageViewController() const { return *m_pageViewController; }
    // The position of the page shown, 0 when none of the carousel's pages is shown.
    int currentPageIndex() override;
    bool isSwiping() const { return m_swipingTimer != nullptr; }

    void updateOutcomeSelection(std::int64_t marketId, std::int64_t pos, bool isSelected);
    void updateBoostedOddSelection(std::int64_t marketBonusId, bool isSelected);

    // The automatic advance: the next page (wrapping to the first one).
    void swipeAutomatically();

    // ZNTPageViewControllerDataSource
    PageController viewControllerBefore(ZNTPageViewController& pager, const PageController& page) override;
    PageController viewControllerAfter(ZNTPageViewController& pager, const PageController& page) override;
    // ZNTPageViewControllerDelegate
    void willStartScrollingTo(ZNTPageViewController& pager, const PageController& page) override;
    void didFinishScrollingTo(ZNTPageViewController& pager, const PageController& page,
                              bool transitionSuccessful) override;
    // ZNTPageControlDataSource
    int numberOfPages() override;
    // AdvertViewDelegate
    void didTapAdvertOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                             const AdvertTrackingSelfPromotionModel& selfPromotion) override;
    void didTapAdvertAction(const AdvertActionUIModel& action,
                            const AdvertTrackingSelfPromotionModel& selfPromotion) override;
    void didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd,
                          const AdvertTrackingSelfPromotionModel& selfPromotion, bool isSelected) override;
    // AppLifecycleObserving
    void appWillResignActive() override;
    void appDidBecomeActive() override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    int indexOf(const PageController& page) const;
    void startSwipingTimer();
    void stopSwipingTimer();
    void applyBackgroundGradient();

    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    std::shared_ptr<ZNTPageViewController> m_pageViewController;
    std::vector<AdvertUIModel> m_adverts;
    std::vector<std::shared_ptr<AdvertViewController>> m_controllers;
    std::weak_ptr<AdvertsPagingViewDelegate> m_pageViewDelegate;
    std::unique_ptr<platform::RepeatingTimer> m_swipingTimer;
};

}  // namespace quorva
