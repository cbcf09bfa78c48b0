/*
 * Builds the sample bets and slips shared by the store, repository and cleaning tests. The helpers
 * fill in fixed, plausible values and take as parameters only what tests vary, such as ids, events
 * and outcomes; tests overwrite other fields on the returned object. Odds and boosted samples are
 * domain models, while the pool game samples are data models.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Data/TombraSportsValidatedBetSlipDataModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BoostedOddsValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <optional>
#include <string>
#include <vector>

namespace quorva::test {

// A bet on event `eventId`, with a stored result (id "<id>-result") when `outcome` is given.
inline OddsBettingValidatedBetDomainModel oddsBet(std::string id, std::int64_t eventId,
                                                  std::optional<OutcomeResult> outcome = std::nullopt) {
    OddsBettingValidatedBetDomainModel bet;
    bet.id = std::move(id);
    bet.eventId = eventId;
    // Derived from the event, so bets on different events also get different markets: event 42 has
    // market 420.
    bet.marketId = eventId * 10;
    bet.eventName = "A - B";
    bet.odds = 1.9;
    bet.finTs = at(2000);
    // Reads bet.id because the parameter has already been moved from. Bet "b3" gets the result id
    // "b3-result", which tests use to tell whose result is left.
    if (outcome) bet.result = ValidatedBetResultDomainModel{bet.id + "-result", *outcome, at(4000), "1-0"};
    return bet;
}

inline OddsBettingValidatedBetSlipDomainModel oddsSlipModel(std::string id, std::vector<OddsBettingValidatedBetDomainModel> bets,
                                                            BetListType type = BetListType::combined) {
    OddsBettingValidatedBetSlipDomainModel slip;
    slip.id = std::move(id);
    slip.type = type;
    slip.betList = std::move(bets);
    // A fixed date; tests that depend on a slip's age replace it.
    slip.validationDate = at(3000);
    return slip;
}

inline BoostedOddsValidatedBetDomainModel boostedBetModel(std::string id, std::int64_t marketBonusId,
                                                          std::optional<OutcomeResult> outcome = std::nullopt) {
    BoostedOddsValidatedBetDomainModel bet;
    bet.id = std::move(id);
    bet.marketBonusId = marketBonusId;
    bet.stake = 2;
    bet.winnings = 9.5;
    bet.odds = 4.75;
    bet.outcomes = {"Lens", "Lille"};
    bet.sport = "Football";
    bet.comp = "Ligue 1";
    bet.indexList = 12;
    bet.marketTypeId = 8;
    bet.marketTypeLabel = "Combi";
    bet.finTs = at(5000);
    bet.bonusPer = 20;
    // Has neither id nor score, because boosted results are read back without them and a sample
    // carrying them would not survive a round trip unchanged.
    if (outcome) bet.result = ValidatedBetResultDomainModel{std::nullopt, *outcome, at(4000), std::nullopt};
    return bet;
}

// The default is a single event with two chosen outcomes, for tests that need a line but do not
// look at its content.
inline TombraSportsBetDataModel tombraBet(std::string id, std::map<std::int64_t, TombraSportsEventBet> events = {
                                                              {4711, TombraSportsEventBet::outcomes({"1", "N"})}}) {
    return TombraSportsBetDataModel{std::move(id), at(100), std::nullopt, std::move(events)};
}

inline TombraSportsValidatedBetSlipDataModel tombraSlip(std::string id, std::vector<TombraSportsBetDataModel> bets) {
    // Filled by position, so a change in the order of the model's members must be repeated here.
    // The slip starts without a resulted date and with its cart not validated.
    return TombraSportsValidatedBetSlipDataModel{std::move(id), "", 7, std::move(bets), at(1), std::nullopt, false};
}

}  // namespace quorva::test
