#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridStatusDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsSportDomainModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the open-grids page reads: the playable grids, the sports with events, a grid's status
// at the moment of a tap, and whether a validated pool-game slip is stored.
class TombraSportsOpenGridsUseCaseProtocol {
public:
    virtual ~TombraSportsOpenGridsUseCaseProtocol() = default;
    // Ascending grid sort order; empty on any failure.
    virtual std::vector<TombraSportsGridDomainModel> getOpenGrids() = 0;
    // Ascending sport sort order; empty on any failure.
    virtual std::vector<TombraSportsSportDomainModel> getSports() = 0;
    virtual std::optional<std::int64_t> getNumTirInterne(const std::string& tombraTypeDeeplinkId) = 0;
    // Absent when the draw is in neither database.
    virtual std::optional<TombraSportsGridStatusDomainModel> getGridStatus(std::int64_t numTirInterne) = 0;
    virtual bool hasValidatedBetSlips() = 0;
};

}  // namespace quorva
