#pragma once

#include "app/Feature/TombraSports/Data/TombraSportsEventDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsTypeDataModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One pool-game grid (one draw, keyed by `numtirInterne`). A grid read from the offer has
// `sortOrder`, `statusId` and `poolId`; one read from the results has `statusRef` and the
// per-rank lists instead. `events` is absent in grid lists.
struct TombraSportsGridDataModel {
    std::int64_t id = 0;
    TombraSportsTypeDataModel type;
    std::int64_t pariTypeId = 0;
    std::int64_t gridNumber = 0;
    platform::Date validityDate{};
    std::optional<std::string> pactole;
    std::optional<std::int64_t> sortOrder;
    std::optional<std::int64_t> statusId;
    std::int64_t numtirInterne = 0;
    std::int64_t gameId = 0;
    std::optional<std::int64_t> poolId;
    std::optional<std::vector<TombraSportsEventDataModel>> events;
    std::optional<std::int64_t> statusRef;
    std::optional<platform::Date> paymentTs;
    std::optional<std::vector<std::int64_t>> gagnantes;
    // Amounts per rank, in cents, as written in the results ("." decimal separator).
    std::optional<std::vector<double>> rapports;
    std::optional<std::vector<std::int64_t>> pronostics;
    std::optional<bool> completed;

    bool operator==(const TombraSportsGridDataModel&) const = default;
};

}  // namespace quorva
