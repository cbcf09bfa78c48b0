#pragma once

#include "app/Feature/TombraSports/Presentation/TombraSportsResultsTypeListUIModel.h"

#include <cstddef>
#include <set>
#include <vector>

namespace quorva {

// The ticks of the grid-type pop-up. Row 0 stands for every type, row r for the type at
// r - 1 of the offered list. The all-types row is ticked exactly when every offered type is;
// a selected type that is no longer offered is dropped when the pop-up opens.
class TombraSportsTypeFilterSelection {
public:
    TombraSportsTypeFilterSelection(std::vector<TombraSportsResultsTypeListUIModel> filters,
                                    const std::vector<TombraSportsResultsTypeListUIModel>& selectedFilters);

    std::size_t rowCount() const { return m_filters.size() + 1; }
    // A tap that ticks the row, then one that unticks it.
    void select(std::size_t row);
    void deselect(std::size_t row);

    bool isSelected(std::size_t row) const { return m_rows.count(row) > 0; }
    const std::set<std::size_t>& selectedRows() const { return m_rows; }
    const std::vector<TombraSportsResultsTypeListUIModel>& filters() const { return m_filters; }
    // What validation hands back, in the order the player ticked them.
    const std::vector<TombraSportsResultsTypeListUIModel>& selectedFilters() const { return m_selected; }

private:
    bool isOffered(const TombraSportsResultsTypeListUIModel& type) const;
    bool isChosen(const TombraSportsResultsTypeListUIModel& type) const;
    void selectAllWhenComplete();

    std::vector<TombraSportsResultsTypeListUIModel> m_filters;
    std::vector<TombraSportsResultsTypeListUIModel> m_selected;
    std::set<std::size_t> m_rows;
};

}  // namespace quorva
