#pragma once

#include "app/Feature/Deruv/DematFeature/Presentation/MyBetsPresenter.h"
#include "app/Utils/Lists/CollapsibleHeaderHelper.h"
#include "app/Utils/Lists/DiffableSection.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class TableView;
}

namespace quorva {

class ChipFilterContainerView;
class ChipFilterContainerViewModel;
class LiveNotificationsBannerView;
class MyBetsEmptyView;
class ZNTLoadingAlertViewController;

// The my-bets page of the bet-slip area: one expandable section per validated slip under the
// collapsing chip bar, the live-notifications banner, and the empty view. It keeps which slips
// the player expanded and where the banner sits; everything else goes to the presenter.
class MyBetsTabViewController : public platform::ui::ViewController,
                                public MyBetsTabViewProtocol,
                                public platform::ui::TableViewDataSource,
                                public platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    using DisplayedSection = DiffableSection<MyQRCodesSectionHeaderUIModel, MyBetsRowElement>;

    // While shown, the live-notification switch is read again each time the app comes back to
    // the foreground through `broadcaster` (may be null).
    MyBetsTabViewController(std::shared_ptr<MyBetsPresenter> presenter,
                            std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr);
    ~MyBetsTabViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // Its view and its live-notification banner made before the first showing, hidden: the
    // banner's style sheet and first fonts were most of that showing.
    void prepareAhead();

    // MyBetsTabViewProtocol
    void showSections(const std::vector<MyBetsSection>& sections) override;
    void showEmptyView(const std::string& text, bool isChipFilterVisible) override;
    void updateChipFilters(const std::optional<std::vector<ChipFilterUIModel>>& chipFilters) override;
    void showLiveNotificationsBannerInTableHeader() override;
    void showLiveNotificationsBannerInContainer() override;
    void hideLiveNotificationsBanner() override;
    bool isLiveNotificationsSwitchOn() const override;
    void setLiveNotificationsSwitchOn(bool isOn, bool animated) override;
    void showLoadingAlert() override;
    bool dismissLoadingAlert(std::function<void()> completion) override;
    void showErrorAlert(const std::string& title, const std::string& message, AlertButton primary,
                        std::optional<AlertButton> secondary) override;
    void showSnackbar(const std::string& message) override;

    // TableViewDataSource / TableViewDelegate
    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    QWidget* viewForHeader(platform::ui::TableView& tableView, int section) override;
    double heightForHeader(platform::ui::TableView& tableView, int section) override;
    void didSelectRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;

    void toggleExpandState(const std::string& betSlipId);
    bool isExpanded(const std::string& betSlipId) const;
    const std::vector<DisplayedSection>& data() const { return m_data; }
    platform::ui::TableView* tableView() const { return m_tableView; }
    LiveNotificationsBannerView* liveNotificationsBannerView();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<DisplayedSection> visibleSections() const;
    void reloadTable(std::vector<DisplayedSection> newData);
    void placeChipFilterBar();
    void resetCollapsibleHeader();
    void setTopContentInset(double inset);
    // The banner leaves the table header (or its container) without being deleted.
    void takeBanner();

    std::shared_ptr<MyBetsPresenter> m_presenter;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    struct ForegroundRefresh;
    std::shared_ptr<ForegroundRefresh> m_foregroundRefresh;
    std::vector<MyBetsSection> m_fullData;
    std::vector<DisplayedSection> m_data;
    std::vector<std::string> m_expandendBetSlipsIds;
    platform::ui::TableView* m_tableView = nullptr;
    QWidget* m_listArea = nullptr;
    QWidget* m_emptyScrollViewContainer = nullptr;
    MyBetsEmptyView* m_emptyView = nullptr;
    QWidget* m_liveNotificationsBannerContainer = nullptr;
    QPointer<LiveNotificationsBannerView> m_liveNotificationsBannerView;
    QPointer<QWidget> m_chipFilterContainer;
    QPointer<ChipFilterContainerView> m_chipFilterView;
    std::shared_ptr<ChipFilterContainerViewModel> m_chipFilterViewModel;
    std::shared_ptr<ValueLayoutConstraint> m_chipFilterContainerTopConstraint = std::make_shared<ValueLayoutConstraint>();
    CollapsibleHeaderHelper m_collapsibleHeaderHelper{0, m_chipFilterContainerTopConstraint};
    bool m_isChipFilterVisible = false;
    std::weak_ptr<ZNTLoadingAlertViewController> m_loadingAlertViewController;
};

}  // namespace quorva
