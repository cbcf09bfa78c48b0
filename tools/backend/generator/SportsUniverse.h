#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// How much the generated databases hold: "small" for tests (a few dozen events), "large"
// for the demo and the benchmarks (about 8,000 events and 300,000 outcomes).
enum class DatabaseProfile { small, large };

struct UniverseSettings {
    std::uint64_t seed = 20260101;
    // Events start after this instant (seconds since 1970); finished ones ended before it.
    std::int64_t referenceEpochSeconds = 0;
    DatabaseProfile profile = DatabaseProfile::large;
    bool boostedOdds = true;
    // When set, each sport's soonest upcoming event kicks off at this instant instead, so that a
    // stored bet on it is a match about to be played.
    std::optional<std::int64_t> firstKickoffEpochSeconds;
    // The instant the pool game's draws are placed around (open, waiting and resulted); the
    // reference instant when absent. Moving it alone leaves every event as it was.
    std::optional<std::int64_t> poolEpochSeconds;
};

// The pool game's draws close on a fixed hourly schedule, one draw of each grid type per slot:
// the draw of the first slot still to close is open, the one before waits for its results and
// the one before that is resulted.
struct PoolDrawSchedule {
    static constexpr std::int64_t periodSeconds = 3600;
    // Past the hour: a draw closes at half past.
    static constexpr std::int64_t closingOffsetSeconds = 1800;

    // The first slot whose draws close after `epochSeconds`.
    static std::int64_t nextSlot(std::int64_t epochSeconds);
    static std::int64_t closingTime(std::int64_t slot) { return slot * periodSeconds + closingOffsetSeconds; }
};

struct UniverseSport {
    std::int64_t id = 0;
    std::string name;
    std::string shortcut;
    std::int64_t sortOrder = 0;
};

struct UniverseCompetition {
    std::int64_t id = 0;
    std::int64_t sportId = 0;
    std::string name;
    std::string flag;
    std::int64_t order = 0;
    std::vector<std::string> teams;
};

struct UniverseOutcome {
    std::int64_t position = 0;  // 1-based inside the market
    std::string label;
    double odds = 1.0;
    std::int64_t status = 2;
    std::int64_t winner = 3;
    std::int64_t trend = 0;
    std::optional<std::string> team;
    std::optional<std::int64_t> percentage;
};

struct UniverseMarket {
    std::int64_t id = 0;
    std::int64_t eventId = 0;
    std::string label;
    std::optional<std::string> handicap;
    std::int64_t templateId = 3;
    std::int64_t marketTypeId = 1;
    std::int64_t indexList = 0;
    bool boostEnabled = false;
    std::int64_t position = 0;
    std::int64_t statusRef = 1;
    std::optional<std::string> exclusion;
    std::vector<UniverseOutcome> outcomes;
    // Results only: the winning position (0 when cancelled, none when not yet known).
    std::optional<std::int64_t> winningPosition;
};

struct UniverseEvent {
    // The sports-data provider's match id is the event's id shifted by this.
    static constexpr std::int64_t statIdOffset = 7000000;

    std::int64_t id = 0;
    std::int64_t competitionId = 0;
    std::int64_t sportId = 0;
    std::string home;
    std::string away;
    std::int64_t startEpochSeconds = 0;
    std::int64_t endEpochSeconds = 0;
    std::int64_t statId = 0;
    bool boostEnabled = false;
    std::optional<std::string> editorial;
    std::vector<UniverseMarket> markets;
    // Finished events only.
    std::string score;

    std::string label() const { return home + " - " + away; }
};

struct UniverseMarketType {
    std::int64_t id = 0;
    std::string label;
    std::optional<std::string> description;
    bool isNew = false;
};

struct UniverseBoostSelection {
    std::int64_t eventId = 0;
    std::int64_t marketId = 0;
    std::int64_t outcomePosition = 0;
    double odds = 1.0;
    std::string match;
    std::string prediction;
};

struct UniverseBoostedOdds {
    std::int64_t id = 0;
    std::int64_t endEpochSeconds = 0;
    std::int64_t percent = 0;
    double oddsBefore = 1.0;
    double oddsAfter = 1.0;
    std::int64_t competitionId = 0;
    std::int64_t sportId = 0;
    std::int64_t indexList = 0;
    std::vector<UniverseBoostSelection> selections;
    // Results only: one status per result row (0 lost, 1 won, other cancelled).
    std::vector<std::int64_t> resultStatuses;
};

struct UniversePoolType {
    std::int64_t id = 0;
    std::int64_t eventsCount = 0;
    std::int64_t sportId = 100;
    std::int64_t productId = 0;
    std::string label;
    std::string outcomeLabels;
    std::int64_t barcodeId = 0;
    std::string deeplink;
    std::int64_t maxStake = 0;
    std::optional<std::int64_t> maxDouble;
    std::optional<std::int64_t> maxTriple;
};

struct UniversePoolMatch {
    std::int64_t lineId = 0;
    const UniverseEvent* event = nullptr;
    std::int64_t marketId = 0;
    std::int64_t statusId = 1;  // 5: cancelled match
    bool hasOutcomes = true;
    std::vector<std::int64_t> percentages;
    // Results: "1", "N", "2", "A" (cancelled) or none yet; the final score with a result.
    std::optional<std::string> result;
    std::optional<std::string> score;

    // Settled by hand: a home win by a small score, or cancelled; a result already in stays.
    void settle(bool cancelled);
};

struct UniversePoolGrid {
    std::int64_t id = 0;
    std::int64_t typeId = 0;
    std::int64_t gridNumber = 0;
    std::int64_t drawNumber = 0;  // numtir_interne
    std::int64_t gameId = 0;
    std::int64_t poolId = 0;
    // 1 open, 3 waiting for results (offer only), 0 resulted (results file only)
    std::int64_t statusId = 1;
    std::int64_t endEpochSeconds = 0;
    std::int64_t sortOrder = 0;
    std::optional<std::string> jackpot;
    std::vector<UniversePoolMatch> matches;
    bool cancelled = false;
    bool completed = false;
};

// The whole generated world, built once from the settings: the offer file shows the events
// to come, the results file the finished ones, and both share identifiers.
struct SportsUniverse {
    std::vector<UniverseSport> sports;
    std::vector<UniverseCompetition> competitions;
    std::vector<UniverseMarketType> marketTypes;
    std::vector<UniverseEvent> upcoming;
    std::vector<UniverseEvent> finished;
    std::vector<std::int64_t> homeMarketIds;
    std::vector<UniverseBoostedOdds> boostedOdds;          // on upcoming events
    std::vector<UniverseBoostedOdds> finishedBoostedOdds;  // on finished events
    std::vector<UniversePoolType> poolTypes;
    std::vector<UniversePoolGrid> poolGrids;  // open, waiting and resulted
    // Results file only: the resulted and cancelled draws of the earlier weeks, newest first.
    std::vector<UniversePoolGrid> pastPoolGrids;

    static SportsUniverse build(const UniverseSettings& settings);
};

// The grid types of the pool game and their limits.
std::vector<UniversePoolType> poolTypeCatalogue();

}  // namespace backend
