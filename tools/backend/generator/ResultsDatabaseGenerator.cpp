/*
 * Writes the results side of a universe into its own SQLite file. Finished events copy the
 * outcomes the universe already settled, while the offer's upcoming events and boosted odds get
 * results computed here from their place in the list, their ids and the round number, with no
 * random draw. The same universe and round therefore give the same rows, and round 2 adds and
 * corrects chosen ones. Both kinds of event share the inserters and the outcome id counter. Pool
 * draws come last, from the current and the past grids.
 */
#include "generator/ResultsDatabaseGenerator.h"

#include "generator/DatabaseSchemas.h"
#include "generator/SqliteFileWriter.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace backend {

namespace {

// Values of the status_ref column. They differ from the universe's own statusId, where 0 means
// resulted.
constexpr std::int64_t kCancelledGrid = 7;
constexpr std::int64_t kResultedGrid = 1;
constexpr std::int64_t kDay = 24 * 3600;

SqlValue optionalText(const std::optional<std::string>& text) {
    return text ? SqlValue(*text) : SqlValue();
}

// The separator depends on the text so far, so a leading empty piece would get no comma; the
// callers pass numbers. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& pieces) {
    std::string text;
    for (const auto& piece : pieces) text += (text.empty() ? "" : ",") + piece;
    return text;
}

// The fate of the offer's event at `index` in a round of results.
enum class OfferFate { waiting, cancelled, partlyResolved, settled };

// The index is the event's place in the upcoming list, so fates carry over between rounds as long
// as that order does. Of events 0 to 5, round 1 settles 2, 3 and 4, cancels 1, resolves 5 in part
// and leaves 0 waiting; round 2 settles 0 as well.
OfferFate offerFate(std::size_t index, int round) {
    if (round < 1) return OfferFate::waiting;
    switch (index % 6) {
        case 0: return round < 2 ? OfferFate::waiting : OfferFate::settled;
        case 1: return OfferFate::cancelled;
        case 5: return OfferFate::partlyResolved;
        default: return OfferFate::settled;
    }
}

// A small score from the event id; round 2 corrects the home score of every sixth event.
std::pair<std::int64_t, std::int64_t> offerScore(const UniverseEvent& event, std::size_t index, int round) {
    // Event 4100003 gives 4100003 % 4 = 3 and 1025000 % 3 = 2, so 3-2; at index 2, round 2 turns
    // it into 4-2.
    const std::int64_t correction = round >= 2 && index % 6 == 2 ? 1 : 0;
    return {event.id % 4 + correction, event.id / 4 % 3};
}

// 1 won, 0 lost, other cancelled, one per row; none while the combination waits.
std::vector<std::int64_t> offerBoostStatuses(std::size_t index, int round) {
    // The index picks the case: 2 gives a won and a lost selection, 3 a cancelled one, and 4 has
    // nothing in round 1 and two wins in round 2. An empty list tells the caller to write no row.
    if (round < 1) return {};
    switch (index % 5) {
        case 0: return {1};
        case 1: return {0};
        case 2: return {1, 0};
        case 3: return {2};
        default: return round < 2 ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{1, 1};
    }
}

// The paid ranks of a draw, parallel lists first rank first: winners, payouts in cents and the
// correct picks each rank asks for; none until the draw is complete, none when it is cancelled.
struct PoolRanks {
    SqlValue winners;
    SqlValue payouts;
    SqlValue correctPicks;
    SqlValue payment;
};

PoolRanks poolRanks(const UniversePoolGrid& grid) {
    // A default PoolRanks leaves the four columns without a value; the caller still writes the
    // draw's own row.
    if (!grid.completed || grid.cancelled) return {};
    // This count also caps the ranks, so the lowest paid rank still asks for at least one correct
    // pick.
    const auto events = static_cast<std::int64_t>(grid.matches.size());
    // The longest grids pay one rank more, so that a table of more ranks than four is served too.
    const std::int64_t count = std::min<std::int64_t>(events, events >= 15 ? 5 : 3);
    // No first-rank winner on one draw in three: that rank shows no amount.
    const std::int64_t firstRankWinners = grid.drawNumber % 3;
    std::vector<std::string> winners;
    std::vector<std::string> payouts;
    std::vector<std::string> correctPicks;
    std::int64_t rankWinners = firstRankWinners;
    // The test for zero also keeps the division from running without a winner.
    std::int64_t payout = firstRankWinners == 0 ? 0 : 25000000 / firstRankWinners;
    // Draw 101 with 7 matches: 101 % 3 gives 2 winners sharing 25000000, so 12500000 each. The
    // second rank has (2 + 3) * 12 + 1 = 61 winners at 151010, the third 769 at 151010 / 4 =
    // 37752. The lists read 2,61,769 then 12500000.00,151010.50,37752.00 then 7,6,5.
    for (std::int64_t rank = 0; rank < count; ++rank) {
        if (rank > 0) {
            rankWinners = (rankWinners + 3) * 12 + grid.drawNumber % 50;
            payout = (150000 + grid.drawNumber % 1000 * 10) / (rank * rank);
        }
        winners.push_back(std::to_string(rankWinners));
        payouts.push_back(std::to_string(payout) + (rank % 2 == 1 ? ".50" : ".00"));
        correctPicks.push_back(std::to_string(events - rank));
    }
    return {joined(winners), joined(payouts), joined(correctPicks), grid.endEpochSeconds + 2 * kDay};
}

}  // namespace

void ResultsDatabaseGenerator::generate(const SportsUniverse& universe, const std::filesystem::path& file,
                                        int offerRound) {
    SqliteFileWriter writer(file);
    writer.execute(resultsSchema());

    auto comps = writer.insertInto("comp", {"comp_id", "comp", "comp_order", "sport_ref"});
    for (const auto& comp : universe.competitions) comps.row({comp.id, comp.name, comp.order, comp.sportId});

    auto events = writer.insertInto("res_offer_1n2", {"event_id", "score"});
    auto markets = writer.insertInto("res_market", {"market_id", "event_id", "result"});
    auto outcomes = writer.insertInto("res_outcome", {"outcome_id", "event_id", "market_id", "libelle", "position",
                                                      "result"});
    // A running number shared by both event loops and raised before use, so outcome ids don't
    // repeat within the file.
    std::int64_t outcomeId = 90000000;
    for (const auto& event : universe.finished) {
        events.row({event.id, event.score});
        for (const auto& market : event.markets) {
            SqlValue marketResult;
            // No winning position means the market is waiting and leaves the result without a
            // value, 0 means cancelled and is written NR, and another number is the winning
            // outcome's position as text.
            if (market.winningPosition) {
                marketResult = *market.winningPosition == 0 ? std::string("NR") : std::to_string(*market.winningPosition);
            }
            markets.row({market.id, event.id, marketResult});
            for (const auto& outcome : market.outcomes) {
                // 0 lost, 1 won, 2 cancelled; no value while the market waits for its result.
                SqlValue result;
                if (market.winningPosition) {
                    result = std::int64_t{*market.winningPosition == 0 ? 2 : outcome.position == *market.winningPosition ? 1 : 0};
                }
                outcomes.row({++outcomeId, event.id, market.id, outcome.label, outcome.position, result});
            }
        }
    }

    // The index feeds offerFate and offerScore, so events that are skipped still count. In round 0
    // they are all skipped.
    for (std::size_t index = 0; index < universe.upcoming.size(); ++index) {
        const UniverseEvent& event = universe.upcoming[index];
        const OfferFate fate = offerFate(index, offerRound);
        if (fate == OfferFate::waiting) continue;
        const auto [home, away] = offerScore(event, index, offerRound);
        const std::string score = std::to_string(home) + "-" + std::to_string(away);
        // A cancelled event keeps its row but has no score.
        events.row({event.id, fate == OfferFate::cancelled ? SqlValue() : SqlValue(score)});
        for (std::size_t m = 0; m < event.markets.size(); ++m) {
            const UniverseMarket& market = event.markets[m];
            std::optional<std::int64_t> winning;
            // A partly resolved event gets a result for its first market, and its other markets
            // stay waiting.
            if (fate == OfferFate::cancelled) {
                winning = 0;
            } else if (fate == OfferFate::settled || m == 0) {
                // Types 1 and 8 follow the score, with the away side at position 3 of three
                // outcomes or 2 of two: 0-1 gives 3 on a 1N2 market and 2 on a head-to-head. Other
                // types take 1 plus the id's remainder by the outcome count, so 52000003 with two
                // outcomes gives 2. The minimum divisor of 1 keeps an empty market from dividing
                // by zero.
                const bool threeWay = market.outcomes.size() == 3;
                winning = market.marketTypeId == 1 || market.marketTypeId == 8
                              ? (home > away ? 1 : home == away ? 2 : (threeWay ? 3 : 2))
                              : 1 + market.id % static_cast<std::int64_t>(std::max<std::size_t>(market.outcomes.size(), 1));
            }
            markets.row({market.id, event.id,
                         winning ? SqlValue(*winning == 0 ? std::string("NR") : std::to_string(*winning)) : SqlValue()});
            for (const auto& outcome : market.outcomes) {
                SqlValue result;
                if (winning) result = std::int64_t{*winning == 0 ? 2 : outcome.position == *winning ? 1 : 0};
                outcomes.row({++outcomeId, event.id, market.id, outcome.label, outcome.position, result});
            }
        }
    }

    // One status row per selection of a combination; the app merges them.
    auto combis = writer.insertInto("res_combi_bonus", {"marketbonus_id"});
    auto boostResults = writer.insertInto("res_offer_bonus", {"marketbonus_id", "status"});
    for (const auto& boost : universe.finishedBoostedOdds) {
        combis.row({boost.id});
        for (const auto status : boost.resultStatuses) boostResults.row({boost.id, status});
    }
    for (std::size_t index = 0; index < universe.boostedOdds.size(); ++index) {
        const UniverseBoostedOdds& boost = universe.boostedOdds[index];
        const auto statuses = offerBoostStatuses(index, offerRound);
        // A combination without selections has nothing to settle. The index still advances, so the
        // others keep their statuses.
        if (boost.selections.empty() || statuses.empty()) continue;
        combis.row({boost.id});
        for (const auto status : statuses) boostResults.row({boost.id, status});
    }

    auto types = writer.insertInto("tombrafoot_type", {"type_id", "events_count", "sport_id", "product_id", "label",
                                                       "outcome_labels", "barcode_id", "deeplink", "max_stake"});
    for (const auto& type : universe.poolTypes) {
        types.row({type.id, type.eventsCount, type.sportId, type.productId, type.label, type.outcomeLabels,
                   type.barcodeId, type.deeplink, type.maxStake});
    }

    auto grids = writer.insertInto("res_foot", {"res_foot_id", "pari_type_id", "event_id", "fin_ts", "pactole",
                                                "numtir_interne", "game_id", "status_ref", "payment_ts", "gagnantes",
                                                "rapports", "pronostics", "completed", "tombrafoot_type_id"});
    auto matches = writer.insertInto("res_foot_pari", {"numtir_interne", "foot_no", "event_id", "market_id", "equipe1",
                                                       "equipe2", "handicap", "result", "score"});
    // Pointers let one loop cover both lists without copying grids.
    std::vector<const UniversePoolGrid*> published;
    for (const auto& grid : universe.poolGrids) published.push_back(&grid);
    for (const auto& grid : universe.pastPoolGrids) published.push_back(&grid);
    for (const UniversePoolGrid* each : published) {
        const UniversePoolGrid& grid = *each;
        // Open grids and grids waiting for their results are in the offer only.
        if (grid.statusId != 0) continue;
        std::int64_t number = 0;
        // Matches are written for cancelled draws too, numbered from 1 within the draw.
        for (const auto& match : grid.matches) {
            matches.row({grid.drawNumber, ++number, match.event->id, match.marketId, match.event->home,
                         match.event->away, std::int64_t{0}, optionalText(match.result), optionalText(match.score)});
        }
        const PoolRanks ranks = poolRanks(grid);
        grids.row({grid.id, std::int64_t{1}, grid.gridNumber, grid.endEpochSeconds, optionalText(grid.jackpot),
                   grid.drawNumber, grid.gameId, grid.cancelled ? kCancelledGrid : kResultedGrid, ranks.payment,
                   ranks.winners, ranks.payouts, ranks.correctPicks, std::int64_t{grid.completed ? 1 : 0}, grid.typeId});
    }
    writer.finish();
}

}  // namespace backend
