/*
 * Exercises the pool grids repository on generated databases: which grids each status request
 * lists, what status a single draw gets, and how market results reach a grid's events. Expected
 * values come from the universe held by the same databases object, so the tests compare two views
 * of one data set. Status depends on the server's now, which a test shifts through the time delta.
 * Each test gets its own fixture, so that shift does not reach the next one. The merge test builds
 * its grid and result rows by hand.
 */
#include "tests/app/Feature/TombraSports/Support/GeneratedPoolDatabases.h"

#include <gtest/gtest.h>

#include <set>

namespace quorva::test {
namespace {

using Status = TombraSportsGridStatusDomainModel;

// Collapses grids to their type ids, so several grids of one type count once and list order plays
// no part.
std::set<std::int64_t> typeIds(const std::vector<TombraSportsGridDataModel>& grids) {
    std::set<std::int64_t> ids;
    for (const auto& grid : grids) ids.insert(grid.type.id);
    return ids;
}

class TombraSportsRepositoryTest : public ::testing::Test {
protected:
    GeneratedPoolDatabases m_databases;
    // A reference into m_databases, which therefore has to be declared first.
    TombraSportsRepository& m_repository = *m_databases.repository;
};

TEST_F(TombraSportsRepositoryTest, GeneratedOffer_HoldsEveryTypeOpenWaitingAndResulted) {
    std::set<std::int64_t> allTypes;
    for (const auto& type : m_databases.universe.poolTypes) allTypes.insert(type.id);
    EXPECT_EQ(typeIds(m_repository.getGrids(TombraSportsGridStatusRequest::open())), allTypes);
    EXPECT_EQ(typeIds(m_repository.getGrids(TombraSportsGridStatusRequest::pending())), allTypes);
    EXPECT_EQ(typeIds(m_repository.getGrids(TombraSportsGridStatusRequest::resulted())), allTypes);
    // A listing leaves the events absent, while getGrid further down returns them.
    for (const auto& grid : m_repository.getGrids(TombraSportsGridStatusRequest::open())) {
        EXPECT_FALSE(grid.events);
        EXPECT_TRUE(grid.poolId);
    }
}

TEST_F(TombraSportsRepositoryTest, GridStatus_ResultsFirstThenOfferAroundServerNow) {
    const auto& lastGrid = m_databases.universe.poolGrids.back();
    // The cancelled case below relies on the last generated grid being the cancelled one.
    ASSERT_TRUE(lastGrid.cancelled);
    struct Case {
        const char* name;
        std::int64_t numtirInterne;
        std::optional<Status> expected;
    };
    const Case cases[] = {
        {"open", m_databases.grid(1, 1).drawNumber, Status::open},
        {"waiting, results not published", m_databases.grid(1, 3).drawNumber, Status::pending},
        {"waiting, first results published", m_databases.grid(2, 3).drawNumber, Status::resulted},
        {"resulted", m_databases.grid(1, 0).drawNumber, Status::resulted},
        {"cancelled", lastGrid.drawNumber, Status::canceled},
        {"unknown", 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_repository.getGridStatus(c.numtirInterne), c.expected);
    }
    // Once the server's now passes its end, an open grid is closed to play and listed nowhere.
    const auto open = m_databases.grid(1, 1);
    // End minus kNow, added to a clock standing at kNow, gives exactly the end second, so the
    // boundary itself already counts as closed.
    m_databases.serverTime->timeDelta = std::chrono::seconds(open.endEpochSeconds - GeneratedPoolDatabases::kNow);
    EXPECT_EQ(m_repository.getGridStatus(open.drawNumber), Status::pending);
    for (const auto& request : {TombraSportsGridStatusRequest::open(), TombraSportsGridStatusRequest::pending()}) {
        for (const auto& grid : m_repository.getGrids(request)) EXPECT_NE(grid.numtirInterne, open.drawNumber);
    }
}

TEST_F(TombraSportsRepositoryTest, WaitingGrid_GetsItsMarketResultsMerged) {
    const auto& waiting = m_databases.grid(1, 3);
    const auto grid = m_repository.getGrid(waiting.drawNumber);
    ASSERT_TRUE(grid && grid->events);
    ASSERT_EQ(grid->events->size(), waiting.matches.size());
    int checked = 0;
    for (std::size_t i = 0; i < waiting.matches.size(); ++i) {
        const auto& match = waiting.matches[i];
        // Events come back in the order of the generated matches, so one index serves both lists.
        const auto& event = (*grid->events)[i];
        SCOPED_TRACE(event.eventId);
        // Matches without outcomes or without a result skip the comparison below. "A" cancels the
        // market and needs no label, so it is left out of the check for an absent result.
        if (!match.hasOutcomes || !match.result) {
            // No outcome rows: a position cannot be turned into a label.
            if (!match.hasOutcomes && match.result != "A") {
                EXPECT_FALSE(event.result);
            }
            continue;
        }
        ++checked;
        if (*match.result == "A") {
            EXPECT_EQ(event.result, TombraSportsMarketResult::canceled());
        } else {
            ASSERT_TRUE(event.result && event.result->winningOutcome());
            EXPECT_EQ(event.result->winningOutcome()->label, *match.result);
        }
    }
    // Fails if the loop skipped every match and so compared nothing.
    EXPECT_GT(checked, 0);
    // Read as open, the same draw has no results.
    const auto asOpen = m_repository.getGrid(waiting.drawNumber, TombraSportsGridStatusRequest::open());
    ASSERT_TRUE(asOpen && asOpen->events);
    for (const auto& event : *asOpen->events) EXPECT_FALSE(event.result);
}

TEST_F(TombraSportsRepositoryTest, Merge_ConvertsEachKindOfMarketResult) {
    // The position is read as the platform reads a whole integer: one optional sign, digits only.
    const struct {
        const char* result;
        std::optional<TombraSportsMarketResult> expected;
    } cases[] = {
        {"NR", TombraSportsMarketResult::canceled()},
        {"2", TombraSportsMarketResult::outcome("N", "1-0")},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"+3", TombraSportsMarketResult::outcome("2", "1-0")},
        {"03", TombraSportsMarketResult::outcome("2", "1-0")},
        {" 2", std::nullopt},
        {"2 ", std::nullopt},
        {"2.0", std::nullopt},
        {"+-2", std::nullopt},
        {"-1", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {nullptr, std::nullopt},  // no row for the market
    };
    TombraSportsGridDataModel grid;
    grid.events.emplace();
    std::map<std::int64_t, TombraSportsMarketResultDataModel> results;
    // Market ids start at 1 and cases at 0: market 2 takes cases[1], whose position "2" picks the
    // outcome with id 2, labelled N.
    for (std::int64_t market = 1; market <= static_cast<std::int64_t>(std::size(cases)); ++market) {
        TombraSportsEventDataModel event;
        event.eventId = market;
        event.marketId = market;
        event.outcomes = {{1, "1", 40}, {2, "N", 30}, {3, "2", 30}};
        // An earlier result on each event shows that merge overwrites: an unreadable position must
        // end as no result, not as this one.
        event.result = TombraSportsMarketResult::outcome("old", "0-0");
        grid.events->push_back(event);
        // A null text stores no row, while an empty text stores a row whose position cannot be
        // read.
        if (const char* text = cases[market - 1].result) results[market] = {market, text, "1-0"};
    }
    const auto merged = m_repository.merge(grid, results);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].result ? cases[i].result : "no row");
        EXPECT_EQ((*merged.events)[i].result, cases[i].expected);
    }
    // With no rows at all the grid comes back unchanged, old results included, whereas above a
    // single missing row cleared the old result.
    EXPECT_EQ(m_repository.merge(grid, {}), grid);
}

}  // namespace
}  // namespace quorva::test
