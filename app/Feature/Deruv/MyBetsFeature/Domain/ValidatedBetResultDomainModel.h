#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/OutcomeResult.h"
#include "platform/core/Clock.h"

#include <optional>
#include <string>

namespace quorva {

// The known result of one validated bet. `id` is the stored result's key; absent for a result
// not stored yet (and always for a boosted-odds bet read back).
struct ValidatedBetResultDomainModel {
    std::optional<std::string> id;
    OutcomeResult outcomeResult = OutcomeResult::lost;
    platform::Date lastUpdated{};
    std::optional<std::string> score;

    bool operator==(const ValidatedBetResultDomainModel&) const = default;
};

}  // namespace quorva
