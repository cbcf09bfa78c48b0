/*
 * Turns an in-memory sports universe into the offer's SQLite file. It creates the tables from the
 * shared schema, then writes rows through inserters obtained from one file writer; values are
 * matched to columns by position, so a row's order must follow its column list. Events, markets
 * and outcomes are nested loops over the same tree, while widgets, market groups, limits and the
 * combination bonus scale are fixed data held here. The writer is finished after the last row.
 */
#include "generator/OfferDatabaseGenerator.h"

#include "generator/DatabaseSchemas.h"
#include "generator/SqliteFileWriter.h"

namespace backend {

namespace {

// An absent text becomes a default-constructed SqlValue, so it isn't written as an empty string.
SqlValue optionalText(const std::optional<std::string>& text) {
    return text ? SqlValue(*text) : SqlValue();
}
// Keeps an absent number apart from 0: a pool type without a limit on doubles must not read as one
// that allows none.
SqlValue optionalInteger(const std::optional<std::int64_t>& value) {
    return value ? SqlValue(*value) : SqlValue();
}
// The schema has no boolean columns, so flags are stored as 1 or 0.
SqlValue flag(bool value) { return std::int64_t{value ? 1 : 0}; }

// Groups of market types shown as tabs on a sport's event page.
struct MarketGroupSeed {
    const char* uuid;
    const char* label;
    // Ids from the universe's sports catalogue, such as 100 for football; the group is linked to
    // each sport listed.
    std::vector<std::int64_t> sports;
    // Market type ids. One type may sit in several groups, as 6 does under Buts and under Sets.
    std::vector<std::int64_t> marketTypes;
};

// The order of the entries matters, because generate() ranks the groups by it. The list is built
// on the first call and reused afterwards. Type 10, the special bet, belongs to no group.
const std::vector<MarketGroupSeed>& marketGroups() {
    static const std::vector<MarketGroupSeed> groups{
        {"6b1f0c4e-2a71-4d0b-9a53-0c1e5f7a9b01", "Principaux", {100, 600, 1100, 1200, 1300}, {1, 2, 8}},
        {"6b1f0c4e-2a71-4d0b-9a53-0c1e5f7a9b02", "Buts", {100}, {3, 4, 6}},
        {"6b1f0c4e-2a71-4d0b-9a53-0c1e5f7a9b03", "Mi-temps", {100, 1100, 1200, 1300}, {5}},
        {"6b1f0c4e-2a71-4d0b-9a53-0c1e5f7a9b04", "Buteurs", {100}, {7}},
        {"6b1f0c4e-2a71-4d0b-9a53-0c1e5f7a9b05", "Sets", {600}, {11, 12, 6}},
        {"6b1f0c4e-2a71-4d0b-9a53-0c1e5f7a9b06", "Handicaps", {100, 1100, 1200}, {9}},
        {"6b1f0c4e-2a71-4d0b-9a53-0c1e5f7a9b07", "Points", {1100, 1200, 1300}, {3}},
    };
    return groups;
}

}  // namespace

void OfferDatabaseGenerator::generate(const SportsUniverse& universe, const std::filesystem::path& file) {
    SqliteFileWriter writer(file);
    writer.execute(offerSchema());

    auto sports = writer.insertInto("sports", {"sport_id", "sport", "sport_shortcut", "sortorder"});
    for (const auto& sport : universe.sports) sports.row({sport.id, sport.name, sport.shortcut, sport.sortOrder});

    auto comps = writer.insertInto("comp", {"comp_id", "comp", "sport_ref", "comp_order", "comp_flag"});
    for (const auto& comp : universe.competitions) comps.row({comp.id, comp.name, comp.sportId, comp.order, comp.flag});

    auto types = writer.insertInto("pari_type", {"pari_type_id", "pari_type", "pari_type_description", "pari_type_new"});
    for (const auto& type : universe.marketTypes) {
        types.row({type.id, type.label, optionalText(type.description), flag(type.isNew)});
    }

    auto events = writer.insertInto("offer_1n2", {"event_id", "comp_ref", "start_ts", "fin_ts", "event_type", "match",
                                                  "market_count", "stat_id", "boost_enabled", "edito"});
    auto markets = writer.insertInto("market", {"market_id", "event_id", "lib", "handicap", "template_id", "index_list",
                                                "pari_type_ref", "boost_enabled", "pos", "sort_order", "status_ref",
                                                "authorizationExclusion"});
    auto buttons = writer.insertInto("buttons", {"market_id", "pos", "lib", "cote", "status", "winner", "tendance",
                                                 "team", "sort_order", "button_percentage"});
    // One pass writes the three levels together, so a market row follows its event and its
    // outcomes follow the market. The value for market_count is the list's size at this point, so
    // it includes markets added late, such as the big fixture's.
    for (const auto& event : universe.upcoming) {
        // Event type 1: a match between two sides.
        events.row({event.id, event.competitionId, event.startEpochSeconds, event.endEpochSeconds, std::int64_t{1},
                    event.label(), static_cast<std::int64_t>(event.markets.size()), event.statId,
                    flag(event.boostEnabled), optionalText(event.editorial)});
        for (const auto& market : event.markets) {
            // The position fills both pos and sort_order, here and for the outcomes below, so the
            // two columns agree.
            markets.row({market.id, market.eventId, market.label, optionalText(market.handicap), market.templateId,
                         market.indexList, market.marketTypeId, flag(market.boostEnabled), market.position,
                         market.position, market.statusRef, optionalText(market.exclusion)});
            for (const auto& outcome : market.outcomes) {
                buttons.row({market.id, outcome.position, outcome.label, outcome.odds, outcome.status, outcome.winner,
                             outcome.trend, optionalText(outcome.team), outcome.position,
                             optionalInteger(outcome.percentage)});
            }
        }
    }

    auto home = writer.insertInto("home", {"market_id", "pos"});
    // Raised before use, so the first home market gets position 1.
    std::int64_t homePosition = 0;
    for (const auto marketId : universe.homeMarketIds) home.row({marketId, ++homePosition});

    // Commercial limits: boost from odds 1.50, at most 1,000 € more; bets between odds 1.10
    // and 1,000, at most 100,000 € of winnings.
    writer.insertInto("info", {"boost_minimum_price_cents", "boost_additional_winning_limit_cents", "boost_enabled",
                               "betcomponent_min_global_price_cents", "betcomponent_max_global_price_cents",
                               "betcomponent_max_potential_win_cents"})
        .row({std::int64_t{150}, std::int64_t{100000}, std::int64_t{1}, std::int64_t{110}, std::int64_t{100000},
              std::int64_t{10000000}});

    auto widgets = writer.insertInto("widgets", {"widget_id", "widget_key"});
    // The sport rows below refer to these widget ids, so both lists have to change together.
    const std::vector<std::pair<std::int64_t, const char*>> widgetRows{
        {1, "head-to-head-classic"}, {2, "match-lineups"},     {3, "live-table"},
        {4, "nba-player-stats"},     {5, "head-to-head"},      {6, "team-leaderboard"}};
    for (const auto& [id, key] : widgetRows) widgets.row({id, std::string(key)});
    auto sportWidgets = writer.insertInto("sport_widgets", {"sport_ref", "widget_ref", "sort_order"});
    // Sport, widget, rank. The rank restarts at 1 for each sport: football (100) gets widgets 5, 2
    // and 3 in that order.
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> sportWidgetRows{
        {100, 5, 1}, {100, 2, 2}, {100, 3, 3}, {600, 1, 1}, {1100, 4, 1}, {1100, 6, 2}, {1100, 3, 3}, {1200, 3, 1}};
    for (const auto& [sport, widget, order] : sportWidgetRows) sportWidgets.row({sport, widget, order});

    auto groups = writer.insertInto("market_groups", {"market_group_uuid", "market_group_label"});
    auto sportGroups = writer.insertInto("sport_market_groups", {"market_group_ref", "sport_ref", "sort_order"});
    auto groupTypes = writer.insertInto("market_group_pari_types", {"market_group_ref", "pari_type_ref"});
    // The rank counts groups over all sports, so one sport's ranks can have gaps: tennis (600) is
    // in the first and fifth groups and gets 1 and 5.
    std::int64_t groupOrder = 0;
    for (const auto& group : marketGroups()) {
        ++groupOrder;
        groups.row({std::string(group.uuid), std::string(group.label)});
        for (const auto sport : group.sports) sportGroups.row({std::string(group.uuid), sport, groupOrder});
        for (const auto type : group.marketTypes) groupTypes.row({std::string(group.uuid), type});
    }

    auto combis = writer.insertInto("combi_bonus", {"marketbonus_id", "fin_ts", "bonus_per", "cote_before", "cote_after",
                                                    "tendance", "comp_ref", "sport_ref", "index_list",
                                                    "combi_bonus_market_type_id", "combi_bonus_market_type_label"});
    auto lines = writer.insertInto("offer_bonus", {"marketbonus_id", "market_id", "event_id", "outcome_pos", "cote",
                                                   "match", "pronostic", "sortorder", "index_list"});
    // A combination gives one combi_bonus row and one offer_bonus row per selection, tied by the
    // boost's id. A combination without selections still gets its combi_bonus row, which is how
    // one announced ahead of its selections appears.
    for (const auto& boost : universe.boostedOdds) {
        combis.row({boost.id, boost.endEpochSeconds, boost.percent, boost.oddsBefore, boost.oddsAfter, std::int64_t{0},
                    boost.competitionId, boost.sportId, boost.indexList, std::int64_t{1}, std::string("1N2")});
        // Restarts for each combination, so its selections are numbered from 1.
        std::int64_t order = 0;
        for (const auto& selection : boost.selections) {
            ++order;
            lines.row({boost.id, selection.marketId, selection.eventId, selection.outcomePosition, selection.odds,
                       selection.match, selection.prediction, order, boost.indexList});
        }
    }

    // Combi boost: the more selections, the larger the bonus.
    auto boostGrid = writer.insertInto("boost_grid", {"level", "percentage_cents", "grid_id"});
    // Number of selections and bonus, from 500 at 3 selections to 5000 at 10. No row exists under
    // 3 or over 10.
    const std::vector<std::pair<std::int64_t, std::int64_t>> levels{{3, 500}, {4, 1000}, {5, 1500}, {6, 2000},
                                                                    {7, 2500}, {8, 3000}, {9, 4000}, {10, 5000}};
    for (const auto& [level, percentage] : levels) boostGrid.row({level, percentage, std::string("combi-boost-2026")});

    auto poolTypes = writer.insertInto("tombrafoot_type", {"type_id", "events_count", "sport_id", "product_id", "label",
                                                           "outcome_labels", "barcode_id", "deeplink", "max_stake",
                                                           "max_double", "max_triple"});
    for (const auto& type : universe.poolTypes) {
        poolTypes.row({type.id, type.eventsCount, type.sportId, type.productId, type.label, type.outcomeLabels,
                       type.barcodeId, type.deeplink, type.maxStake, optionalInteger(type.maxDouble),
                       optionalInteger(type.maxTriple)});
    }
    auto grids = writer.insertInto("tombrafoot_grid", {"id", "type_id", "pari_type_id", "grid_number", "end_date",
                                                       "pactole", "sort_order", "status_id", "numtir_interne", "game_id",
                                                       "pool_id"});
    auto poolEvents = writer.insertInto("tombrafoot_event", {"id", "numtir_interne", "event_id", "market_id",
                                                             "sort_order", "team_1", "team_2", "status_id",
                                                             "event_date", "handicap"});
    auto poolOutcomes = writer.insertInto("tombrafoot_outcome", {"tombrafoot_event_id", "pos", "label", "percentage"});
    // Indexed in step with a match's percentages, so a match may carry three at most; the universe
    // builder makes exactly three.
    const std::vector<std::string> poolLabels{"1", "N", "2"};
    for (const auto& grid : universe.poolGrids) {
        // Grids already resulted have left the offer.
        if (grid.statusId == 0) continue;
        // Draws that get here are open (1) or waiting for results (3). The match rows refer to the
        // grid through its draw number.
        grids.row({grid.id, grid.typeId, std::int64_t{1}, grid.gridNumber, grid.endEpochSeconds,
                   optionalText(grid.jackpot), grid.sortOrder, grid.statusId, grid.drawNumber, grid.gameId,
                   grid.poolId});
        std::int64_t order = 0;
        for (const auto& match : grid.matches) {
            // Needs a live event behind the pointer: the id, team names and kick-off are read from
            // it, not from the match.
            poolEvents.row({match.lineId, grid.drawNumber, match.event->id, match.marketId, ++order, match.event->home,
                            match.event->away, match.statusId, match.event->startEpochSeconds, std::int64_t{0}});
            // Such a match keeps its tombrafoot_event row but gets no tombrafoot_outcome rows.
            if (!match.hasOutcomes) continue;
            for (std::size_t i = 0; i < match.percentages.size(); ++i) {
                // Positions count from 1 and the vectors from 0, so index 1 becomes position 2
                // with the label N.
                poolOutcomes.row({match.lineId, static_cast<std::int64_t>(i) + 1, poolLabels[i], match.percentages[i]});
            }
        }
    }
    writer.finish();
}

}  // namespace backend
