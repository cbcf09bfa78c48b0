#pragma once

#include "app/Feature/OpenBets/Presentation/DateShortcut/DateShortcutViewController.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsPresenter.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsViewProtocol.h"
#include "app/Utils/Navigation/DematCloseObserver.h"
#include "app/Utils/Navigation/Scrollable.h"
#include "app/Utils/Views/CounterIconView.h"

#include "platform/notifications/NotificationBroadcaster.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>

#include <memory>
#include <optional>

namespace quorva {

class ArjelView;
class DateSectionedOfferListView;

// The open-bets tab: sport chips, the competitions button with its counter and the day chips
// over every open event of the offer in day sections (all three slide away as the list
// scrolls), the regulator notice under the list, the favourites in the navigation bar. It
// keeps the filter between loads and hands it back to its presenter.
class OpenBetsTabViewController : public platform::ui::ViewController,
                                  public OpenBetsViewProtocol,
                                  public DateShortcutViewControllerDelegate,
                                  public Scrollable,
                                  private platform::ui::CollectionViewDataSource,
                                  private platform::ui::CollectionViewDelegate {
    Q_OBJECT
public:
    static constexpr const char* kCompetitionsButtonName = "vod.evidavozide.openbets.compfilter.button";
    static constexpr const char* kSportChipsName = "vod.evidavozide.openbets.sportFilter";

    explicit OpenBetsTabViewController(std::shared_ptr<OpenBetsPresenter> presenter,
                                       std::shared_ptr<platform::NotificationBroadcaster> broadcaster = nullptr);
    ~OpenBetsTabViewController() override;

    const std::shared_ptr<OpenBetsPresenter>& presenter() const { return m_presenter; }
    DateSectionedOfferListView* listView() const { return m_list; }
    platform::ui::CollectionView* sportFilterCollectionView() const { return m_sportFilterCollectionView; }
    CounterIconView* competitionCounterIconView() const { return m_competitionCounterIconView; }
    QAbstractButton* competitionButton() const { return m_competitionButton; }
    DateShortcutViewController& datesShortcutController() { return *m_datesShortcutController; }
    ArjelView* arjelFooterView() const { return m_arjelFooterView; }
    CounterIconView* counterIconView() const { return m_counterIconView; }
    const std::vector<SportFilterUIModel>& sports() const { return m_sports; }
    const std::optional<SportsCompetitionsFilters>& sportsCompetitionsFilters() const { return m_filters; }
    bool didValidateNewFilters() const { return m_didValidateNewFilters; }

    // The competitions filter screen closed with `filters`.
    void didValidateFilters(const SportsCompetitionsFilters& filters);
    // The tab re-selected: back to the first row.
    void scrollToTop() override;

    // OpenBetsViewProtocol
    void updateSportFilters(const std::vector<SportFilterUIModel>& sports) override;
    void updateCompetitionsCounter(std::int64_t count) override;
    void updateDatesShortcut(const std::vector<DateShortcutUIModel>& dates, bool scrollToSelected) override;
    void setSportsCompetitionsFilters(const SportsCompetitionsFilters& filters) override;
    void scrollToSection(std::size_t section) override;
    void updateArjelFooter(ArjelState state) override;
    void setFavoriteEventsCount(std::int64_t count) override;

    // DateShortcutViewControllerDelegate
    void didSelectDateShortcut(const DateShortcutUIModel& dateShortcut, std::size_t index,
                               const std::vector<DateShortcutUIModel>& dates) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    int numberOfItems(platform::ui::CollectionView& collectionView, int section) override;
    platform::ui::CollectionViewCell* cellForItem(platform::ui::CollectionView& collectionView,
                                                  platform::ui::IndexPath indexPath) override;
    void didSelectItem(platform::ui::CollectionView& collectionView, platform::ui::IndexPath indexPath) override;

    QWidget* makeHeader();
    void fitFooter();
    void applyHeaderLook();
    // The day of the row at the top of the list selects its chip.
    void followScroll();
    std::vector<DateSectionHeaderUIModel> sectionHeaders() const;

    std::shared_ptr<OpenBetsPresenter> m_presenter;
    std::shared_ptr<platform::NotificationBroadcaster> m_broadcaster;
    std::shared_ptr<DematCloseObserver> m_dematObserver;
    std::shared_ptr<DateShortcutViewController> m_datesShortcutController;
    QPointer<platform::ui::CollectionView> m_sportFilterCollectionView;
    QPointer<QWidget> m_header;
    QPointer<CounterIconView> m_competitionCounterIconView;
    std::optional<int> m_competitionsCount;
    QPointer<QAbstractButton> m_competitionButton;
    DateSectionedOfferListView* m_list = nullptr;
    ArjelView* m_arjelFooterView = nullptr;
    QPointer<CounterIconView> m_counterIconView;
    // The chip bar is brought into view once the list rests.
    QTimer m_scrollRest;
    std::vector<SportFilterUIModel> m_sports;
    std::optional<SportsCompetitionsFilters> m_filters;
    bool m_didValidateNewFilters = false;
};

}  // namespace quorva
