/*
 * Turns filter choices into queries for resulted grids and sends the mapped rows to the attached
 * view. The presenter stores no filter values: each reload receives them as arguments, and
 * applyFilters hands them back to the view, which passes them in again next time. Deep links and
 * jackpot taps both go through applyFilters, so rows, buttons and stored values change together.
 * The view pointer is not owned and may be null.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsPresenter.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsResultsUIMapping.h"

namespace quorva {

void TombraSportsResultsPresenter::viewWillAppear(std::optional<platform::Date> startDate,
                                                  std::optional<platform::Date> endDate, std::optional<bool> hasJackpot,
                                                  const Types& types) {
    m_trackingUseCase->trackResultsAndReportsPage();
    loadResults(startDate, endDate, hasJackpot, types);
    loadTypes();
}

void TombraSportsResultsPresenter::loadResults(std::optional<platform::Date> startDate,
                                               std::optional<platform::Date> endDate, std::optional<bool> hasJackpot,
                                               const Types& types) {
    // No type filter leaves ids unset, while a filter holding an empty list gives a set but empty
    // list, so the use case can tell the two apart. Types with ids 3 and 7 give {3, 7}.
    std::optional<std::vector<std::int64_t>> ids;
    if (types) {
        ids.emplace();
        for (const auto& type : *types) ids->push_back(type.id);
    }
    std::vector<TombraSportsGridsListUIModel> rows;
    for (const auto& grid : m_resultsUseCase->getResultedGrids(startDate, endDate, hasJackpot, ids)) {
        rows.push_back(TombraSportsResultsUIMapping::map(grid));
    }
    if (m_view) m_view->showResults(rows);
}

// Returns the domain models as well as filling the view, because applyTypeFilter needs the
// deeplink value that the view's models lack.
std::vector<TombraSportsTypeDomainModel> TombraSportsResultsPresenter::loadTypes() {
    auto types = m_resultsUseCase->getTypes();
    if (m_view) {
        std::vector<TombraSportsResultsTypeListUIModel> models;
        for (const auto& type : types) models.push_back(typeModel(type));
        m_view->setTypes(models);
    }
    return types;
}

void TombraSportsResultsPresenter::applyFilters(std::optional<platform::Date> startDate,
                                                std::optional<platform::Date> endDate, std::optional<bool> hasJackpot,
                                                const Types& types) {
    loadResults(startDate, endDate, hasJackpot, types);
    // Without a view the query has run, but the new filters are stored nowhere.
    if (!m_view) return;
    // Either bound alone lights the date button; an empty type list and an unset jackpot both
    // count as off.
    m_view->setFilterButtonsSelected(startDate.has_value() || endDate.has_value(), types && !types->empty(),
                                     hasJackpot.value_or(false));
    m_view->updateFilters(startDate, endDate, hasJackpot, types);
}

void TombraSportsResultsPresenter::applyTypeFilter(const std::string& deeplinkId) {
    std::vector<TombraSportsResultsTypeListUIModel> matching;
    for (const auto& type : loadTypes()) {
        if (type.deeplink == deeplinkId) matching.push_back(typeModel(type));
    }
    // The vector becomes a set optional even when no link matched, so the query then gets an empty
    // id list, not an absent one.
    applyFilters(std::nullopt, std::nullopt, std::nullopt, matching);
}

void TombraSportsResultsPresenter::didTapDateFilter() {
    m_trackingUseCase->trackResultsFilterClick("date");
    if (m_view) m_view->showCalendar();
}

void TombraSportsResultsPresenter::didTapTypeFilter() {
    m_trackingUseCase->trackResultsFilterClick("type");
    if (!m_view) return;
    m_view->showTypeFilter(m_view->types(), m_view->selectedTypes().value_or(std::vector<TombraSportsResultsTypeListUIModel>{}));
}

void TombraSportsResultsPresenter::didTapJackpotFilter(std::optional<platform::Date> startDate,
                                                       std::optional<platform::Date> endDate,
                                                       std::optional<bool> hasJackpot, const Types& types) {
    m_trackingUseCase->trackResultsFilterClick("pactole");
    applyFilters(startDate, endDate, hasJackpot, types);
}

void TombraSportsResultsPresenter::didSelectGrid(std::int64_t numTirInterne) {
    if (const auto coordinator = m_coordinator.lock()) coordinator->showResultedGridDetails(numTirInterne);
}

TombraSportsResultsTypeListUIModel TombraSportsResultsPresenter::typeModel(const TombraSportsTypeDomainModel& type) {
    // Id 7 gives "tombra_7", the same picture name that the row mapping builds.
    return {type.id, "tombra_" + std::to_string(type.id), type.label};
}

}  // namespace quorva
