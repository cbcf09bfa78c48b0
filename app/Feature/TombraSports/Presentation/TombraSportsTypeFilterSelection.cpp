/*
 * Keeps two views of the same choice in step: the ticked row numbers for display and the chosen
 * types for the result. Each change updates both, and row 0 is derived from the types, being
 * ticked as soon as the last offered one is chosen. Row numbers past the end are ignored.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsTypeFilterSelection.h"

#include <algorithm>

namespace quorva {

TombraSportsTypeFilterSelection::TombraSportsTypeFilterSelection(
    std::vector<TombraSportsResultsTypeListUIModel> filters,
    const std::vector<TombraSportsResultsTypeListUIModel>& selectedFilters)
    : m_filters(std::move(filters)) {
    // Types not offered and repeated ones are skipped, so each chosen type is held once.
    for (const auto& type : selectedFilters) {
        if (isOffered(type) && !isChosen(type)) m_selected.push_back(type);
    }
    for (std::size_t index = 0; index < m_filters.size(); ++index) {
        if (isChosen(m_filters[index])) m_rows.insert(index + 1);
    }
    selectAllWhenComplete();
}

void TombraSportsTypeFilterSelection::select(std::size_t row) {
    if (row >= rowCount()) return;
    if (row == 0) {
        // Takes the offered order, replacing the order of earlier taps.
        m_selected = m_filters;
        for (std::size_t each = 0; each < rowCount(); ++each) m_rows.insert(each);
        return;
    }
    const auto& type = m_filters[row - 1];
    m_rows.insert(row);
    if (!isChosen(type)) m_selected.push_back(type);
    selectAllWhenComplete();
}

void TombraSportsTypeFilterSelection::deselect(std::size_t row) {
    if (row >= rowCount()) return;
    if (row == 0) {
        m_rows.clear();
        m_selected.clear();
        return;
    }
    // Row 0 goes too, since the set is no longer complete. With A, B and C all ticked, deselect(2)
    // leaves rows 1 and 3 and the types A and C.
    m_rows.erase(0);
    m_rows.erase(row);
    const auto found = std::find(m_selected.begin(), m_selected.end(), m_filters[row - 1]);
    if (found != m_selected.end()) m_selected.erase(found);
}

bool TombraSportsTypeFilterSelection::isOffered(const TombraSportsResultsTypeListUIModel& type) const {
    return std::find(m_filters.begin(), m_filters.end(), type) != m_filters.end();
}

bool TombraSportsTypeFilterSelection::isChosen(const TombraSportsResultsTypeListUIModel& type) const {
    return std::find(m_selected.begin(), m_selected.end(), type) != m_selected.end();
}

// Nothing offered means nothing to tick, not "all".
void TombraSportsTypeFilterSelection::selectAllWhenComplete() {
    if (m_filters.empty()) return;
    if (!std::all_of(m_filters.begin(), m_filters.end(), [this](const auto& type) { return isChosen(type); })) return;
    // Completing the set one by one thus ends in the same state as ticking row 0, offered order
    // included.
    m_selected = m_filters;
    for (std::size_t each = 0; each < rowCount(); ++each) m_rows.insert(each);
}

}  // namespace quorva
