#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareBetDetailsUIModel.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareBetSummaryUIModel.h"

#include <variant>

namespace quorva {

// One row of the ticket's bets table.
struct BetShareBet {
    std::variant<BetShareBetDetailsUIModel, BetShareBetSummaryUIModel> row;

    bool operator==(const BetShareBet&) const = default;
};

}  // namespace quorva
