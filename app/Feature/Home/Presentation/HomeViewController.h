/*
 * Declares the controller that owns the home lists and stands between the table, its cells, the
 * carousel and the presenter. The presenter writes through the HomeViewProtocol methods, the
 * shared list controller reaches the same members through references, and taps come in through the
 * cell and carousel delegates. m_fullData is the source, and m_data holds the rows derived from it
 * for the events currently expanded.
 */
#pragma once

#include "app/Feature/Arjel/Presentation/ArjelView.h"
#include "app/Feature/Home/AdvertsFeature/Presentation/AdvertsPagingViewDelegate.h"
#include "app/Feature/Home/Presentation/HomeViewProtocol.h"
#include "app/Feature/OddsBettingOffer/Presentation/EventInformationsModel.h"
#include "app/Feature/OddsBettingOffer/Presentation/TemplatesTableViewCellDelegate.h"
#include "app/Utils/Lists/CollapsibleHeaderHelper.h"
#include "app/Utils/Lists/OddsBettingWithDateSectionViewController.h"
#include "app/Utils/Navigation/Scrollable.h"
#include "app/Utils/Views/CounterIconView.h"

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

class AdvertsPagingViewController;
class HomePresenter;

// The home tab's root: one table section per home event, the advert carousel in the table's
// header and the regulator notice in its footer, the favourites shortcut in the bar. It keeps
// the lists; its presenter fills them and acts on the taps.
class HomeViewController : public platform::ui::ViewController,
                           public HomeViewProtocol,
                           public OddsBettingWithDateSectionViewController<OfferListRow, EventDetailsUIModel>,
                           public TemplatesTableViewCellDelegate,
                           public EventDetailsTableViewCellDelegate,
                           public AdvertsPagingViewDelegate,
                           public Scrollable,
                           private platform::ui::TableViewDataSource,
                           private platform::ui::TableViewDelegate {
    Q_OBJECT

public:
    static constexpr int kAdvertsHeaderHeight = 217;
    // Height from viewDidLoad on, and again whenever an empty advert list arrives or there is no
    // carousel.
    static constexpr int kShortHeaderHeight = 35;
    static constexpr double kTableBottomInset = 120;

    // `carousel`: the advert carousel of the header; none leaves the short header.
    HomeViewController(std::shared_ptr<HomePresenter> presenter, std::shared_ptr<AdvertsPagingViewController> carousel);
    ~HomeViewController() override;

    const std::shared_ptr<HomePresenter>& presenter() const { return m_presenter; }
    ArjelView* arjelFooterView() const { return m_arjelFooterView; }
    // Null until the navigation bar is set up in viewDidLoad.
    CounterIconView* counterIconView() const { return m_counterIconView; }
    // Scrollable: the tab selected again scrolls the list back to its top.
    void scrollToTop() override;

    // HomeViewProtocol
    const std::vector<HomeListSection>& data() const override { return m_data; }
    const std::vector<OfferEventSection>& fullData() const override { return m_fullData; }
    // Only stores the offer; the table shows it after a reloadTableView with rows built from it.
    void setFullData(std::vector<OfferEventSection> fullData) override { m_fullData = std::move(fullData); }
    std::vector<std::int64_t> expandedEventIds() const override {
        // Returns a converted copy, since the ids are kept as long long; changes go through the
        // other overload.
        return {m_expandedEventIds.begin(), m_expandedEventIds.end()};
    }
    // oldData may be m_data itself, which saves a copy; newData is taken by value and moved on.
    void reloadTableView(const std::vector<HomeListSection>& oldData, std::vector<HomeListSection> newData,
                         bool animated) override;
    // Loads the view if needed, as showAdverts does, while setFavoriteEventsCount skips a missing
    // icon.
    void updateArjelFooter(ArjelState state) override;
    void showAdverts(const std::vector<AdvertUIModel>& adverts) override;
    void setFavoriteEventsCount(std::int64_t count) override;

    // OddsBettingWithDateSectionViewController
    platform::ui::TableView* tableView() const override { return m_tableView; }
    CollapsibleHeaderHelper& collapsibleHeaderHelper() override { return m_headerHelper; }
    // Overloaded by constness: the const version above gives a read-only list, while this one lets
    // the list controller change the rows.
    Sections& data() override { return m_data; }
    std::vector<long long>& expandedEventIds() override { return m_expandedEventIds; }
    // Holds an id while a collapse waits for a scroll animation to end; the end handler clears it.
    std::optional<long long>& eventBeingCollapsed() override { return m_eventBeingCollapsed; }
    std::optional<long long> detailsEventId(const OfferListRow& row) const override;
    Sections rowsFromFullData(const std::vector<long long>& expandedEventIds) const override;

    // Cells
    void didTapOutcome(std::int64_t marketId, std::int64_t eventId, std::int64_t pos, bool isSelected) override;
    void didTapMoreMarkets(std::int64_t eventId) override;
    void didChangeFavorite(const EventInformationsModel& event, bool isFavorite) override;

    // AdvertsPagingViewDelegate
    void didTapAdvertOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t pos, bool isSelected,
                             const AdvertTrackingSelfPromotionModel& selfPromotion) override;
    void didTapAdvertAction(const AdvertActionUIModel& action,
                            const AdvertTrackingSelfPromotionModel& selfPromotion) override;
    void didTapBoostedOdd(const BoostedOddAdvertUIModel& boostedOdd,
                          const AdvertTrackingSelfPromotionModel& selfPromotion, bool isSelected) override;

protected:
    // loadView makes the table, and viewDidLoad adds the header, footer and bar items, so code
    // that can run earlier has to cope with null widget pointers.
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void didMove(platform::ui::ViewController* parent) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    // The table interfaces are inherited privately, so only this class can hand itself to the
    // table, as viewDidLoad does.
    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    double estimatedHeightForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    void scrollViewDidEndScrollingAnimation(platform::ui::ScrollView& scrollView) override;

    void setUpNavigationBar();
    void setHeaderHeight(int height);
    void resizeFooter();
    void applyBackground();

    // Shared ownership; the presenter keeps only a raw pointer back, which stopObserving clears.
    std::shared_ptr<HomePresenter> m_presenter;
    std::shared_ptr<AdvertsPagingViewController> m_carousel;
    // The view may go with the window before this controller does.
    QPointer<platform::ui::TableView> m_tableView;
    QPointer<QWidget> m_headerView;
    QPointer<ArjelView> m_arjelFooterView;
    QPointer<CounterIconView> m_counterIconView;
    CollapsibleHeaderHelper m_headerHelper;
    // The rows the table shows; its section and row indexes refer to this list.
    std::vector<HomeListSection> m_data;
    // The offer as last loaded, with later outcome selections applied; m_data is derived from it.
    std::vector<OfferEventSection> m_fullData;
    // Ids of the events whose rows are open, used each time the rows are rebuilt.
    std::vector<long long> m_expandedEventIds;
    std::optional<long long> m_eventBeingCollapsed;
};

}  // namespace quorva
