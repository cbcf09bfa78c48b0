// The offer's big fixture: one event with 150 markets and about 1,000 outcomes, in every
// template, with suspended outcomes; one of its markets is withdrawn by the next offer while
// the event itself stays, so a market can go from under an open match screen.
#include "generator/SportsUniverse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The reference time is fixed, so two offers of one profile differ by their seed alone.
backend::SportsUniverse universeOf(std::uint64_t seed, backend::DatabaseProfile profile) {
    backend::UniverseSettings settings;
    settings.seed = seed;
    settings.profile = profile;
    settings.referenceEpochSeconds = 1765000000;
    return backend::SportsUniverse::build(settings);
}

// The event with the most markets, the first of them on a tie, or null when there are no upcoming
// events. The pointer leads into the universe passed in, which must outlive it.
const backend::UniverseEvent* widest(const backend::SportsUniverse& universe) {
    const auto found = std::max_element(universe.upcoming.begin(), universe.upcoming.end(), [](const auto& a, const auto& b) {
        return a.markets.size() < b.markets.size();
    });
    return found == universe.upcoming.end() ? nullptr : &*found;
}

std::set<std::int64_t> marketIdsOf(const backend::UniverseEvent& event) {
    std::set<std::int64_t> ids;
    for (const auto& market : event.markets) ids.insert(market.id);
    return ids;
}

TEST(WideEvent, HundredAndFiftyMarketsOfEveryTemplate_InEachProfile) {
    for (const auto profile : {backend::DatabaseProfile::small, backend::DatabaseProfile::large}) {
        SCOPED_TRACE(profile == backend::DatabaseProfile::small ? "small" : "large");
        const auto universe = universeOf(20260101, profile);
        const auto* wide = widest(universe);
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(wide->markets.size(), 150u);
        // The list is sorted by kick-off, so its front is the first row; the wide event must be
        // some other one.
        EXPECT_NE(wide->id, universe.upcoming.front().id) << "the lists' first row keeps its markets";
        std::size_t outcomes = 0;
        std::size_t suspended = 0;
        std::set<std::int64_t> templates;
        std::set<std::int64_t> ids;
        for (const auto& market : wide->markets) {
            templates.insert(market.templateId);
            ids.insert(market.id);
            outcomes += market.outcomes.size();
            // Status 2 is the one not counted as suspended.
            for (const auto& outcome : market.outcomes) suspended += outcome.status != 2 ? 1 : 0;
        }
        // With 150 markets, the bounds of 950 and 1,050 allow between about 6.3 and 7 outcomes a
        // market.
        EXPECT_GE(outcomes, 950u);
        EXPECT_LE(outcomes, 1050u);
        EXPECT_GT(suspended, 0u);
        EXPECT_EQ(templates, (std::set<std::int64_t>{1, 2, 3, 4, 5}));
        // The set drops repeated ids, so it is as large as the market list only if none repeats.
        EXPECT_EQ(ids.size(), wide->markets.size()) << "market ids are unique";
        std::size_t otherIds = 0;
        for (const auto& event : universe.upcoming) {
            // Compared by address: wide points into this same list, so the loop must take its
            // events by reference, as a copy would never match.
            if (&event == wide) continue;
            // count on a set gives 0 or 1, so the sum is the number of markets elsewhere that
            // reuse one of the fixture's ids.
            for (const auto& market : event.markets) otherIds += ids.count(market.id);
        }
        EXPECT_EQ(otherIds, 0u) << "no other event's market shares an id with the fixture's";
    }
}

// Two offers with neighbouring seeds stand for one offer and the next. The widest event is looked
// up in each on its own, and the equal ids show that it is the same event.
TEST(WideEvent, TheNextOfferWithdrawsOneOfItsMarkets_AndKeepsTheEvent) {
    const auto first = universeOf(20260101, backend::DatabaseProfile::small);
    const auto next = universeOf(20260102, backend::DatabaseProfile::small);
    const auto* before = widest(first);
    const auto* after = widest(next);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->id, after->id);
    // Gathered from all events of the next offer, not just the wide one, so a market that had
    // merely moved to another event would not count as withdrawn.
    std::set<std::int64_t> nextIds;
    for (const auto& event : next.upcoming) {
        const auto ids = marketIdsOf(event);
        nextIds.insert(ids.begin(), ids.end());
    }
    std::size_t withdrawn = 0;
    for (const auto id : marketIdsOf(*before)) withdrawn += nextIds.count(id) ? 0 : 1;
    EXPECT_GE(withdrawn, 1u);
}

}  // namespace
