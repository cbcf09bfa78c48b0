/*
 * Builds bets and slips with fixed defaults, so a test spells out just the values it cares about.
 * The bet builders produce lines that the caller passes to the slip builders, which move them into
 * shared domain models; the pool slip makes its own lines. Times come from a calendar helper
 * instead of the clock, so results do not change with the day of the run.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BoostedOddsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/OddsBettingBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorva::test {

// Hours and minutes are added to midnight UTC as durations without a range check, so hour 25 lands
// at 01:00 on the next day.
inline platform::Date utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0) {
    using namespace std::chrono;
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm);
}

// The id and market follow from indexList: 12 gives "BET-12" and market 120. Two bets with the
// same indexList therefore share an id.
inline CartBetDomainModel slipBet(std::int64_t indexList, std::int64_t outcomePos, std::int64_t stake,
                                  std::int64_t eventId = 1001, double odds = 2.1) {
    CartBetDomainModel bet;
    bet.id = "BET-" + std::to_string(indexList);
    bet.marketId = indexList * 10;
    bet.eventId = eventId;
    bet.eventName = "Alpha - Beta";
    bet.indexList = indexList;
    bet.marketLabel = "1N2";
    bet.marketType = 1;
    bet.sportId = 100;
    bet.compId = 200;
    bet.odds = odds;
    // Stays "1" whatever outcomePos is, so a test that reads the label for position 3 has to set
    // it itself.
    bet.selectedOutcome = "1";
    bet.outcomePos = outcomePos;
    bet.stake = stake;
    bet.finTs = utc(2024, 5, 1, 18, 45);
    return bet;
}

// The combined and multiple stakes are not derived from the bets. With the example bets staked 10
// and 5, both still default to 10.
inline std::shared_ptr<OddsBettingBetSlipDomainModel> oddsSlip(BetListType type, std::vector<CartBetDomainModel> bets,
                                                               platform::Date validity, std::int64_t combinedStake = 10,
                                                               std::int64_t multipleStake = 10,
                                                               std::int64_t multipleType = 2,
                                                               const std::string& id = "SLIP-1") {
    return std::make_shared<OddsBettingBetSlipDomainModel>(id, type, std::move(bets), combinedStake, multipleStake,
                                                           multipleType, validity, std::nullopt, std::nullopt,
                                                           utc(2024, 5, 1, 10, 0));
}

// The two (or three) selections of the worked examples.
inline std::vector<CartBetDomainModel> exampleBets(bool withThird = false) {
    // The selections are on different events, 1001 and 1002, with 1003 for the third. Their stakes
    // add up to 15, or 22 with the third.
    std::vector<CartBetDomainModel> bets{slipBet(12, 1, 10, 1001, 2.1), slipBet(345, 3, 5, 1002, 2.2)};
    // Only the second bet is renamed; the third keeps the default event name of the first.
    bets[1].eventName = "Gamma - Delta";
    if (withThird) bets.push_back(slipBet(678, 2, 7, 1003, 1.5));
    return bets;
}

inline BoostedOddsCartBetDomainModel boostedBet(std::int64_t indexList, std::int64_t stake, int offerLines = 1) {
    BoostedOddsCartBetDomainModel bet;
    bet.id = "BOOST-" + std::to_string(indexList);
    bet.stake = stake;
    bet.finTs = utc(2024, 5, 1, 18, 45);
    // The bonus and both odds belong together: 2.88 raised by 20 percent is 3.456. Change one and
    // the others have to follow.
    bet.bonusPer = 20;
    bet.odds = 3.456;
    bet.oddsBefore = 2.88;
    bet.sportId = 100;
    bet.compId = 300;
    bet.indexList = indexList;
    bet.marketTypeId = 9;
    bet.marketTypeLabel = "Boost";
    // Lines are numbered from 0: the second has event 2001, "Team 1 - Other", odds 2.505 and
    // position 2. With offerLines 0 the list stays empty.
    for (int i = 0; i < offerLines; ++i) {
        OfferBonusDomainModel line;
        line.eventId = 2000 + i;
        line.match = "Team " + std::to_string(i) + " - Other";
        line.cote = 1.505 + i;
        line.outcomePos = 1 + i;
        line.pronostic = "1";
        bet.offerBonusList.push_back(std::move(line));
    }
    return bet;
}

// Winnings are passed through as given, not worked out from the stakes and odds; an empty optional
// makes a slip without them.
inline std::shared_ptr<BoostedOddsBetSlipDomainModel> boostedSlip(std::vector<BoostedOddsCartBetDomainModel> bets,
                                                                  std::optional<double> winnings,
                                                                  platform::Date validity = utc(2024, 5, 1, 18, 45)) {
    return std::make_shared<BoostedOddsBetSlipDomainModel>("BOOSTED-1", std::move(bets), validity, winnings,
                                                           utc(2024, 5, 1, 10, 0), std::nullopt, std::nullopt);
}

// A pool-game slip of `grids` played grids on draw 7 of "Tombra 8", each staked 2 with one
// double and no triple.
inline std::shared_ptr<TombraSportsBetSlipDomainModel> poolSlip(int grids, platform::Date validity = utc(2024, 5, 1, 18, 45),
                                                                const std::string& id = "POOL-1") {
    std::vector<TombraSportsBetSlipBetDomainModel> bets;
    // Ids start at 1, so three grids are GRID-1 to GRID-3, and 0 grids give a slip with no bets.
    // Picks are left at their default.
    for (int i = 1; i <= grids; ++i) {
        TombraSportsBetSlipBetDomainModel bet;
        bet.id = "GRID-" + std::to_string(i);
        // The slip total below is 2 * grids, so this stake and that factor must change together:
        // three grids total 6.
        bet.summary = {1, 0, 2};
        bets.push_back(bet);
    }
    // Only the label, deeplink and grid number are filled in; a test that needs the grid's matches
    // has to add them.
    TombraSportsGridDomainModel grid;
    grid.type.label = "Tombra 8";
    grid.type.deeplink = "tombra8";
    grid.gridNumber = 7;
    return std::make_shared<TombraSportsBetSlipDomainModel>(id, validity, std::nullopt, std::nullopt, utc(2024, 5, 1, 10, 0), 77,
                                                            std::move(bets),
                                                            TombraSportsBetSlipSummaryDomainModel{2 * grids}, grid);
}

}  // namespace quorva::test
