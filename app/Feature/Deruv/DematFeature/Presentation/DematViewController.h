#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/DematContainerProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematPresenter.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewProtocol.h"
#include "app/Utils/PageViewController/ZNTTabPager.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <vector>

class QPushButton;

namespace quorva {

class GradientView;

// The bet-slip area: the tabs of the cart, the codes and the bets over their pages, a close
// button and the swipe-down that closes the sheet, and the new-bet badge on the bets tab.
class DematViewController : public platform::ui::ViewController,
                            public ZNTTabPager,
                            public DematContainerProtocol,
                            public DematViewProtocol {
    Q_OBJECT
public:
    struct Pages {
        PageController myCart;
        PageController myQrCodes;
        PageController myBets;
    };

    // `reloadCart` reloads the cart page when it is selected again.
    DematViewController(Pages pages, std::shared_ptr<DematPresenter> presenter, std::function<void()> reloadCart);
    ~DematViewController() override;

    void loadView() override;
    void viewDidLoad() override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void didFinishScrollingTo(ZNTPageViewController& pager, const PageController& page, bool transitionSuccessful) override;

    void showNewBetIndicator(bool isVisible) override;

    void selectPage(DematPageIndex page) override;
    void popToRoot() override;
    std::optional<DematPageIndex> selectedPage() const;
    // What a swipe down on the grab area does: the sheet's interactive dismissal.
    void setSwipeDownAction(std::function<void()> action) { m_swipeDown = std::move(action); }

    TabsSegmentedControl* segmentedControl() const override { return m_segmentedControl; }
    ZNTPageViewController& pageViewController() const override { return *m_pageViewController; }
    const std::vector<PageController>& pages() const override { return m_pages; }

private:
    std::vector<PageController> m_pages;
    std::shared_ptr<DematPresenter> m_presenter;
    std::function<void()> m_reloadCart;
    std::function<void()> m_swipeDown;
    DematPageIndex m_initialPageIndex = DematPageIndex::myCart;
    TabsSegmentedControl* m_segmentedControl = nullptr;
    std::shared_ptr<ZNTPageViewController> m_pageViewController;
    QPushButton* m_closeButton = nullptr;
    GradientView* m_gradientView = nullptr;
};

}  // namespace quorva
