#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsGridsListUIModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsTypeListUIModel.h"
#include "platform/core/Clock.h"

#include <optional>
#include <vector>

namespace quorva {

// What the results presenter asks of the results page. The page keeps the filters; the
// presenter keeps nothing.
class TombraSportsResultsViewProtocol {
public:
    virtual ~TombraSportsResultsViewProtocol() = default;

    // No row: the list is hidden, not scrollable, and the empty text shows.
    virtual void showResults(const std::vector<TombraSportsGridsListUIModel>& rows) = 0;
    // No type: the whole filter bar is hidden.
    virtual void setTypes(const std::vector<TombraSportsResultsTypeListUIModel>& types) = 0;
    virtual const std::vector<TombraSportsResultsTypeListUIModel>& types() const = 0;
    virtual const std::optional<std::vector<TombraSportsResultsTypeListUIModel>>& selectedTypes() const = 0;
    virtual void setFilterButtonsSelected(bool date, bool type, bool jackpot) = 0;
    virtual void updateFilters(std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
                               std::optional<bool> hasJackpot,
                               std::optional<std::vector<TombraSportsResultsTypeListUIModel>> types) = 0;
    virtual void showCalendar() = 0;
    // The type pop-up over the page; its validation comes back to the page.
    virtual void showTypeFilter(const std::vector<TombraSportsResultsTypeListUIModel>& filters,
                                const std::vector<TombraSportsResultsTypeListUIModel>& selectedFilters) = 0;
};

}  // namespace quorva
