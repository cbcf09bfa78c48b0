#pragma once

#include "app/Feature/SportsOffer/Presentation/AllOfferTableViewCellDelegate.h"
#include "app/Feature/SportsOffer/Presentation/CompetitionTableViewCellDelegate.h"
#include "app/Feature/SportsOffer/Presentation/SportHeadertableViewCellDelegate.h"
#include "app/Feature/SportsOffer/Presentation/SportsPresenterProtocol.h"
#include "app/Feature/SportsOffer/Presentation/SportsViewProtocol.h"
#include "app/Utils/Navigation/PreparedAhead.h"
#include "app/Utils/Navigation/Scrollable.h"
#include "app/Utils/Lists/OddsBettingWithDateSectionViewController.h"
#include "app/Utils/Views/CounterIconView.h"

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <vector>

namespace quorva {

// The sports tab's root: the favourite competitions, then every sport, each section opening
// and closing on its header row. Keeps every row and the shown ones, and animates only the
// differences between two showings.
class SportsViewController : public platform::ui::ViewController,
                             public SportsViewProtocol,
                             public SportHeadertableViewCellDelegate,
                             public AllOfferTableViewCellDelegate,
                             public ShowMoreOrLessTableViewCellDelegate,
                             public CompetitionTableViewCellDelegate,
                             public Scrollable,
                             public PreparedAhead,
                             private platform::ui::TableViewDataSource,
                             private platform::ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit SportsViewController(std::shared_ptr<SportsPresenterProtocol> presenter);
    ~SportsViewController() override;

    void viewDidLoad() override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // SportsViewProtocol
    void display(const std::vector<SportsFullSection>& sections,
                 const std::vector<std::int64_t>& expandedSportSectionsIds) override;
    void showFavoriteEventsCount(std::int64_t count) override;

    // Cells
    void didTapExpandOrCollapse(std::int64_t identifier) override;
    void didTapAllOffer(std::int64_t sportId, const std::string& sport) override;
    void showMoreOrLessTapped(long long identifier) override;
    void didSelectCompetition(const CompetUIModel& compet) override;
    void didChangeFavoriteCompetition(bool isFavorite, std::int64_t sportId, const std::string& sport,
                                      const CompetitionId& compIds, const std::string& comp) override;

    void scrollToTop() override;
    void didTapFavoriteEvents();

    // PreparedAhead: the view, then the rows' pictograms drawn a few at a time.
    bool buildsViewAhead() const override { return true; }
    std::vector<Step> stepsAhead() override;

    platform::ui::TableView* tableView() const { return m_tableView; }
    CounterIconView* counterIconView() const { return m_counterIconView; }
    const std::vector<SportsFullSection>& fullData() const { return m_fullData; }
    const std::vector<SportsShownSection>& data() const { return m_data; }
    const std::vector<std::int64_t>& expandedSportSectionsIds() const { return m_expandedSportSectionsIds; }
    const std::vector<std::int64_t>& showMoreCompetitionsIds() const { return m_showMoreCompetitionsIds; }

private:
    void setupTableView();
    void applyBackground();
    void updateTable(std::vector<SportsShownSection> target);
    void toggle(std::vector<std::int64_t>& ids, std::int64_t sportId);

    int numberOfSections(platform::ui::TableView& tableView) override;
    int numberOfRows(platform::ui::TableView& tableView, int section) override;
    platform::ui::TableViewCell* cellForRow(platform::ui::TableView& tableView, platform::ui::IndexPath indexPath) override;
    double heightForHeader(platform::ui::TableView& tableView, int section) override;

    std::shared_ptr<SportsPresenterProtocol> m_presenter;
    // The widgets go with the window, which may close before the screen is released.
    QPointer<CounterIconView> m_counterIconView;
    QPointer<platform::ui::TableView> m_tableView;
    // Where the offer cells made ahead for a sport's page wait: never shown, and out of this
    // screen's widgets, whose first showing would otherwise lay them all out.
    std::unique_ptr<QWidget> m_offerCellsParking;
    std::vector<SportsFullSection> m_fullData;
    std::vector<SportsShownSection> m_data;
    std::vector<std::int64_t> m_expandedSportSectionsIds;
    std::vector<std::int64_t> m_showMoreCompetitionsIds;
};

}  // namespace quorva
