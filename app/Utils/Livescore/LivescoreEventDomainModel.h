#pragma once

#include "app/Data/Source/Livescore/LivescoreEventStatus.h"

#include <optional>
#include <string>

namespace quorva {

// Live-score snapshot of one match, attached to an odds-betting bet while my bets shows it.
struct LivescoreEventDomainModel {
    LivescoreEventStatus status = LivescoreEventStatus::ongoing;
    std::optional<std::string> chronoOrPeriod;
    std::optional<std::string> resultedScore;
    std::optional<std::string> liveScore;
    std::optional<std::string> winner;

    bool operator==(const LivescoreEventDomainModel&) const = default;
};

}  // namespace quorva
