// Runs the offer reads of the app on the large generated offer file: the event list of the sport
// with the most events, the home list, and the cart rows of 20 selections. Each is timed through
// our code and as the app's current SQL text (the sport statement taken from its data source, the
// others as the app writes them, the outcomes 500 markets at a time as the app binds them) over
// the bare SQLite C API: statements prepared, bound, stepped and read by column index into the
// same models, checked equal field for field. The sport list's rows built from the read are
// bench-sport_page's. Prints each ratio, then the worst one.

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/SqliteOfferDBDataSource.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "app/Feature/SportsOffer/Data/SportsOfferDataSource.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/SportsUniverse.h"

#include "tests/Support/TemporaryDirectory.h"

#include "bench/BareOfferReads.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace quorva;
using namespace quorva::bench;
using Clock = std::chrono::steady_clock;

// The index for the first market of each event, timed without and with it.
constexpr const char* kFirstMarketIndex = "market_event_pos_idx";

double seconds(platform::Date date) { return std::chrono::duration<double>(date.time_since_epoch()).count(); }

// Best of `rounds` timings of `work` run `repeat` times, in milliseconds.
double bestOf(int rounds, int repeat, const std::function<void()>& work) {
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < repeat; ++i) work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main() {
    const quorva::test::TemporaryDirectory folder;
    const auto file = folder / "mobile_offre.sqlite";
    const auto nowDate = std::chrono::system_clock::now();
    backend::UniverseSettings settings;
    settings.referenceEpochSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(nowDate.time_since_epoch()).count() / 3600 * 3600;
    settings.profile = backend::DatabaseProfile::large;
    backend::OfferDatabaseGenerator::generate(backend::SportsUniverse::build(settings), file);

    Bare bare(file.string());
    // The indexes the installation adds.
    for (const auto& index : FetchOfferLocalDataSource::statements()) bare.exec(index.c_str());
    const double now = seconds(nowDate);

    const auto [sportId, sportEvents] = bareBiggestSport(bare, now);
    // 20 selections spread over the offer: outcome, market and event of each.
    std::vector<std::string> buttonIds;
    std::vector<std::int64_t> marketIds;
    std::vector<std::int64_t> eventIds;
    bare.run("SELECT b.market_id, b.pos, m.event_id FROM buttons b JOIN market m ON m.market_id = b.market_id "
             "WHERE b.rowid % 9973 = 0 LIMIT 20",
             {}, [&](sqlite3_stmt* s) {
                 buttonIds.push_back(std::to_string(sqlite3_column_int64(s, 0)) + "_" +
                                     std::to_string(sqlite3_column_int64(s, 1)));
                 marketIds.push_back(sqlite3_column_int64(s, 0));
                 eventIds.push_back(sqlite3_column_int64(s, 2));
             });

    SqliteDbManager manager([&folder]() -> std::optional<std::string> { return folder.path().string(); });
    const auto serverNow = [nowDate] { return nowDate; };
    SportsOfferDataSource sports(manager, serverNow, [] { return false; });
    OddsBettingOfferDataSource offer(manager, serverNow, [] { return false; });
    SqliteOfferDBDataSource cart(manager);

    // The app's own statements: the sport page's (built by its data source) and the home list's.
    const auto sportStatement = SportsOfferDataSource::eventsStatement(sportId, std::nullopt, std::nullopt, std::nullopt, now);
    const std::string& sportSql = sportStatement.sql;
    const std::vector<SqlArgument>& sportArguments = sportStatement.arguments;
    const std::string homeSql =
        "SELECT market.market_id, market.lib, market.handicap, market.template_id, market.index_list, "
        "market.boost_enabled as market_boost_enabled, offer_1n2.event_id, offer_1n2.fin_ts, offer_1n2.event_type, "
        "offer_1n2.match, offer_1n2.market_count, offer_1n2.stat_id, offer_1n2.boost_enabled as offer_boost_enabled, "
        "comp.comp_id, comp.comp, comp.comp_flag, sports.sport_id, sports.sport FROM home LEFT JOIN market ON "
        "market.market_id = home.market_id LEFT JOIN offer_1n2 ON offer_1n2.event_id = market.event_id LEFT JOIN comp "
        "ON comp.comp_id = offer_1n2.comp_ref LEFT JOIN sports ON sports.sport_id = comp.sport_ref WHERE "
        "offer_1n2.fin_ts >= ? ORDER BY home.pos, market.sort_order ASC LIMIT ?";

    // The first-market index: the same rows, in less time.
    {
        const auto firstMarkets = [&] {
            std::vector<std::int64_t> ids;
            for (const auto& event : bareEventList(bare, sportSql, sportArguments)) ids.push_back(event.markets.at(0).marketId);
            return ids;
        };
        const auto timed = [&] { return bestOf(7, 1, [&] { (void)bareEventList(bare, sportSql, sportArguments); }); };
        const auto with = firstMarkets();
        const double withTime = timed();
        bare.exec((std::string("DROP INDEX ") + kFirstMarketIndex).c_str());
        const auto without = firstMarkets();
        const double withoutTime = timed();
        for (const auto& index : FetchOfferLocalDataSource::statements()) bare.exec(index.c_str());
        if (with != without) {
            std::fprintf(stderr, "the first-market index changes the sport list\n");
            return 1;
        }
        std::printf("sport statement: %.3f ms without %s, %.3f ms with it (%.2fx)\n", withoutTime, kFirstMarketIndex,
                    withTime, withTime / withoutTime);
    }

    const auto cartSql = [&] {
        std::set<std::int64_t> markets(marketIds.begin(), marketIds.end());
        std::vector<SqlArgument> buttonArguments(markets.begin(), markets.end());
        for (const auto& id : buttonIds) buttonArguments.emplace_back(id);
        return std::make_pair(std::string("select b.market_id || '_' || b.pos AS identifier, b.* from buttons b WHERE "
                                          "b.market_id IN (") + placeholders(markets.size()) +
                                  ") AND identifier IN (" + placeholders(buttonIds.size()) + ")",
                              buttonArguments);
    }();

    // The cart's three reads (outcomes, markets, events) as the app writes them, by column index.
    struct CartRows {
        std::vector<ButtonDataModel> buttons;
        std::vector<MarketDataModel> markets;
        std::vector<Offer1N2DataModel> events;
    };
    const auto bareCart = [&] {
        CartRows rows;
        bare.run(cartSql.first, cartSql.second, [&](sqlite3_stmt* s) {
            // identifier, market_id, pos, lib, cote, status, winner, tendance, team, ...
            rows.buttons.push_back(ButtonDataModel::make(sqlite3_column_int64(s, 1), text(s, 3), sqlite3_column_double(s, 4),
                                                         sqlite3_column_int64(s, 2), sqlite3_column_int64(s, 7),
                                                         sqlite3_column_int64(s, 5), sqlite3_column_int64(s, 6), text(s, 8)));
        });
        bare.run("select * from market WHERE market_id IN (" + placeholders(marketIds.size()) + ")",
                 std::vector<SqlArgument>(marketIds.begin(), marketIds.end()), [&](sqlite3_stmt* s) {
                     rows.markets.push_back({sqlite3_column_int64(s, 1), text(s, 2), text(s, 3), sqlite3_column_int64(s, 6),
                                             sqlite3_column_int64(s, 10), sqlite3_column_int64(s, 0),
                                             sqlite3_column_int64(s, 5), text(s, 11), sqlite3_column_int64(s, 8),
                                             sqlite3_column_int64(s, 7) != 0});
                 });
        bare.run("SELECT offer_1n2.event_id, offer_1n2.start_ts, offer_1n2.fin_ts, offer_1n2.comp_ref, "
                 "comp.sport_ref, offer_1n2.match, offer_1n2.stat_id FROM offer_1n2 LEFT JOIN comp ON "
                 "offer_1n2.comp_ref = comp.comp_id WHERE event_id IN (" +
                     placeholders(eventIds.size()) + ")",
                 std::vector<SqlArgument>(eventIds.begin(), eventIds.end()), [&](sqlite3_stmt* s) {
                     Offer1N2DataModel event;
                     event.eventId = sqlite3_column_int64(s, 0);
                     if (sqlite3_column_type(s, 1) != SQLITE_NULL) event.startTs = date(s, 1);
                     event.finTs = date(s, 2);
                     event.compRef = sqlite3_column_int64(s, 3);
                     event.sportId = sqlite3_column_int64(s, 4);
                     event.match = text(s, 5);
                     event.statId = sqlite3_column_int64(s, 6);
                     rows.events.push_back(std::move(event));
                 });
        return rows;
    };
    const auto ourCart = [&] {
        return CartRows{cart.buttons(buttonIds).value(), cart.markets(marketIds).value(), cart.offers1N2(eventIds).value()};
    };
    // Neither side promises an order: the rows are compared by identifier.
    const auto sameCart = [](CartRows a, CartRows b) {
        const auto sortBy = [](auto& rows, auto key) {
            std::sort(rows.begin(), rows.end(), [&](const auto& l, const auto& r) { return key(l) < key(r); });
        };
        for (auto* rows : {&a, &b}) {
            sortBy(rows->buttons, [](const ButtonDataModel& x) { return x.buttonId; });
            sortBy(rows->markets, [](const MarketDataModel& x) { return x.marketId; });
            sortBy(rows->events, [](const Offer1N2DataModel& x) { return x.eventId; });
        }
        return a.buttons == b.buttons && a.markets == b.markets && a.events == b.events;
    };

    // Both sides must read the same rows.
    const auto ourList = sports.getEvents(sportId, std::nullopt, std::nullopt).value();
    const auto bareList = bareEventList(bare, sportSql, sportArguments);
    const auto ourHome = offer.getHomeEvents(25).value();
    const auto bareHome = bareEventList(bare, homeSql, {now, std::int64_t{25}});
    const auto ourCartRows = ourCart();
    std::size_t outcomes = 0;
    for (const auto& event : ourList) outcomes += event.markets.empty() ? 0 : event.markets[0].outcomes.size();
    // The same rows, field for field: the bare side runs the same SQL text, not an older one.
    if (ourList != bareList || ourHome != bareHome || ourCartRows.buttons.size() != buttonIds.size() ||
        !sameCart(ourCartRows, bareCart())) {
        std::fprintf(stderr, "the two sides read different rows\n");
        return 1;
    }
    std::printf("sport %lld: %zu events (%lld in the offer), %zu outcomes; home: %zu events; cart: %zu selections\n",
                static_cast<long long>(sportId), ourList.size(), static_cast<long long>(sportEvents), outcomes,
                ourHome.size(), buttonIds.size());

    struct Measure {
        const char* name;
        int repeat;
        std::function<void()> ours;
        std::function<void()> baseline;
    };
    const std::vector<Measure> measures{
        {"sport-details list", 5, [&] { (void)sports.getEvents(sportId, std::nullopt, std::nullopt); },
         [&] { (void)bareEventList(bare, sportSql, sportArguments); }},
        {"home list", 50, [&] { (void)offer.getHomeEvents(25); },
         [&] { (void)bareEventList(bare, homeSql, {now, std::int64_t{25}}); }},
        {"cart rows (20)", 200, [&] { (void)ourCart(); }, [&] { (void)bareCart(); }},
    };

    double worst = 0;
    for (const auto& measure : measures) {
        // Interleaved rounds, so that both sides see the same cache state.
        double ours = 1e300;
        double baseline = 1e300;
        for (int round = 0; round < 7; ++round) {
            baseline = std::min(baseline, bestOf(1, measure.repeat, measure.baseline));
            ours = std::min(ours, bestOf(1, measure.repeat, measure.ours));
        }
        const double ratio = ours / baseline;
        worst = std::max(worst, ratio);
        std::printf("%-20s ours %8.3f ms  bare %8.3f ms  ratio %.2f\n", measure.name, ours / measure.repeat,
                    baseline / measure.repeat, ratio);
    }
    std::printf("ratio %.2f\n", worst);
    return 0;
}
