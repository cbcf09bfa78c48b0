#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsResultsUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsCoordinatorProtocol.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsResultsViewProtocol.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The results page: resulted grids under the page's filters, the types to filter on, the
// filter taps and a row's resulted grid. Without a view it still queries and tracks.
class TombraSportsResultsPresenter {
public:
    using Types = std::optional<std::vector<TombraSportsResultsTypeListUIModel>>;

    TombraSportsResultsPresenter(std::shared_ptr<TombraSportsResultsUseCaseProtocol> resultsUseCase,
                                 std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase)
        : m_resultsUseCase(std::move(resultsUseCase)), m_trackingUseCase(std::move(trackingUseCase)) {}

    void attachView(TombraSportsResultsViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    bool hasView() const { return m_view != nullptr; }
    void setCoordinator(std::weak_ptr<TombraSportsCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    // Tracks the page, then reloads the rows and the types; the buttons stay as they are.
    void viewWillAppear(std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
                        std::optional<bool> hasJackpot, const Types& types);
    void loadResults(std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
                     std::optional<bool> hasJackpot, const Types& types);
    std::vector<TombraSportsTypeDomainModel> loadTypes();
    // Reloads the rows, then shows and stores the filters.
    void applyFilters(std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
                      std::optional<bool> hasJackpot, const Types& types);
    // The types whose link identifier is this one; the date and jackpot filters are cleared.
    void applyTypeFilter(const std::string& deeplinkId);
    void didTapDateFilter();
    void didTapTypeFilter();
    void didTapJackpotFilter(std::optional<platform::Date> startDate, std::optional<platform::Date> endDate,
                             std::optional<bool> hasJackpot, const Types& types);
    void didSelectGrid(std::int64_t numTirInterne);

    static TombraSportsResultsTypeListUIModel typeModel(const TombraSportsTypeDomainModel& type);

private:
    std::shared_ptr<TombraSportsResultsUseCaseProtocol> m_resultsUseCase;
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> m_trackingUseCase;
    std::weak_ptr<TombraSportsCoordinatorProtocol> m_coordinator;
    TombraSportsResultsViewProtocol* m_view = nullptr;
};

}  // namespace quorva
