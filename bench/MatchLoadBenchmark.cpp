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
        const auto markets = bareMatchMarkets(bare, eventId);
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
