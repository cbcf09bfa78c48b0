/*
 * Joins a presenter to a table, a row of chips, a notice and an empty view. The presenter calls in
 * through the public overrides, while the lists, footer cells and empty view call back through
 * interfaces inherited privately, so other code cannot use the controller as their delegate. The
 * sections and chips kept here are what the lists are filled from, and each update compares
 * against them before replacing them. The widgets are created in viewDidLoad, so the view must be
 * loaded before anything touches them.
 */
#pragma once

#include "app/Feature/BoostedOdds/Presentation/BoostedOddsEmptyView.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsOfferFooterTableViewCell.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsPresenter.h"
#include "app/Feature/BoostedOdds/Presentation/BoostedOddsViewProtocol.h"
#include "app/Utils/Navigation/Scrollable.h"
#include "app/Utils/Lists/CollapsibleHeaderHelper.h"

#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace quorva {

// Forward declarations are enough, as the header holds these types by pointer alone; the source
// file includes what it needs to use them.
class ArjelView;
class DividerLine;
class DematObserving;

// The boosted-odds tab: the sport chips (sliding away while the list scrolls down), one section
// per boosted odd, the regulator notice under the list, or the empty view. A footer tap flips
// its button at once; the presenter's answer reconciles that footer in place.
class BoostedOddsViewController : public platform::ui::ViewController,
                                  public BoostedOddsViewProtocol,
                                  public Scrollable,
                                  private platform::ui::TableViewDataSource,
                                  private platform::ui::TableViewDelegate,
                                  private platform::ui::CollectionViewDataSource,
                                  private platform::ui::CollectionViewDelegate,
                                  private BoostedOddsOfferFooterTableViewCellDelegate,
                                  private BoostedOddsEmptyViewDelegate {
    Q_OBJECT
public:
    // Both arguments may be null. Without a broadcaster a closing bet slip no longer reloads the
    // tab, and without a presenter the page shows only what is pushed in from outside.
    BoostedOddsViewController(std::shared_ptr<BoostedOddsPresenter> presenter,
                              std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr);
    ~BoostedOddsViewController() override;

    const std::shared_ptr<BoostedOddsPresenter>& presenter() const { return m_presenter; }
    const std::vector<BoostedOddsSection>& data() const { return m_data; }
    // Null until the view is loaded, like the other widget accessors here; the two lists also turn
    // null once their widget is deleted.
    platform::ui::TableView* tableView() const { return m_tableView; }
    platform::ui::CollectionView* sportFilterCollectionView() const { return m_sportFilterCollectionView; }
    QWidget* sportFilterBar() const { return m_sportFilterBar; }
    DividerLine* divider() const { return m_divider; }
    QWidget* emptyViewContainer() const { return m_emptyViewContainer; }
    BoostedOddsEmptyView* emptyView() const { return m_emptyView; }
    ArjelView* arjelFooterView() const { return m_arjelFooterView; }

    // BoostedOddsViewProtocol
    void updateData(const std::vector<BoostedOddsSection>& data) override;
    // The position counts in the new data, not in the sections held so far. When the change cannot
    // be made in place this does the same as updateData.
    void updateFooter(BoostedOddsRowPosition position, const std::vector<BoostedOddsSection>& data) override;
    void showEmptyView(const std::vector<BoostedOddsSection>& data) override;
    void updateArjelFooter(ArjelState state) override;
    // A reference to the kept chips, so its content changes with the next updateSports; copy it to
    // keep an earlier state.
    const std::vector<SportFilterUIModel>& sports() const override { return m_sports; }
    void updateSports(const std::vector<SportFilterUIModel>& sports) override;

    // Scrollable: the tab selected again.
    void scrollToTop() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void didMove(platform::ui::ViewController* parent) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    // Table
    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    std::string identifierForSection(platform::ui::TableView& tableView, int section) override;
    void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;
    // Chips
    int numberOfItems(platform::ui::CollectionView& collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItem(platform::ui::CollectionView& collectionView,
                                                  platform::ui::IndexPath indexPath) override;
    void didSelectItem(platform::ui::CollectionView& collectionView, platform::ui::IndexPath indexPath) override;
    // Footer and empty view
    void didTapOutcome(BoostedOddsOfferFooterTableViewCell& cell, std::int64_t marketBonusId) override;
    void didTapGoToHome() override;

    void dematWillClose();
    void reload();
    // The tapped state written into the kept sections, so that an accepted toggle diffs to nothing.
    void updateSelection(std::int64_t marketBonusId, bool isSelected);
    // Compares with m_data, so call it before the new sections are stored.
    bool isOnlyFooterUpdate(BoostedOddsRowPosition position, const std::vector<BoostedOddsSection>& data) const;
    void updateSportFilterAppearance();
    // Call after anything that changes the notice's text or the table's width.
    void fitFooter();
    // Makes a new helper, and therefore needs the bar at its final height.
    void resetCollapsibleHeader();
    void placeSportFilterBar();
    void setTopContentInset(double inset);
    void scrollListToTop();

    std::shared_ptr<BoostedOddsPresenter> m_presenter;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    // One observer serves the controller's whole life: registered on each appearance and taken out
    // again, by its raw pointer, on each disappearance.
    std::shared_ptr<DematObserving> m_dematObserver;
    // Must match what the table shows, because the next diff starts from it. Whoever writes to it
    // directly, as updateSelection and updateFooter do, has to bring the visible cell in line too.
    std::vector<BoostedOddsSection> m_data;
    std::vector<SportFilterUIModel> m_sports;
    // A QPointer, because the destructor has to reach the list if it still exists and must not
    // touch it if the widget tree went first.
    QPointer<platform::ui::TableView> m_tableView;
    // Owned by its Qt parent in the page and valid for as long as the page is; the destructor
    // leaves this and the plain pointers below alone.
    QWidget* m_sportFilterBar = nullptr;
    QPointer<platform::ui::CollectionView> m_sportFilterCollectionView;
    DividerLine* m_divider = nullptr;
    QWidget* m_emptyViewContainer = nullptr;
    BoostedOddsEmptyView* m_emptyView = nullptr;
    ArjelView* m_arjelFooterView = nullptr;
    // Shared with the collapsing helper: scrolling goes through the helper, and
    // placeSportFilterBar turns the value into the bar's position. It exists from construction on,
    // so it can be handed over again at each reset.
    std::shared_ptr<ValueLayoutConstraint> m_sportFilterTop = std::make_shared<ValueLayoutConstraint>(0);
    // Empty until viewDidLoad first resets the header; scroll events before that are ignored.
    std::optional<CollapsibleHeaderHelper> m_collapsibleHeaderHelper;
};

}  // namespace quorva
