/*
 * Builds the sample objects shared by the store tests. Each builder takes the ids that matter to a
 * test and fills the rest with fixed values, so the same arguments give equal objects. Nested
 * objects get their keys from those ids, which lets a test decide which children two bets share.
 * Nothing here touches the store; the caller adds the objects in a transaction.
 */
#pragma once

#include "app/Data/Source/Store/BetSlipRealmModel.h"
#include "app/Data/Source/Store/CartRealmModel.h"
#include "app/Data/Source/Store/CombiBonusBetSlipRealmModel.h"
#include "app/Data/Source/Store/CombiBonusCartRealmModel.h"
#include "app/Data/Source/Store/CombiBonusValidatedBetSlipRealmModel.h"
#include "app/Data/Source/Store/OddsBettingValidatedBetSlipRealmModel.h"
#include "app/Data/Source/Store/TombraSportsBetSlipRealmModel.h"
#include "app/Data/Source/Store/TombraSportsDraftRealmModel.h"
#include "app/Data/Source/Store/TombraSportsValidatedBetSlipRealmModel.h"

#include <string>
#include <vector>

namespace quorva::test {

// Gives fixed, comparable dates. at(0) equals platform::Date{}, which counts as undefined, so use
// at least at(1) where a defined date matters.
inline platform::Date at(std::int64_t seconds) { return platform::Date{} + std::chrono::seconds(seconds); }

// A cart bet on outcome `pos` of market `marketId` of event `eventId`, with competition and sport.
inline CartBetRealmModel cartBet(std::string id, std::int64_t eventId, std::int64_t marketId = 100,
                                 std::int64_t pos = 1, std::int64_t compId = 7, std::int64_t sportId = 1) {
    // The ids link the snapshots: the event names its competition and sport, the market its event,
    // and the button its market. The button key joins market and position, so market 100 with
    // position 1 gives "100_1".
    return CartBetRealmModel(std::move(id), 10, Offer1N2RealmModel(eventId, at(1000), at(2000), compId, sportId, "A - B", -1),
                             MarketRealmModel(eventId, "1N2", "", 3, 1, marketId, 12, "00000000", 1, true),
                             ButtonRealmModel(marketId, "1", 1.85, pos, 0, 2, -1, "A"),
                             CompRealmModel(compId, "Ligue 1", 1, sportId, "fr"), SportsRealmModel(sportId, "Football", 1));
}

inline CombiBonusCartBetRealmModel boostedBet(std::string id, std::int64_t marketBonusId, std::int64_t compId = 7,
                                              std::int64_t sportId = 1) {
    // The two lines always have positions 1 and 2, so bonus 812 gives the keys 812_1 and 812_2,
    // and bets on the same bonus share them. Competition and sport are filled as in cartBet, so
    // equal ids give equal objects from either builder.
    return CombiBonusCartBetRealmModel(
        std::move(id),
        {OfferBonusRealmModel(55, marketBonusId, 1.5, "A - B", "1", 1, 4, 1, 900),
         OfferBonusRealmModel(56, marketBonusId, 2.5, "C - D", "2", 2, 5, 2, 901)},
        CombiBonusRealmModel(marketBonusId, at(5000), 20, 3.75, 4.5, 0, compId, sportId, 3, 8, "Combi"),
        SportsRealmModel(sportId, "Football", 1), CompRealmModel(compId, "Ligue 1", 1, sportId, "fr"), 10);
}

// The id is the storage key. Lines meant to be shared between parents should be built with the
// same id and the same events.
inline TombraSportsBetRealmModel tombraLine(std::string id, std::vector<std::string> events = {"4711:1,N"}) {
    TombraSportsBetRealmModel line;
    line.id = std::move(id);
    line.events = std::move(events);
    line.creationDate = at(100);
    line.quickPickMode = "twoDoubles";
    return line;
}

inline OddsBettingValidatedBetRealmModel validatedBet(std::string id, std::int64_t eventId,
                                                      std::optional<std::int64_t> outcomeResult = std::nullopt) {
    OddsBettingValidatedBetRealmModel bet;
    bet.id = std::move(id);
    bet.eventId = eventId;
    // Derives a distinct market per event, for example event 10 gives market 100. Fields not set
    // here keep their undefined defaults.
    bet.marketId = eventId * 10;
    bet.eventName = "A - B";
    bet.odds = 1.9;
    if (outcomeResult) {
        OddsBettingValidatedBetResultRealmModel result;
        // Uses bet.id because the id parameter has already been moved from. Bet "vb2" gets the
        // result key "vb2-result".
        result.id = bet.id + "-result";
        result.privateOutcomeResult = *outcomeResult;
        result.score = "1-0";
        bet.result = result;
    }
    return bet;
}

inline OddsBettingValidatedBetSlipRealmModel oddsSlip(std::string id, std::vector<OddsBettingValidatedBetRealmModel> bets,
                                                      std::int64_t privateType = 1) {
    OddsBettingValidatedBetSlipRealmModel slip;
    slip.id = std::move(id);
    slip.privateType = privateType;
    slip.betList = std::move(bets);
    slip.validationDate = at(3000);
    return slip;
}

}  // namespace quorva::test
