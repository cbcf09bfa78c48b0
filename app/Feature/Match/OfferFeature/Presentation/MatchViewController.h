#pragma once

#include "app/Feature/Match/OfferFeature/Presentation/MatchPresenter.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchViewProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/MatchMarketSectionTableViewCellDelegate.h"
#include "app/Feature/OddsBettingOffer/Presentation/TemplatesTableViewCellDelegate.h"
#include "app/Feature/Promos/Presentation/PromoPageTableViewCellDelegate.h"
#include "app/Utils/Navigation/DematObserving.h"
#include "app/Utils/Lists/CollapsibleHeaderHelper.h"
#include "app/Utils/Lists/LayoutConstraint.h"
#include "app/Utils/Lists/OddsBettingWithDateSectionViewController.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class ArjelView;
class MatchTableHeaderView;

// The markets tab of the match screen: one expandable section per market type under the
// validity, edito and market-group chips, the regulator notice as footer. Keeps the sections,
// which are expanded and the selected group; every tap goes to the presenter.
class MatchViewController : public platform::ui::ViewController,
                            public MatchViewProtocol,
                            public OddsBettingWithDateSectionViewController<OfferListRow, MarketSectionHeaderUIModel>,
                            public platform::ui::TableViewDataSource,
                            public platform::ui::TableViewDelegate,
                            public TemplatesTableViewCellDelegate,
                            public PromoPageTableViewCellDelegate,
                            public MatchMarketSectionTableViewCellDelegate,
                            public DematObserving {
    Q_OBJECT
public:
    // How long the scroll to a header lasts before its section collapses.
    static constexpr double kCollapseScrollSeconds = 0.25;

    // With `mainQueue`, the first load waits for its next turn (see viewWillAppear); without,
    // every load runs at once.
    MatchViewController(std::int64_t eventId, std::optional<std::int64_t> selectedMarketId,
                        std::shared_ptr<MatchPresenter> presenter,
                        std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr,
                        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue = nullptr);
    ~MatchViewController() override;

    std::int64_t eventId() const { return m_eventId; }
    const std::shared_ptr<MatchPresenter>& presenter() const { return m_presenter; }
    const std::vector<MatchMarketSection>& fullData() const { return m_fullData; }
    const std::optional<std::string>& selectedGroupIdentifier() const { return m_selectedGroupIdentifier; }
    MatchTableHeaderView* headerView() const { return m_headerView; }
    ArjelView* arjelFooterView() const { return m_arjelFooterView; }

    // MatchViewProtocol
    void displayMarkets(const std::vector<MatchMarketSection>& sections, const EventMatchUIModel& event,
                        std::optional<std::size_t> scrollToSection) override;
    void displayChipFilters(const std::vector<ChipFilterUIModel>& chips,
                            const std::optional<std::string>& selectedGroupIdentifier) override;
    void displayArjelMessage(ArjelState state) override;
    void presentToolTip(const std::string& title, const std::string& description, std::function<void()> onShow,
                        std::function<void()> onDismiss) override;

    // OddsBettingWithDateSectionViewController
    platform::ui::TableView* tableView() const override { return m_tableView; }
    CollapsibleHeaderHelper& collapsibleHeaderHelper() override { return m_headerHelper; }
    Sections& data() override { return m_data; }
    std::vector<long long>& expandedEventIds() override { return m_expandedMarketSectionsIds; }
    std::optional<long long>& eventBeingCollapsed() override { return m_sectionBeingCollapsed; }
    std::optional<long long> detailsEventId(const OfferListRow& row) const override;
    Sections rowsFromFullData(const std::vector<long long>& expandedIds) const override;
    void showMoreOrLessTapped(long long identifier) override;

    // DematObserving: the markets are read again as the bet-slip area starts closing, so that
    // they are up to date when it has gone.
    void dematWillClose() override;
    void dematDidClose() override {}

    // Cells
    void didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected) override;
    void didTapPromoPage(const PromoPageUIModel& model) override;
    void onFavoriteSwitchValueChanged(bool isOn, std::int64_t identifier) override;
    void didTapToolTip(const std::string& marketTitle, const std::string& description) override;

    // Table
    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForSection(platform::ui::TableView& tableView, int section) override;
    double estimatedHeightForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    void scrollViewWillBeginDragging(platform::ui::ScrollView& scrollView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    void fitHeaderAndFooter();
    std::shared_ptr<DematObserving> dematObserver();
    // Row 0 of the first shown section whose header has this identifier.
    std::optional<platform::ui::IndexPath> indexPathOfSection(long long identifier) const;
    void applyBackground();
    // Brings the section a link asked for to the top of the list, as far as the list goes.
    void bringSectionForward();

    const std::int64_t m_eventId;
    std::optional<std::int64_t> m_selectedMarketId;
    std::shared_ptr<MatchPresenter> m_presenter;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    bool m_appeared = false;
    std::optional<EventMatchUIModel> m_event;
    std::vector<MatchMarketSection> m_fullData;
    Sections m_data;
    std::vector<long long> m_expandedMarketSectionsIds;
    std::optional<long long> m_sectionBeingCollapsed;
    std::optional<std::string> m_selectedGroupIdentifier;
    std::shared_ptr<ValueLayoutConstraint> m_headerTop = std::make_shared<ValueLayoutConstraint>();
    CollapsibleHeaderHelper m_headerHelper;
    // Guarded: the view, and the table with it, can go before this controller.
    QPointer<platform::ui::TableView> m_tableView;
    MatchTableHeaderView* m_headerView = nullptr;
    // The section a link asked for, until the player moves the list or the markets are shown
    // anew, and the list's size it was brought forward at: a list whose height settles after
    // (the tab row laid out late) brings it forward again.
    std::optional<int> m_sectionBroughtForward;
    QSizeF m_broughtForwardAtSize;
    ArjelView* m_arjelFooterView = nullptr;
};

}  // namespace quorva
