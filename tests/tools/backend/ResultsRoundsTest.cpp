// The results files that settle the generator's own offer, round after round.
#include "generator/ResultsDatabaseGenerator.h"
#include "generator/SportsUniverse.h"

#include "tests/Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>

namespace {

using backend::ResultsDatabaseGenerator;
using backend::SportsUniverse;

// Per offer event: its score, or "cancelled" when it has a row without one; absent events
// have no row. And how many of its outcomes have a result.
struct Settled {
    std::map<std::int64_t, std::string> scores;
    // Filled together with scores, so both maps hold the same event ids.
    std::map<std::int64_t, std::int64_t> resultedOutcomes;
};

// Looks up each upcoming event of the universe in one results file, so rows for other events are
// ignored.
Settled read(const SportsUniverse& universe, const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    Settled settled;
    for (const auto& event : universe.upcoming) {
        sqlite3_stmt* statement = nullptr;
        // Both uses of ?1 take the single bound id. The outcome count is a subquery of the event
        // row, so outcomes are read only when that row exists.
        sqlite3_prepare_v2(db, "SELECT score, (SELECT COUNT(*) FROM res_outcome WHERE event_id = ?1 AND result IS NOT NULL) "
                               "FROM res_offer_1n2 WHERE event_id = ?1", -1, &statement, nullptr);
        sqlite3_bind_int64(statement, 1, event.id);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* score = sqlite3_column_text(statement, 0);
            // Only an SQL NULL becomes "cancelled"; an empty score would stay an empty string.
            settled.scores[event.id] = score ? reinterpret_cast<const char*>(score) : "cancelled";
            settled.resultedOutcomes[event.id] = sqlite3_column_int64(statement, 1);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return settled;
}

TEST(ResultsRounds, EachRoundSettlesMoreOfTheOffer) {
    backend::UniverseSettings settings;
    settings.profile = backend::DatabaseProfile::small;
    settings.referenceEpochSeconds = 1765000000;
    const auto universe = SportsUniverse::build(settings);
    quorva::test::TemporaryDirectory folder;
    std::map<int, Settled> rounds;
    for (int round = 0; round < 3; ++round) {
        // Each round gets its own file, and only the round number differs between the calls.
        const auto file = folder / ("res-" + std::to_string(round) + ".sqlite");
        ResultsDatabaseGenerator::generate(universe, file, round);
        rounds[round] = read(universe, file);
    }

    EXPECT_TRUE(rounds[0].scores.empty());
    const auto& first = rounds[1];
    const auto& second = rounds[2];
    std::size_t cancelled = 0;
    std::size_t partly = 0;
    std::size_t corrected = 0;
    for (const auto& event : universe.upcoming) {
        std::int64_t outcomes = 0;
        for (const auto& market : event.markets) outcomes += static_cast<std::int64_t>(market.outcomes.size());
        const auto inFirst = first.scores.find(event.id);
        // An event missing from round 1 must appear in round 2. The loop then moves on, as there
        // is no first score to compare.
        if (inFirst == first.scores.end()) {
            EXPECT_TRUE(second.scores.count(event.id)) << "event " << event.id << " still waits in round 2";
            continue;
        }
        // The three counters are independent, so one event can raise several: a cancelled event
        // with 2 of 3 outcomes resulted that later gets a score raises all of them.
        if (inFirst->second == "cancelled") ++cancelled;
        if (first.resultedOutcomes.at(event.id) < outcomes) ++partly;
        // Any change of text counts, including from "cancelled" to a score. at() throws if an
        // event settled in round 1 has vanished from round 2, which fails the test.
        if (second.scores.at(event.id) != inFirst->second) ++corrected;
    }
    EXPECT_GT(cancelled, 0u);
    EXPECT_GT(partly, 0u);
    EXPECT_GT(corrected, 0u);
    EXPECT_LT(first.scores.size(), second.scores.size());
    // The keys come from the upcoming events themselves, so equal sizes mean that none is left
    // unsettled after round 2.
    EXPECT_EQ(second.scores.size(), universe.upcoming.size());
}

}  // namespace
