// The generated offer with its first matches brought forward to a chosen kick-off.
#include "generator/SportsUniverse.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using backend::DatabaseProfile;
using backend::SportsUniverse;
using backend::UniverseSettings;

// Dividing and multiplying by 3600 rounds down to a whole hour; 1,800,000,000 is already 500,000
// hours, so it stays as it is.
constexpr std::int64_t kReference = 1'800'000'000 / 3600 * 3600;

// The settings differ between calls in the first kick-off alone, so a difference between two
// offers comes from it. With nullopt no kick-off is asked for.
SportsUniverse universe(std::optional<std::int64_t> firstKickoff) {
    UniverseSettings settings;
    settings.referenceEpochSeconds = kReference;
    settings.profile = DatabaseProfile::small;
    settings.firstKickoffEpochSeconds = firstKickoff;
    return SportsUniverse::build(settings);
}

TEST(SportsUniverse, FirstKickoff_BringsEachSportsSoonestEventThereAndLeavesTheRest) {
    const SportsUniverse plain = universe(std::nullopt);
    const std::int64_t kickoff = kReference + 600;
    const SportsUniverse moved = universe(kickoff);
    ASSERT_EQ(plain.upcoming.size(), moved.upcoming.size());

    std::map<std::int64_t, std::int64_t> soonestOfSport;  // sport -> event id, in the plain offer
    // emplace keeps the first entry of a key, so a sport's later events don't replace its soonest
    // one.
    for (const auto& event : plain.upcoming) soonestOfSport.emplace(event.sportId, event.id);  // sorted by start
    std::map<std::int64_t, const backend::UniverseEvent*> plainById;
    for (const auto& event : plain.upcoming) plainById[event.id] = &event;

    for (const auto& event : moved.upcoming) {
        SCOPED_TRACE(event.id);
        // Matched by id, since moving events can change their position; at() throws if the id is
        // not in the plain offer.
        const auto* before = plainById.at(event.id);
        EXPECT_EQ(event.home, before->home) << "no other draw changed";
        // The end must move with the start: a two-hour match brought to kReference + 600 ends at
        // kReference + 7,800.
        EXPECT_EQ(event.endEpochSeconds - event.startEpochSeconds, before->endEpochSeconds - before->startEpochSeconds);
        if (soonestOfSport.at(event.sportId) == event.id) {
            EXPECT_EQ(event.startEpochSeconds, kickoff);
        } else {
            EXPECT_EQ(event.startEpochSeconds, before->startEpochSeconds);
        }
    }
    EXPECT_EQ(moved.upcoming.front().startEpochSeconds, kickoff) << "the offer stays sorted by kick-off";
}

}  // namespace
