/*
 * Describes one match by value; two matches are equal only if all their fields are, outcomes and
 * result included.
 */
#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsEventStatusDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsMarketResult.h"
#include "app/Feature/TombraSports/Domain/TombraSportsOutcomeDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One match of a grid; `eventId` keys it in a line's picks.
struct TombraSportsEventDomainModel {
    std::int64_t id = 0;
    // Cancelled matches are marked in the picks under this key, not under `id`.
    std::int64_t eventId = 0;
    std::int64_t marketId = 0;
    std::int64_t sortOrder = 0;
    std::string team1;
    std::string team2;
    TombraSportsEventStatusDomainModel status = TombraSportsEventStatusDomainModel::openOrPending;
    std::optional<platform::Date> date;
    std::optional<std::int64_t> handicap;
    std::vector<TombraSportsOutcomeDomainModel> outcomes;
    // Empty until there is a result; a present one may itself be a cancellation, and the mapped
    // `status` is then canceled.
    std::optional<TombraSportsMarketResult> result;

    bool operator==(const TombraSportsEventDomainModel&) const = default;
};

}  // namespace quorva
