/*
 * Supplies the cart tests with a fixed present, a boost grid they can replace, and ready-made bets
 * in domain and stored form. The bets close relative to that present, so a test decides whether a
 * bet is open by choosing its closing time rather than by waiting.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartBetDataModel.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartBetDomainModel.h"
#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCaseProtocol.h"
#include "tests/Support/Fakes/FakeCombiBoostRepository.h"
#include "tests/Support/Fakes/FakeServerDateRepository.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace quorva::test {

// A constant 20,440 days of 24 hours after the default date, so results don't depend on the
// machine's clock.
inline platform::Date cartNow() { return platform::Date{} + std::chrono::hours(24 * 365 * 56); }

// Answers with whatever its public `grid` holds at the time of the call; a test empties it to
// stand for a missing grid.
class FakeCombiBoostGrid final : public CombiBoostGridUseCaseProtocol {
public:
    std::optional<CombiBoostGridDomainModel> getCombiBoostGrid() const override { return grid; }
    std::optional<CombiBoostGridDomainModel> grid = CombiBoostGridDomainModel{};
};

// A computed bet on its own sport, competition, event and market type, mask 11, open for a day.
inline CartBetDomainModel domainBet(std::string id, double odds, std::int64_t stake = 10, std::int64_t event = 0) {
    // Shared by all calls in the test program, so the ids depend on earlier calls and shouldn't be
    // written into a test. If the first call passes no event, it gets event 1001, sport 1002,
    // competition 1003, market type 1004 and market 1005.
    static std::int64_t next = 1000;
    CartBetDomainModel bet;
    bet.id = std::move(id);
    bet.odds = odds;
    bet.stake = stake;
    bet.eventId = event ? event : ++next;
    bet.sportId = ++next;
    bet.compId = ++next;
    bet.marketType = ++next;
    bet.marketId = ++next;
    bet.finTs = cartNow() + std::chrono::hours(24);
    bet.authorizationExclusion = CartAuthorizationExclusion{11};
    return bet;
}

// A stored bet with every snapshot, on outcome `pos` of market `marketId` of event `eventId`.
inline CartBetDataModel dataBet(std::string id, std::int64_t eventId, std::int64_t marketId, std::int64_t pos = 1,
                                double cote = 2.0, platform::Date finTs = cartNow() + std::chrono::hours(24)) {
    // Competition 7 and sport 1 are the same for all these bets, so two of them in one cart share
    // those stored rows.
    CartBetDataModel bet;
    bet.id = std::move(id);
    bet.stake = 10;
    bet.offer = Offer1N2DataModel{eventId, finTs - std::chrono::hours(1), finTs, 7, "A - B", 1, 55};
    bet.market = MarketDataModel{eventId, "1N2", "", 3, 1, marketId, 12, "11010000", 1, true};
    // The button's identifier comes from market and position: market 11 at position 1 gives
    // "11_1".
    bet.button = ButtonDataModel::make(marketId, "1", cote, pos, 0, 2, 0, "A");
    bet.comp = CompDataModel{7, "Ligue 1", 1, 1, "fr"};
    bet.sport = SportsDataModel{1, "Football", 1};
    return bet;
}

}  // namespace quorva::test
