// The markets tab's load of quorva-backend's big fixture (150 markets, about 1,000 outcomes),
// from the offer statements to the sections it shows (the match use case over the offer file,
// then the cut into market-type sections with their rows). The baseline is one joined SQLite read of the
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

constexpr std::size_t kMarkets = 150;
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

std::vector<BareMarket> bareRead(Bare& bare, std::int64_t eventId) {
    std::vector<BareMarket> markets;
    bare.run("SELECT m.market_id, m.pos, m.template_id, m.lib, m.handicap, p.pari_type_id, p.pari_type, "
             "p.pari_type_description, p.pari_type_new, b.cote, b.lib, b.pos, b.status, b.winner FROM market m "
             "LEFT JOIN pari_type p ON p.pari_type_id = m.pari_type_ref JOIN buttons b ON b.market_id = m.market_id "
             "WHERE m.event_id = ? ORDER BY m.sort_order, b.sort_order",
             {eventId}, [&](sqlite3_stmt* s) {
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
    const auto universe = backend::SportsUniverse::build(settings);
    backend::OfferDatabaseGenerator::generate(universe, file);
    const auto wide = std::find_if(universe.upcoming.begin(), universe.upcoming.end(),
                                   [](const auto& event) { return event.markets.size() == kMarkets; });
    if (wide == universe.upcoming.end()) {
        std::fprintf(stderr, "the offer has no event of %zu markets\n", kMarkets);
        return 1;
    }
    const std::int64_t eventId = wide->id;
    std::size_t generatedOutcomes = 0;
    for (const auto& market : wide->markets) generatedOutcomes += market.outcomes.size();
    Bare bare(file.string());
    for (const auto& index : FetchOfferLocalDataSource::statements()) bare.exec(index.c_str());

    SqliteDbManager manager([&folder]() -> std::optional<std::string> { return folder.path().string(); });
    auto offer = std::make_shared<OddsBettingOfferDataSource>(manager, [nowDate] { return nowDate; }, [] { return false; });
    MatchUseCase useCase(offer, nullptr, nullptr);

    std::size_t sections = 0;
    std::size_t outcomes = 0;
    const double ours = bestOf([&] {
        const auto event = useCase.getEventForMatch(eventId, std::nullopt);
        const auto built = MatchPresenter::makeSections(event->markets, {3, 7}, eventId, std::nullopt, std::nullopt);
        sections = built.sections.size();
        outcomes = 0;
        for (const auto& market : event->markets) outcomes += market.outcomes.size();
    });
    std::size_t bareOutcomes = 0;
    const double baseline = bestOf([&] {
        const auto markets = bareRead(bare, eventId);
        bareOutcomes = 0;
        for (const auto& market : markets) bareOutcomes += market.outcomes.size();
    });
    if (outcomes != bareOutcomes || outcomes != generatedOutcomes) {
        std::fprintf(stderr, "rows differ: ours %zu outcomes, bare %zu\n", outcomes, bareOutcomes);
        return 1;
    }
    std::printf("match load: %zu sections, %zu outcomes  ours %8.3f ms  bare %8.3f ms\n", sections, outcomes, ours, baseline);
    std::printf("ratio %.2f\n", ours / baseline);
    return 0;
}
