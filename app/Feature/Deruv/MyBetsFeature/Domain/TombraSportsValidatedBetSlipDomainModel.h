#pragma once

#include "app/Utils/Models/BetSlipType.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BetStatus.h"
#include "app/Utils/Livescore/LivescoreEventDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsBetSlipBetDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A validated pool-game slip in my bets: its played lines joined with the grid of its draw.
struct TombraSportsValidatedBetSlipDomainModel {
    std::string id;
    platform::Date validationDate{};
    // Empty when the remote cart service gave none.
    std::string serviceCartUId;
    bool isServiceCartValidated = false;
    // The code slip's validity; only the copy made from a shown code knows it.
    std::optional<platform::Date> finTs;
    std::int64_t numtirInterne = 0;
    std::vector<TombraSportsBetSlipBetDomainModel> tombraBets;
    TombraSportsBetSlipSummaryDomainModel summary;
    TombraSportsGridDomainModel grid;
    std::optional<platform::Date> resultedDate;
    // Attached only while a screen follows the draw's live scores.
    std::optional<std::map<std::int64_t, LivescoreEventDomainModel>> livescores;

    BetSlipType betSlipType() const { return BetSlipType::tombraSport(grid.type.deeplink); }
    // Ongoing until the grid is resulted; then won when a line reaches the last rank's number
    // of correct picks (any line when the grid gives none).
    BetSlipResultStatus resultStatus() const;
    // A cancelled match counts for every line, a match without result for none.
    std::int64_t correctPicksCount(const TombraSportsBetSlipBetDomainModel& line) const;
    // The first of the lines with the most correct picks.
    std::optional<TombraSportsBetSlipBetDomainModel> bestBet() const;

    bool operator==(const TombraSportsValidatedBetSlipDomainModel&) const = default;
};

}  // namespace quorva
