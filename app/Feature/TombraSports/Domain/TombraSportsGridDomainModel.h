/*
 * Describes a grid in a single shape whatever its status, with optional fields for what may be
 * absent. Equality covers every field, down to the matches and their outcomes.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsEventDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridStatusDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTypeDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One pool-game grid (one draw, keyed by `numtirInterne`). `gagnantes`, `rapports` (cents) and
// `pronostics` are per rank, for a resulted grid.
struct TombraSportsGridDomainModel {
    std::int64_t id = 0;
    TombraSportsTypeDomainModel type;
    std::int64_t pariTypeId = 0;
    std::int64_t gridNumber = 0;
    // Copied into the bet slip made from a draft of this grid.
    platform::Date validityDate{};
    std::optional<std::string> pactole;
    std::optional<std::int64_t> sortOrder;
    // Starts as open, the same value the status mapping falls back to.
    TombraSportsGridStatusDomainModel status = TombraSportsGridStatusDomainModel::open;
    std::int64_t numtirInterne = 0;
    std::int64_t gameId = 0;
    std::optional<std::int64_t> poolId;
    // Absent when the grid was read without its matches; no cancelled match can then be marked in
    // a draft's lines.
    std::optional<std::vector<TombraSportsEventDomainModel>> events;
    std::optional<platform::Date> paymentTs;
    std::optional<std::vector<std::int64_t>> gagnantes;
    std::optional<std::vector<double>> rapports;
    std::optional<std::vector<std::int64_t>> pronostics;
    std::optional<bool> completed;

    bool operator==(const TombraSportsGridDomainModel&) const = default;
};

}  // namespace quorva
