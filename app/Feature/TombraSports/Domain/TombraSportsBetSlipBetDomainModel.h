#pragma once

#include "app/Feature/TombraSports/Domain/TombraSportsEventBet.h"
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickMode.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quorva {

// The played lines of a pool-game slip and their totals, shared by the codes and my bets.
struct TombraSportsBetSlipBetSummaryDomainModel {
    std::int64_t doublesCount = 0;
    std::int64_t triplesCount = 0;
    std::int64_t stake = 0;

    bool operator==(const TombraSportsBetSlipBetSummaryDomainModel&) const = default;
};

struct TombraSportsBetSlipSummaryDomainModel {
    std::int64_t totalStake = 0;

    bool operator==(const TombraSportsBetSlipSummaryDomainModel&) const = default;
};

// One played grid line of a pool-game slip: the picks keyed by the match's event id.
struct TombraSportsBetSlipBetDomainModel {
    std::string id;
    platform::Date creationDate{};
    std::optional<TombraSportsQuickPickMode> quickPickMode;
    std::map<std::int64_t, TombraSportsEventBet> events;
    TombraSportsBetSlipBetSummaryDomainModel summary;

    bool operator==(const TombraSportsBetSlipBetDomainModel&) const = default;
};

}  // namespace quorva
