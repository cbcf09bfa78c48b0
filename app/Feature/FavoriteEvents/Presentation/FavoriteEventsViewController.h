/*
 * Joins a platform view controller to FavoriteEventsViewProtocol, so the presenter can drive the
 * screen without knowing its widgets. Calls come in through the protocol overrides and work on
 * three child views: the offer list, the market-type bar and the empty view. The presenter is
 * handed over after construction, and the broadcaster may be left out altogether.
 */
#pragma once

#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsPresenter.h"
#include "app/Feature/FavoriteEvents/Presentation/FavoriteEventsViewProtocol.h"
#include "app/Utils/Navigation/DematCloseObserver.h"

#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace quorva {

class DateSectionedOfferListView;
class FavoriteEventsEmptyView;
class MarketTypeFilterBar;

// The favourite events still on offer in day sections, with the market-type bar while they are
// all of one sport, the trash button that deletes them all, and the empty view.
class FavoriteEventsViewController : public platform::ui::ViewController, public FavoriteEventsViewProtocol {
    Q_OBJECT
public:
    static constexpr const char* kTrashButtonName = "vod.evidavozide.favoriteEvents.trash";

    // The default lets the screen be made without a broadcaster, as the gallery does, so code that
    // uses m_broadcaster has to allow for null.
    explicit FavoriteEventsViewController(std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr);
    ~FavoriteEventsViewController() override;

    // Set by the coordinator; a screen without presenter shows an empty list.
    void setPresenter(std::shared_ptr<FavoriteEventsPresenter> presenter);
    // Returns a reference to the member: it is null until setPresenter has run, and a caller that
    // outlives the controller needs its own copy.
    const std::shared_ptr<FavoriteEventsPresenter>& presenter() const { return m_presenter; }
    DateSectionedOfferListView* listView() const { return m_list; }
    MarketTypeFilterBar* filterBar() const { return m_filterBar; }
    FavoriteEventsEmptyView* emptyView() const { return m_emptyView; }

    // FavoriteEventsViewProtocol
    void showLoader() override;
    void showEmptyView() override;
    void hideEmptyView() override;
    void setChipFilterVisible(bool visible) override;
    void showMarketTypeFilter() override;
    void updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters,
                       const std::vector<ChipFilterUIModel>& chipFilters,
                       std::optional<std::int64_t> selectedMarketTypeId) override;
    void updateData(const std::vector<EventsSectionUIModel>& sections) override;
    // Either action may arrive empty: the gallery passes {} for both.
    void showErrorAlert(const std::string& title, const std::string& message, const std::string& primaryTitle,
                        std::function<void()> primaryAction, const std::string& secondaryTitle,
                        std::function<void()> secondaryAction) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void buildList();

    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    std::shared_ptr<DematCloseObserver> m_dematObserver;
    std::shared_ptr<FavoriteEventsPresenter> m_presenter;
    // These three start null, and listView(), filterBar() and emptyView() hand them out as they
    // are. The gallery asks for view() first and for the list afterwards; a caller that comes
    // earlier has to check for null.
    MarketTypeFilterBar* m_filterBar = nullptr;
    DateSectionedOfferListView* m_list = nullptr;
    FavoriteEventsEmptyView* m_emptyView = nullptr;
};

}  // namespace quorva
