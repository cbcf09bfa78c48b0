// The markets tab's load of one event with 150 markets and 1,000 outcomes, from the offer
// statements to the sections it shows (the match use case over the offer file, then the cut
// into market-type sections with their rows). The baseline is one joined SQLite read of the
// same rows (markets with their types and outcomes) by column index, in the same run. The
// last line is the ratio of the best of each.

#include "app/Data/Source/Sqlite/SqliteDbManager.h"
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCase.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchPresenter.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferDataSource.h"
#include "app/Feature/SplashScreen/Data/FetchOfferLocalDataSource.h"
#include "generator/OfferDatabaseGenerator.h"
#include "generator/SportsUniverse.h"

#include "tests/Support/TemporaryDirectory.h"

#include "bench/BareOfferReads.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace quorva;
using namespace quorva::bench;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kEventId = 990000001;
constexpr int kMarkets = 150;
constexpr int kOutcomes = 1000;
constexpr int kRepeat = 30;

struct BareOutcome {
    double odds;
    std::string lib;
    std::int64_t pos, status, winner;
};
struct BareMarket {
    std::int64_t marketId = 0, pos = 0, templateId = 0, typeId = 0;
    std::string lib, handicap, type, description;
    bool isNew = false;
    std::vector<BareOutcome> outcomes;
};

template <class Work>
double bestOf(Work work) {
    double best = 1e300;
    for (int i = 0; i < kRepeat; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

// The event: markets of the twelve market types in turn, every template, 6 or 7 outcomes each.
void insertEvent(Bare& bare, double startSeconds) {
    std::int64_t compId = 0;
    bare.run("SELECT comp_id FROM comp LIMIT 1", {}, [&](sqlite3_stmt* s) { compId = sqlite3_column_int64(s, 0); });
    bare.exec("BEGIN");
    bare.run("INSERT INTO offer_1n2 VALUES (?, ?, ?, ?, 1, 'Lyon - Nantes', ?, 1, 1, '<p>Le <b>choc</b>.</p>')",
             {kEventId, compId, startSeconds, startSeconds + 7200, std::int64_t{kMarkets}}, [](sqlite3_stmt*) {});
    int outcomesLeft = kOutcomes;
    for (int m = 0; m < kMarkets; ++m) {
        const std::int64_t marketId = kEventId * 1000 + m;
        const int outcomes = outcomesLeft - (kMarkets - m - 1) * 6 > 6 ? 7 : 6;
        outcomesLeft -= outcomes;
        bare.run("INSERT INTO market VALUES (?, ?, ?, '', ?, ?, ?, 0, ?, ?, 1, NULL)",
                 {marketId, kEventId, "Marché " + std::to_string(m), std::int64_t{m % 5 + 1}, std::int64_t{m},
                  std::int64_t{m % 12 + 1}, std::int64_t{(m * 7) % 40}, std::int64_t{m}},
                 [](sqlite3_stmt*) {});
        for (int o = 1; o <= outcomes; ++o) {
            bare.run("INSERT INTO buttons VALUES (?, ?, ?, ?, ?, 0, 0, NULL, ?, NULL)",
                     {marketId, std::int64_t{o}, "Issue " + std::to_string(o), 1.0 + o * 0.35,
                      std::int64_t{o == 3 ? 1 : 2}, std::int64_t{o}},
                     [](sqlite3_stmt*) {});
        }
    }
    bare.exec("COMMIT");
}

std::vector<BareMarket> bareRead(Bare& bare) {
    std::vector<BareMarket> markets;
    bare.run("SELECT m.market_id, m.pos, m.template_id, m.lib, m.handicap, p.pari_type_id, p.pari_type, "
             "p.pari_type_description, p.pari_type_new, b.cote, b.lib, b.pos, b.status, b.winner FROM market m "
             "LEFT JOIN pari_type p ON p.pari_type_id = m.pari_type_ref JOIN buttons b ON b.market_id = m.market_id "
             "WHERE m.event_id = ? ORDER BY m.sort_order, b.sort_order",
             {kEventId}, [&](sqlite3_stmt* s) {
                 const auto id = sqlite3_column_int64(s, 0);
                 if (markets.empty() || markets.back().marketId != id) {
                     BareMarket market;
                     market.marketId = id;
                     market.pos = sqlite3_column_int64(s, 1);
                     market.templateId = sqlite3_column_int64(s, 2);
                     market.lib = text(s, 3);
                     market.handicap = text(s, 4);
                     market.typeId = sqlite3_column_int64(s, 5);
                     market.type = text(s, 6);
                     market.description = text(s, 7);
                     market.isNew = sqlite3_column_int64(s, 8) != 0;
                     markets.push_back(std::move(market));
                 }
                 markets.back().outcomes.push_back({sqlite3_column_double(s, 9), text(s, 10), sqlite3_column_int64(s, 11),
                                                    sqlite3_column_int64(s, 12), sqlite3_column_int64(s, 13)});
             });
    return markets;
}

}  // namespace

int main() {
    const quorva::test::TemporaryDirectory folder;
    const auto file = folder / "mobile_offre.sqlite";
    const auto nowDate = std::chrono::system_clock::now();
    backend::UniverseSettings settings;
    settings.referenceEpochSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(nowDate.time_since_epoch()).count() / 3600 * 3600;
    settings.profile = backend::DatabaseProfile::small;
    backend::OfferDatabaseGenerator::generate(backend::SportsUniverse::build(settings), file);
    Bare bare(file.string());
    for (const auto& index : FetchOfferLocalDataSource::statements()) bare.exec(index.c_str());
    insertEvent(bare, std::chrono::duration<double>(nowDate.time_since_epoch()).count() + 3600);

    SqliteDbManager manager([&folder]() -> std::optional<std::string> { return folder.path().string(); });
    auto offer = std::make_shared<OddsBettingOfferDataSource>(manager, [nowDate] { return nowDate; }, [] { return false; });
    MatchUseCase useCase(offer, nullptr, nullptr);

    std::size_t sections = 0;
    std::size_t outcomes = 0;
    const double ours = bestOf([&] {
        const auto event = useCase.getEventForMatch(kEventId, std::nullopt);
        const auto built = MatchPresenter::makeSections(event->markets, {3, 7}, kEventId, std::nullopt, std::nullopt);
        sections = built.sections.size();
        outcomes = 0;
        for (const auto& market : event->markets) outcomes += market.outcomes.size();
    });
    std::size_t bareOutcomes = 0;
    const double baseline = bestOf([&] {
        const auto markets = bareRead(bare);
        bareOutcomes = 0;
        for (const auto& market : markets) bareOutcomes += market.outcomes.size();
    });
    if (outcomes != bareOutcomes || outcomes != static_cast<std::size_t>(kOutcomes)) {
        std::fprintf(stderr, "rows differ: ours %zu outcomes, bare %zu\n", outcomes, bareOutcomes);
        return 1;
    }
    std::printf("match load: %zu sections, %zu outcomes  ours %8.3f ms  bare %8.3f ms\n", sections, outcomes, ours, baseline);
    std::printf("ratio %.2f\n", ours / baseline);
    return 0;
}
