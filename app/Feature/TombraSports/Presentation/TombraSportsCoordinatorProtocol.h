#pragma once

#include "app/Utils/Navigation/Destinations/TombraSportsCoordinatorDestination.h"

namespace quorva {

// The pool-game tab's coordinator, as the app coordinator drives it.
class TombraSportsCoordinatorProtocol {
public:
    virtual ~TombraSportsCoordinatorProtocol() = default;
    virtual void navigate(const TombraSportsCoordinatorDestination& destination) = 0;
    virtual void showOpenGridsDetails(const std::optional<std::string>& typeDeeplinkId) { navigate(TombraSportsDestination::OpenGridsDetails{typeDeeplinkId}); }
    virtual void showGridsDetails(std::int64_t numTirInterne) { navigate(TombraSportsDestination::ShowGridsDetails{numTirInterne}); }
    virtual void showResultedGridDetails(std::int64_t numTirInterne) { navigate(TombraSportsDestination::ResultedGridDetails{numTirInterne}); }
    virtual void showReportEstimatorDetails(std::int64_t numTirInterne) { navigate(TombraSportsDestination::ReportEstimatorDetails{numTirInterne}); }
    virtual void showResults(const std::optional<std::string>& filterTypeDeeplinkId) { navigate(TombraSportsDestination::ResultsGrids{filterTypeDeeplinkId}); }
    virtual void showHelp() { navigate(TombraSportsDestination::TombraHelp{}); }
    // Pops the pool-game stack back to its root (after a grid error).
    virtual void popToRoot(bool /*animated*/) {}
};

}  // namespace quorva
