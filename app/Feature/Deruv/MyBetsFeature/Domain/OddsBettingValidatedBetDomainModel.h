#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BetStatus.h"
#include "app/Utils/Livescore/LivescoreEventDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetResultDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One bet of a validated odds-betting slip, as played. Results are matched on `marketId`,
// `eventId` and `outcomePos`.
struct OddsBettingValidatedBetDomainModel {
    std::string id;
    std::int64_t marketId = 0;
    std::int64_t eventId = 0;
    std::string eventName;
    std::int64_t indexList = 0;
    std::string marketLabel;
    std::int64_t marketType = 0;
    double odds = 0.0;
    std::string selectedOutcome;
    std::int64_t outcomePos = 0;
    std::int64_t stake = 0;
    std::optional<double> winnings;
    std::optional<platform::Date> startTs;
    platform::Date finTs{};
    std::optional<ValidatedBetResultDomainModel> result;
    std::optional<std::int64_t> sportId;
    std::optional<std::string> sportName;
    std::optional<std::int64_t> compId;
    std::optional<std::string> compName;
    std::optional<std::string> compFlag;
    std::optional<std::int64_t> statId;
    bool isBoostEnabled = false;
    std::optional<LivescoreEventDomainModel> livescore;

    // The result once known; before it, the phase of the attached live score.
    BetStatus status() const;

    bool operator==(const OddsBettingValidatedBetDomainModel&) const = default;
};

}  // namespace quorva
