#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/LivescoreEventDomainModel.h"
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

    bool operator==(const TombraSportsValidatedBetSlipDomainModel&) const = default;
};

}  // namespace quorva
