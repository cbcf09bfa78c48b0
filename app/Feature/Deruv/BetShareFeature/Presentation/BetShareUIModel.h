#pragma once

#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingModel.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareBet.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareInfoUIModel.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareStatus.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The shared ticket of an odds-betting or boosted-odds slip, every text final.
struct BetShareUIModel {
    std::string id;
    BetShareStatus status = BetShareStatus::lost;
    // The big figure: absent for a win without real gain and for a loss.
    std::optional<std::string> title;
    std::optional<std::string> titleCaption;
    std::string bulletinBetType;
    std::vector<BetShareBet> bets;
    std::optional<std::string> firstEventDate;
    std::optional<BetShareInfoUIModel> odds;
    std::optional<BetShareInfoUIModel> stake;
    std::optional<BetShareInfoUIModel> winnings;
    std::optional<BetShareInfoUIModel> boostWinnings;
    std::optional<std::string> boostHeader;
    BetShareTrackingModel tracking;

    // Built from a stored slip and its share status; dates are written in `timeZoneId`.
    static BetShareUIModel make(const BaseValidatedBetSlipDomainModel& slip, BetShareStatus status,
                                const std::string& timeZoneId);

    bool operator==(const BetShareUIModel&) const = default;
};

}  // namespace quorva
