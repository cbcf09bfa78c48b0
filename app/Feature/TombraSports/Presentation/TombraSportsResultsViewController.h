#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsCalendarSelection.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsPresenter.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewProtocol.h"

#include "platform/ui/ViewController.h"

#include <QtCore/QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace quorva {

class FilterButton;
class TombraSportsGridsListView;
class ZNTLabel;

// The results page of the pool-game tab: a bar of three filters (types, dates, jackpot) over
// the resulted grids, newest first; a row opens its resulted grid. The page keeps the filters,
// so leaving and coming back shows the same list, read again.
class TombraSportsResultsViewController : public platform::ui::ViewController, public TombraSportsResultsViewProtocol {
    Q_OBJECT
public:
    using Day = TombraSportsCalendarSelection::Day;
    // The first and last day with results; none without results.
    using CalendarRange = std::function<std::optional<std::pair<Day, Day>>()>;
    using Today = std::function<Day()>;
    using Types = std::vector<TombraSportsResultsTypeListUIModel>;

    TombraSportsResultsViewController(std::shared_ptr<TombraSportsResultsPresenter> presenter, CalendarRange calendarRange,
                                      Today today);
    ~TombraSportsResultsViewController() override;

    // A deep link's type: at once while the presenter shows this page, else at the next appearance.
    void applyTypeFilter(const std::string& deeplinkId);
    // The calendar's choice: first and last day, none to clear.
    void didSelectDateInterval(const std::optional<std::pair<Day, Day>>& interval);
    // The type pop-up's validated list.
    void didValidate(const Types& selectedFilters);

    void showResults(const std::vector<TombraSportsGridsListUIModel>& rows) override;
    void setTypes(const Types& types) override;
    const Types& types() const override { return m_types; }
    const std::optional<Types>& selectedTypes() const override { return m_selectedTypes; }
    void setFilterButtonsSelected(bool date, bool type, bool jackpot) override;
    void updateFilters(std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
                       std::optional<bool> hasJackpot, std::optional<Types> types) override;
    void showCalendar() override;
    void showTypeFilter(const Types& filters, const Types& selectedFilters) override;

    const std::vector<TombraSportsGridsListUIModel>& data() const { return m_data; }
    const std::optional<platform::Date>& startDate() const { return m_startDate; }
    const std::optional<platform::Date>& endDate() const { return m_endDate; }
    const std::optional<bool>& hasJackpot() const { return m_hasJackpot; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didMove(platform::ui::ViewController* parent) override;

private:
    std::shared_ptr<TombraSportsResultsPresenter> m_presenter;
    CalendarRange m_calendarRange;
    Today m_today;
    std::vector<TombraSportsGridsListUIModel> m_data;
    Types m_types;
    std::optional<platform::Date> m_startDate;
    std::optional<platform::Date> m_endDate;
    std::optional<bool> m_hasJackpot;
    std::optional<Types> m_selectedTypes;
    std::optional<std::string> m_startDeeplinkId;
    QPointer<QWidget> m_filtersView;
    QPointer<FilterButton> m_typeButton;
    QPointer<FilterButton> m_dateButton;
    QPointer<FilterButton> m_jackpotButton;
    QPointer<TombraSportsGridsListView> m_list;
    QPointer<QWidget> m_emptyState;
};

}  // namespace quorva
