#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BetStatus.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetResultDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// One boosted combination of a validated boosted-odds slip; its result is matched on
// `marketBonusId` and never carries an id or a score.
struct BoostedOddsValidatedBetDomainModel {
    std::string id;
    std::int64_t marketBonusId = 0;
    std::optional<ValidatedBetResultDomainModel> result;
    std::int64_t stake = 0;
    double winnings = 0.0;
    double odds = 0.0;
    std::vector<std::string> outcomes;
    std::string sport;
    std::string comp;
    std::int64_t indexList = 0;
    std::int64_t marketTypeId = 0;
    std::string marketTypeLabel;
    std::optional<platform::Date> finTs;
    std::optional<std::int64_t> bonusPer;

    // Only the result counts: a combination is never live.
    BetStatus status() const;

    bool operator==(const BoostedOddsValidatedBetDomainModel&) const = default;
};

}  // namespace quorva
