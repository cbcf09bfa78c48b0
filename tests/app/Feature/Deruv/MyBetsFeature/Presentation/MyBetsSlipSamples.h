/*
 * Builds validated bets and slips with fixed, plausible values, so that a test states just the id,
 * type, result or stake it cares about. Bets are made first and moved into a slip, and base() then
 * wraps a slip of one of the three kinds in the common model the use case publishes.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// Small validated slips for the my-bets list tests.
inline OddsBettingValidatedBetDomainModel oddsBet(std::string id, std::optional<OutcomeResult> result = std::nullopt,
                                                 std::int64_t stake = 2, std::optional<double> winnings = std::nullopt) {
    OddsBettingValidatedBetDomainModel bet;
    bet.id = std::move(id);
    // Derived from the id's length: "a" gives 1001 and "bb" gives 1002. Ids of equal length share
    // an event, so use different lengths when events must differ.
    bet.eventId = 1000 + static_cast<std::int64_t>(bet.id.size());
    bet.eventName = "Lyon - Nice";
    bet.indexList = 12;
    bet.marketLabel = "1N2";
    bet.odds = 1.85;
    bet.selectedOutcome = "Lyon";
    bet.stake = stake;
    bet.winnings = winnings;
    // Without a result argument the field stays empty, as for a bet still running.
    if (result) bet.result = ValidatedBetResultDomainModel{std::nullopt, *result, {}, std::string("2-1")};
    return bet;
}

inline OddsBettingValidatedBetSlipDomainModel oddsSlip(std::string id, BetListType type,
                                                      std::vector<OddsBettingValidatedBetDomainModel> bets) {
    OddsBettingValidatedBetSlipDomainModel slip;
    slip.id = std::move(id);
    slip.type = type;
    slip.betList = std::move(bets);
    // Filled whatever the type, and different from the multiple stake of 6, so reading the wrong
    // field shows up.
    slip.combinedStake = 5;
    slip.combinedTotalOdds = 3.42;
    slip.multipleType = 2;
    slip.multipleTotalStake = 6;
    slip.totalWinnings = 12.5;
    return slip;
}

inline BoostedOddsValidatedBetDomainModel boostedBet(std::string id, std::optional<OutcomeResult> result = std::nullopt) {
    BoostedOddsValidatedBetDomainModel bet;
    bet.id = std::move(id);
    bet.stake = 3;
    bet.winnings = 7.5;
    bet.odds = 2.5;
    bet.outcomes = {"Lyon", "Plus de 2,5"};
    bet.sport = "Football";
    bet.comp = "Ligue 1";
    bet.indexList = 4;
    bet.marketTypeLabel = "Combo";
    if (result) bet.result = ValidatedBetResultDomainModel{std::nullopt, *result, {}, std::nullopt};
    return bet;
}

inline BoostedOddsValidatedBetSlipDomainModel boostedSlip(std::string id, std::vector<BoostedOddsValidatedBetDomainModel> bets) {
    BoostedOddsValidatedBetSlipDomainModel slip;
    slip.id = std::move(id);
    slip.betList = std::move(bets);
    slip.totalWinnings = 7.5;
    return slip;
}

inline TombraSportsValidatedBetSlipDomainModel poolSlip(std::string id, std::int64_t stake, std::size_t lines = 1) {
    TombraSportsValidatedBetSlipDomainModel slip;
    slip.id = std::move(id);
    slip.grid.type.label = "Tombra 7";
    slip.grid.type.deeplink = "tombra7";
    slip.grid.gridNumber = 42;
    slip.summary.totalStake = stake;
    // The line count does not affect the total stake, which is the caller's value; 0 gives a slip
    // without lines.
    for (std::size_t i = 0; i < lines; ++i) slip.tombraBets.push_back({"line" + std::to_string(i), {}, {}, {}, {}});
    return slip;
}

inline BaseValidatedBetSlipDomainModel base(auto slip) { return BaseValidatedBetSlipDomainModel{std::move(slip)}; }

}  // namespace quorva::test
