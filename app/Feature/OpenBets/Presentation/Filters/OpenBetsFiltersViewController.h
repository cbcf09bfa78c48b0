#pragma once

#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersPresenter.h"
#include "app/Feature/SportsOffer/Presentation/SportHeadertableViewCellDelegate.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QVBoxLayout;

namespace quorva {

class CloseBar;
class FlatFilterButton;

// The competitions filter sheet: one expandable section per sport on view (the favourites
// first) with an all-competitions box and a box per competition, a reset button above them
// and the close bar below. It edits its own copy of the filter; closing it, by the bar or by
// a swipe down, hands the copy back. There is no cancel.
class OpenBetsFiltersViewController : public platform::ui::ViewController,
                                      public OpenBetsFiltersViewProtocol,
                                      public SportHeadertableViewCellDelegate {
    Q_OBJECT
public:
    static constexpr const char* kCloseButtonName = "vod.evidavozide.openbets.filters.closeButton";
    static constexpr const char* kResetButtonName = "vod.evidavozide.openbets.compfilter.reset.button";

    OpenBetsFiltersViewController();
    ~OpenBetsFiltersViewController() override;

    void setPresenter(std::shared_ptr<OpenBetsFiltersPresenter> presenter) { m_presenter = std::move(presenter); }
    const std::shared_ptr<OpenBetsFiltersPresenter>& presenter() const { return m_presenter; }
    const SportsCompetitionsFilters& sportsCompetitionsFilters() const { return m_filters; }
    void setSportsCompetitionsFilters(SportsCompetitionsFilters filters) { m_filters = std::move(filters); }
    const std::vector<OpenBetsFiltersSection>& sections() const { return m_sections; }

    void close();
    void resetFilters();

    // OpenBetsFiltersViewProtocol
    void display(const std::vector<OpenBetsFiltersSection>& sections,
                 const std::vector<std::int64_t>& expandedSportSectionsIds,
                 const SportsCompetitionsFilters& filters) override;
    // SportHeadertableViewCellDelegate
    void didTapExpandOrCollapse(std::int64_t identifier) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void traitCollectionDidChange(std::optional<platform::ui::TraitCollection> previous) override;

private:
    // The sheet's colours follow the light or dark appearance.
    void applyBackground();
    void rebuildRows();
    QAbstractButton* makeCheckBox(const QString& name, bool isChecked, QWidget* parent);
    // The expanded ids, when the screen has shown its sections once.
    std::optional<std::vector<std::int64_t>> m_expandedSportSectionsIds;

    std::shared_ptr<OpenBetsFiltersPresenter> m_presenter;
    SportsCompetitionsFilters m_filters;
    std::vector<OpenBetsFiltersSection> m_sections;
    QPointer<QWidget> m_rows;
    QPointer<QWidget> m_viewport;
    QVBoxLayout* m_rowsLayout = nullptr;
    QPointer<FlatFilterButton> m_resetButton;
    QPointer<CloseBar> m_closeBar;
};

}  // namespace quorva
