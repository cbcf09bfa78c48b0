#pragma once

#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsPresenter.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsType.h"
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsViewProtocol.h"
#include "app/Utils/Navigation/DematCloseObserver.h"

#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>

namespace quorva {

class ArjelView;
class CounterIconView;
class DateSectionedOfferListView;
class MarketTypeFilterBar;

// A sport's or a competition's page: the market-type bar, the day-sectioned events with their
// outcome buttons and stars, the favourites counter in the navigation bar and the regulator
// notice under the list.
class SportDetailsViewController : public platform::ui::ViewController, public SportDetailsViewProtocol {
    Q_OBJECT
public:
    explicit SportDetailsViewController(SportDetailsType detailsType,
                                         std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr);
    ~SportDetailsViewController() override;

    const SportDetailsType& detailsType() const { return m_detailsType; }
    const std::shared_ptr<SportDetailsPresenter>& presenter() const { return m_presenter; }
    // Set by the navigation right after creation; the screen keeps it.
    void setPresenter(std::shared_ptr<SportDetailsPresenter> presenter);
    DateSectionedOfferListView* listView() const { return m_list; }
    MarketTypeFilterBar* filterBar() const { return m_filterBar; }
    ArjelView* arjelFooterView() const { return m_arjelFooterView; }
    // The favourites shortcut of the navigation bar.
    CounterIconView* counterIconView() const;

    // SportDetailsViewProtocol
    void updateFilters(const std::vector<BaseMarketTypeFilterUIModel>& filters,
                       const std::vector<ChipFilterUIModel>& chipFilters,
                       std::optional<std::int64_t> selectedMarketTypeId) override;
    void showMarketTypeFilter() override;
    void displayArjelMessage(ArjelState state) override;
    void setFavoriteEventsCount(std::int64_t count) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void buildList();
    void fitFooter();

    SportDetailsType m_detailsType;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    std::shared_ptr<DematCloseObserver> m_dematObserver;
    std::shared_ptr<SportDetailsPresenter> m_presenter;
    MarketTypeFilterBar* m_filterBar = nullptr;
    DateSectionedOfferListView* m_list = nullptr;
    ArjelView* m_arjelFooterView = nullptr;
    QPointer<CounterIconView> m_counterIconView;
};

}  // namespace quorva
