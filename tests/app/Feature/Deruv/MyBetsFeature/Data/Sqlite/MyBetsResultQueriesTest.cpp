/*
 * Runs the result queries of the bets feature against a fixture database filled with a few
 * hand-made rows. The constructor inserts the rows, the data source reads them through the
 * fixture's manager, and each test compares the whole returned map, so extra or missing entries
 * fail too. The merging of several rows for one boosted-odds id is also tested directly, without a
 * database. The last test covers the errors for missing tables and a missing container.
 */
#include "app/Feature/Deruv/MyBetsFeature/Data/Sqlite/MyBetsResultSqliteDataSource.h"

#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::OfferFixture;
using Result = OutcomeResult;

class MyBetsResultQueriesTest : public ::testing::Test {
protected:
    // Outcome rows hold id, event, market, label, position and status. The last one belongs to
    // market 99, which none of the tests ask for. The repeated bonus ids are deliberate: they give
    // the merge something to combine.
    MyBetsResultQueriesTest() : m_source(m_fixture.manager()) {
        // Event 90 has a score, 91 none; market 12's third outcome has no result yet (NULL) and
        // its fourth an unknown value.
        m_fixture.execResults(R"sql(
INSERT INTO res_offer_1n2 VALUES (90, '2-1'), (91, NULL);
INSERT INTO res_outcome VALUES (1, 90, 12, '1', 1, 1), (2, 90, 12, NULL, 2, 0), (3, 90, 12, '2', 3, NULL),
  (4, 90, 12, 'X', 4, 5), (5, 90, 13, 'Oui', 1, 2), (6, 91, 15, '1', 1, 0), (7, 92, 99, '1', 1, 1);
INSERT INTO res_offer_bonus VALUES (1, 1), (1, 1), (2, 1), (2, 0), (3, 0), (3, 4), (4, NULL), (4, 1), (5, NULL);
)sql");
    }

    // Must stay declared before m_source: members are constructed in declaration order, and the
    // data source is built from this fixture's manager.
    OfferFixture m_fixture;
    MyBetsResultSqliteDataSource m_source;
};

TEST_F(MyBetsResultQueriesTest, GetOutcomeResults_ByEventThenMarket_SkipsRowsWithoutResult) {
    const auto result = m_source.getOutcomeResults({12, 13, 15});
    ASSERT_TRUE(result.isSuccess());
    std::map<std::int64_t, EventResultDataModel> expected;
    // Statuses 0, 1 and 2 read as lost, won and canceled. Outcome 2 has a NULL label and is still
    // returned, with an empty one; only outcomes 3 and 4 drop out, for want of a usable status.
    expected[90] = {90, "2-1", {{12, {{1, 12, "1", 1, Result::won}, {2, 12, "", 2, Result::lost}}},
                                {13, {{5, 13, "Oui", 1, Result::canceled}}}}};
    // A NULL score does not hide the event: its outcomes are returned with an absent score.
    expected[91] = {91, std::nullopt, {{15, {{6, 15, "1", 1, Result::lost}}}}};
    EXPECT_EQ(result.value(), expected);
    // An empty list of markets is a success with an empty map, not an error.
    EXPECT_TRUE(m_source.getOutcomeResults({}).value().empty());
}

TEST_F(MyBetsResultQueriesTest, GetBoostedOddsResults_MergedPerId) {
    // Id 1 has two won rows and stays won, id 2 mixes won and lost and becomes lost, and id 3
    // pairs status 0 with status 4 and becomes canceled. Id 6 has no row at all, so it gets no
    // entry.
    const auto result = m_source.getBoostedOddsResults({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(result.isSuccess());
    // A NULL status is no result: 4 keeps its one won row, 5 has none.
    EXPECT_EQ(result.value(), (std::map<std::int64_t, BoostedOddsResultDataModel>{{1, {1, Result::won}},
                                                                                  {2, {2, Result::lost}},
                                                                                  {3, {3, Result::canceled}},
                                                                                  {4, {4, Result::won}}}));
}

// Canceled outranks lost, and lost outranks won, whatever the order of the rows: won, lost, won
// gives lost.
TEST(MyBetsResultMerge, MergeBoostedOddsResults_CombinesRowsOfOneIdOnly) {
    struct Case {
        const char* name;
        std::vector<Result> rows;
        std::optional<Result> expected;
    };
    const std::vector<Case> cases{
        {"Empty", {}, std::nullopt},
        {"One", {Result::lost}, Result::lost},
        {"WonWon", {Result::won, Result::won}, Result::won},
        {"WonLost", {Result::won, Result::lost}, Result::lost},
        {"LostCanceled", {Result::lost, Result::canceled}, Result::canceled},
        {"CanceledWon", {Result::canceled, Result::won}, Result::canceled},
        {"WonLostWon", {Result::won, Result::lost, Result::won}, Result::lost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BoostedOddsResultDataModel> rows;
        for (const auto row : c.rows) rows.push_back({7, row});
        // Rows of another id never combine with these.
        rows.push_back({8, Result::canceled});
        const auto merged = MyBetsResultSqliteDataSource::mergeBoostedOddsResults(rows);
        EXPECT_EQ(merged.at(8).result, Result::canceled);
        if (c.expected) {
            EXPECT_EQ(merged.at(7), (BoostedOddsResultDataModel{7, *c.expected}));
        } else {
            // An id without rows must be missing from the map rather than present with some
            // default result.
            EXPECT_EQ(merged.count(7), 0u);
        }
    }
}

TEST_F(MyBetsResultQueriesTest, Failures_AreErrors) {
    // With the tables gone the queries themselves fail, and the database's message must reach the
    // caller unchanged.
    m_fixture.execResults("DROP TABLE res_outcome; DROP TABLE res_offer_bonus;");
    EXPECT_EQ(m_source.getOutcomeResults({12}).error(), DBError::query("no such table: res_outcome"));
    EXPECT_EQ(m_source.getBoostedOddsResults({1}).error(), DBError::query("no such table: res_offer_bonus"));
    SqliteDbManager noContainer([] { return std::optional<std::string>(); });
    // The missing container is reported even for an empty list of markets, which gives an empty
    // map when the database is there.
    EXPECT_EQ(MyBetsResultSqliteDataSource(noContainer).getOutcomeResults({}).error(), DBError::access());
}

}  // namespace
}  // namespace quorva
