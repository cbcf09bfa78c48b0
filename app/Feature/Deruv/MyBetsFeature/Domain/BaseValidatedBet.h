#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BetStatus.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetResultDomainModel.h"

#include <optional>

namespace quorva {

// What every validated bet shows whatever its game: its result, if any, and its status.
struct BaseValidatedBet {
    std::optional<ValidatedBetResultDomainModel> result;
    BetStatus status = BetStatus::ongoing;

    bool operator==(const BaseValidatedBet&) const = default;
};

}  // namespace quorva
