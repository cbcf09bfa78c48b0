/*
 * Declares the pager screen as the meeting point of two callers: the presenter, through the view
 * protocol, and the pager, through its data source and delegate. Both work on the same list of
 * tickets, which display replaces as a whole and update changes in place. The private helpers
 * translate between a ticket pointer and its index.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/MyQRCodesDetailsPresenter.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/QRCodeTicketViewController.h"
#include "app/Utils/PageViewController/ZNTPageViewController.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace quorva {

// The codes full screen, one ticket per valid slip, at full brightness while shown: arrows and
// swipes move between pages, a page with its code is reported once shown, and network failures
// are retried together.
class MyQRCodesDetailsViewController : public platform::ui::ViewController,
                                       public MyQRCodesDetailsViewProtocol,
                                       public ZNTPageViewControllerDataSource,
                                       public ZNTPageViewControllerDelegate {
    Q_OBJECT
public:
    // `close` takes the screen away (the back button, and no slip to show).
    MyQRCodesDetailsViewController(std::shared_ptr<MyQRCodesDetailsPresenter> presenter,
                                   std::optional<std::string> firstSelectedBetSlipId, std::function<void()> close);
    ~MyQRCodesDetailsViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // MyQRCodesDetailsViewProtocol
    void display(const std::vector<MyQRCodesDetailUIModel>& pages) override;
    void update(const MyQRCodesDetailUIModel& page) override;
    void showResponsibleGambling(const std::string& text) override;

    // ZNTPageViewControllerDataSource / Delegate
    PageController viewControllerBefore(ZNTPageViewController& pager, const PageController& page) override;
    PageController viewControllerAfter(ZNTPageViewController& pager, const PageController& page) override;
    void willStartScrollingTo(ZNTPageViewController& pager, const PageController& page) override;
    void didFinishScrollingTo(ZNTPageViewController& pager, const PageController& page, bool transitionSuccessful) override;

    // Falls back to 0, so with no pages at all the result is not a valid index.
    int firstSelectedIndex() const;
    std::optional<std::size_t> selectedIndex() const;
    // Refers to the live list: display clears and refills it, so iterators and element references
    // do not survive that call.
    const std::vector<std::shared_ptr<QRCodeTicketViewController>>& tickets() const { return m_viewControllers; }

private:
    void didShowPage(std::size_t index, std::optional<MyQRCodesDetailPageSource> source);
    void goToPage(bool forward);
    void didTapRetry();
    std::optional<std::size_t> indexOf(const PageController& page) const;

    std::shared_ptr<MyQRCodesDetailsPresenter> m_presenter;
    // Slip to open on; emptied by the first display call that has pages.
    std::optional<std::string> m_firstSelectedBetSlipId;
    std::function<void()> m_close;
    // One model per ticket, in the order of m_viewControllers. Change both together.
    std::vector<MyQRCodesDetailUIModel> m_data;
    std::vector<std::shared_ptr<QRCodeTicketViewController>> m_viewControllers;
    std::shared_ptr<ZNTPageViewController> m_pageViewController;
    // The buttons and labels below are created in viewDidLoad and belong to their Qt parents. They
    // are null before that, so display must not run earlier.
    QPushButton* m_previousButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QLabel* m_pageIndicatorLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_gamblingResponsibleLabel = nullptr;
    // True once an empty list has asked for closing; it is not set back.
    bool m_closed = false;
    // True from an arrow tap until the pager's next finished-move report, which clears it.
    bool m_isArrowTransition = false;
};

}  // namespace quorva
