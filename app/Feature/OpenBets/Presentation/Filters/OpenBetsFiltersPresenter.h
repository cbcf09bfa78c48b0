#pragma once

#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCaseProtocol.h"
#include "app/Feature/OpenBets/Presentation/Filters/OpenBetsFiltersViewProtocol.h"
#include "app/Feature/OpenBets/Presentation/OpenBetsCoordinatorProtocol.h"

#include <memory>
#include <optional>

namespace quorva {

// Turns the filter into the competitions filter screen's sections (the sports on view, each
// with its visible competitions) and hands the edited filter back when the screen closes.
class OpenBetsFiltersPresenter {
public:
    explicit OpenBetsFiltersPresenter(std::shared_ptr<OpenBetsTrackingUseCaseProtocol> trackingUseCase)
        : m_trackingUseCase(std::move(trackingUseCase)) {}

    void setView(OpenBetsFiltersViewProtocol* view) { m_view = view; }
    void setCoordinator(std::weak_ptr<OpenBetsCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    // Without expanded ids every section starts expanded.
    void loadFilters(const SportsCompetitionsFilters& filters,
                     const std::optional<std::vector<std::int64_t>>& expandedSportSectionsIds);
    static std::vector<OpenBetsFiltersSection> sections(const SportsCompetitionsFilters& filters,
                                                        const std::optional<std::vector<std::int64_t>>& expanded);
    void didTapReset() { m_trackingUseCase->trackResetButton(); }
    // Every way out applies the edited filter.
    void close(const SportsCompetitionsFilters& filters);

private:
    std::shared_ptr<OpenBetsTrackingUseCaseProtocol> m_trackingUseCase;
    OpenBetsFiltersViewProtocol* m_view = nullptr;
    std::weak_ptr<OpenBetsCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
