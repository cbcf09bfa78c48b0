/*
 * Runs the SQL of three data sources against one small offer database and compares whole result
 * models. The fixture fills the tables with rows chosen for their edges: equal end times,
 * interleaved lines, NULL texts and references without a row. The boosted odds source filters by
 * an injected clock, while the cart source looks rows up by identifier and the grid source reads
 * the boost levels. The last test drops the tables, then takes the database path away, to show
 * that a failed read comes back as an error.
 */
#include "app/Feature/BoostedOdds/Data/BoostedOddsDataSource.h"
#include "app/Feature/CombiBoost/Data/CombiBoostDataSource.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSource.h"

#include "platform/sdk/CrashReporter.h"
#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorva {
namespace {

using test::OfferFixture;
using Ids = std::vector<std::int64_t>;

// The rows below spell this number out as 1800000000, so the two must change together.
constexpr std::int64_t kNow = 1'800'000'000;

// Counts seconds from the default Date, the same base the stored end times are compared on.
platform::Date at(std::int64_t seconds) { return platform::Date{} + std::chrono::seconds(seconds); }

// 1 ends exactly at now (listed for its sport only); 2 and 3 share end and index and interleave
// their lines; 4 has no line; 5 ends later with NULL texts and no comp/sport rows; 6 is past.
constexpr const char* kRows = R"sql(
INSERT INTO sports VALUES (1, 'Football', 'FOOT', 2), (2, 'Tennis', NULL, 1), (3, 'Basket', 'BASK', 3),
  (4, 'Rugby', 'RUG', 4);
INSERT INTO comp VALUES (10, 'Ligue', 1, 5, 'fr'), (20, 'Open', 2, 1, NULL);
INSERT INTO combi_bonus VALUES
  (1, 1800000000, 10, 2.0, 2.2, 1, 10, 1, 1, 7, 'Combiné'),
  (2, 1800000100, 20, 3.0, 3.6, 0, 10, 1, 2, 7, 'Combiné'),
  (3, 1800000100, 15, 4.0, 4.6, 2, 20, 2, 2, 8, 'Duo'),
  (4, 1800000050, 5, 1.5, 1.6, 0, 10, 1, 0, 7, 'Combiné'),
  (5, 1800000200, 30, 5.0, 6.5, 0, 99, 9, 3, 9, NULL),
  (6, 1799999999, 30, 5.0, 6.5, 0, 10, 4, 3, 9, 'Old');
INSERT INTO offer_bonus VALUES
  (1, 500, 50, 1, 1.4, 'A - B', '1', 1, 11),
  (2, 501, 51, 2, 1.7, 'C - D', 'N', 1, 21), (3, 502, 52, 1, 2.0, 'E - F', '2', 2, 31),
  (2, 503, 53, 1, 1.8, 'G - H', '1', 3, 22), (3, 504, 54, 3, 2.3, 'I - J', '1', 4, 32),
  (5, 505, 55, 1, 2.5, NULL, NULL, 1, 51), (6, 506, 56, 1, 1.1, 'Old', '1', 1, 61);
INSERT INTO boost_grid VALUES (5, 2000, 'G1'), (2, 500, 'G1'), (3, 1250, NULL);
)sql";

class BoostedOddsQueriesTest : public ::testing::Test {
protected:
    // The fixture member is declared first because the three sources are built from its manager.
    // The rows go in after the sources exist, which works because the sources query when they are
    // called. The lambda pins the clock to kNow.
    BoostedOddsQueriesTest()
        : m_boostedOdds(m_fixture.manager(), [] { return at(kNow); }),
          m_cart(m_fixture.manager()),
          m_grid(m_fixture.manager()) {
        m_fixture.exec(kRows);
    }

    OfferFixture m_fixture;
    BoostedOddsDataSource m_boostedOdds;
    BoostedOddsCartDbDataSource m_cart;
    CombiBoostDataSource m_grid;
};

TEST_F(BoostedOddsQueriesTest, GetBoostedOddsSports_AtOrAfterNow_BySortOrder) {
    // Combinations 1, 2 and 4 all belong to Football, which still has to come out once. Tennis
    // leads because its sort value is 1 against Football's 2, and its NULL text reads as empty.
    // Basket has no combination at all.
    const auto result = m_boostedOdds.getBoostedOddsSports();
    ASSERT_TRUE(result.isSuccess());
    // Sport 9 has no row; sport 4 only has a past combination.
    EXPECT_EQ(result.value(), (std::vector<EventSportDataModel>{
                                  {2, "Tennis", ""}, {1, "Football", "FOOT"}}));
}

TEST_F(BoostedOddsQueriesTest, GetBoostedOdds_OneModelPerIdWithItsLines_NoPhantoms) {
    // Ordered by position, the lines of 2 and 3 alternate: 2, 3, 2, 3. Starting a new model
    // whenever the identifier changes would give four models, so lines have to be gathered by
    // identifier.
    const auto result = m_boostedOdds.getBoostedOdds();
    ASSERT_TRUE(result.isSuccess());
    const auto& list = result.value();
    Ids ids;
    for (const auto& model : list) ids.push_back(model.marketBonusId);
    // 1 ends at now (strictly after is required), 4 has no line, 6 is past; 2 and 3 interleave
    // but each stays one model.
    EXPECT_EQ(ids, (Ids{2, 3, 5}));
    ASSERT_EQ(list.size(), 3u);

    BoostedOddsOfferDataModel two;
    two.marketBonusId = 2;
    two.finTs = at(1800000100);
    two.bonusPer = 20;
    two.coteBefore = 3.0;
    two.coteAfter = 3.6;
    two.compRef = 10;
    two.sportRef = 1;
    two.indexList = 2;
    two.boostedOddsMarketTypeId = 7;
    two.boostedOddsMarketTypeLabel = "Combiné";
    two.comp = "Ligue";
    two.compFlag = "fr";
    two.sport = "Football";
    // The last number is the sport of the combination, not that of the line: "C - D" is stored
    // with sport 2 but reads 1 here, as combination 2 belongs to sport 1. The number before it is
    // the line's position.
    two.offers = {{1.7, "C - D", "N", 1, 1}, {1.8, "G - H", "1", 3, 1}};
    EXPECT_EQ(list[0], two);
    EXPECT_EQ(list[1].offers, (std::vector<OfferBonusOfferDataModel>{{2.0, "E - F", "2", 2, 2},
                                                                     {2.3, "I - J", "1", 4, 2}}));
    // NULL texts and missing competition and sport rows read as empty texts.
    EXPECT_EQ(list[2].boostedOddsMarketTypeLabel, "");
    EXPECT_EQ(list[2].comp, "");
    EXPECT_EQ(list[2].sport, "");
    EXPECT_EQ(list[2].offers, (std::vector<OfferBonusOfferDataModel>{{2.5, "", "", 1, 9}}));
}

TEST_F(BoostedOddsQueriesTest, CartIdentifierReads_MapRowsOfTheGivenIds) {
    // Identifier 77 has no row and is simply left out of the result, not reported as an error.
    const auto boosted = m_cart.boostedOdds({5, 2, 77});
    ASSERT_TRUE(boosted.isSuccess());
    auto rows = boosted.value();
    // Sorted here so that the test does not depend on the order in which this read returns its
    // rows.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.marketBonusId < b.marketBonusId; });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (BoostedOddsDataModel{2, at(1800000100), 20, 3.0, 3.6, 0, 10, 1, 2, 7, "Combiné"}));
    EXPECT_EQ(rows[1].marketTypeLabel, "");

    const auto lines = m_cart.listOfferBonus({3, 2});
    ASSERT_TRUE(lines.isSuccess());
    // The lines come back by position, 1 to 4, across both combinations and not grouped in the
    // order the identifiers were given. The second field keeps the combination's identifier, so a
    // caller can regroup them. Here the sport is the line's own: 2 for "C - D".
    EXPECT_EQ(lines.value(), (std::vector<OfferBonusDataModel>{{501, 2, 1.7, "C - D", "N", 1, 21, 2, 51},
                                                               {502, 3, 2.0, "E - F", "2", 2, 31, 1, 52},
                                                               {503, 2, 1.8, "G - H", "1", 3, 22, 1, 53},
                                                               {504, 3, 2.3, "I - J", "1", 4, 32, 3, 54}}));

    const auto comps = m_cart.comps({20});
    ASSERT_TRUE(comps.isSuccess());
    // The model takes the two numbers in the opposite order to the table: the row holds 2 then 1,
    // the model 1 then 2. The NULL flag reads as empty.
    EXPECT_EQ(comps.value(), (std::vector<CompDataModel>{{20, "Open", 1, 2, ""}}));
    const auto sports = m_cart.sports({2});
    ASSERT_TRUE(sports.isSuccess());
    EXPECT_EQ(sports.value(), (std::vector<SportsDataModel>{{2, "Tennis", 1}}));

    // An empty list of identifiers is a successful read with no rows, not a failure.
    EXPECT_TRUE(m_cart.boostedOdds({}).value().empty());
    EXPECT_TRUE(m_cart.listOfferBonus({}).value().empty());
    EXPECT_TRUE(m_cart.comps({}).value().empty());
    EXPECT_TRUE(m_cart.sports({}).value().empty());
}

TEST_F(BoostedOddsQueriesTest, GetCombiBoostGrid_ByLevel_PercentFromCents) {
    const auto result = m_grid.getCombiBoostGrid();
    ASSERT_TRUE(result.isSuccess());
    // Stored hundredths become percent: 500 gives 5.0, 1250 gives 12.5 and 2000 gives 20.0. The
    // rows were inserted as 5, 2, 3 and come back by level. The NULL text stays nullopt here,
    // whereas the other reads turn it into an empty string.
    EXPECT_EQ(result.value(), (std::vector<CombiBoostGridLevelDataModel>{
                                  {2, 5.0, "G1"}, {3, 12.5, std::nullopt}, {5, 20.0, "G1"}}));
}

TEST_F(BoostedOddsQueriesTest, Failures_AreErrorsNotEmptyLists) {
    // With the tables gone SQLite cannot prepare the statements. The message names the table it
    // failed to find, so the expected texts for joined queries also depend on which table is
    // looked up first.
    m_fixture.exec("DROP TABLE combi_bonus; DROP TABLE offer_bonus; DROP TABLE comp; DROP TABLE sports; "
                   "DROP TABLE boost_grid;");
    EXPECT_EQ(m_boostedOdds.getBoostedOddsSports().error(), DBError::query("no such table: sports"));
    EXPECT_EQ(m_boostedOdds.getBoostedOdds().error(), DBError::query("no such table: combi_bonus"));
    EXPECT_EQ(m_cart.boostedOdds({1}).error(), DBError::query("no such table: combi_bonus"));
    EXPECT_EQ(m_cart.listOfferBonus({1}).error(), DBError::query("no such table: offer_bonus"));
    EXPECT_EQ(m_cart.comps({1}).error(), DBError::query("no such table: comp"));
    EXPECT_EQ(m_cart.sports({1}).error(), DBError::query("no such table: sports"));
    // The reporter is shared by the whole process, so it is emptied here to make the count below
    // cover this one call.
    platform::CrashReporter::shared().reset();
    EXPECT_EQ(m_grid.getCombiBoostGrid().error(), DBError::query("no such table: boost_grid"));
    // The warning names the grid's query operation, not the shared statement runner.
    const auto crumbs = platform::CrashReporter::shared().breadcrumbs();
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_NE(crumbs[0].find(":getCombiBoostGrid():"), std::string::npos) << crumbs[0];
    EXPECT_NE(crumbs[0].find("] Unable to execute query, code: 1, message: no such table: boost_grid"), std::string::npos)
        << crumbs[0];

    // The path provider returns nothing, so there is no database to open and the reads must report
    // an access error instead of a query error.
    SqliteDbManager noContainer([] { return std::optional<std::string>(); });
    EXPECT_EQ(BoostedOddsDataSource(noContainer, [] { return at(kNow); }).getBoostedOdds().error(), DBError::access());
    // The list is empty, yet the result is an error, while the same call on a working database
    // succeeded with no rows. Access to the database is therefore checked even when there is
    // nothing to look up.
    EXPECT_EQ(BoostedOddsCartDbDataSource(noContainer).sports({}).error(), DBError::access());
    EXPECT_EQ(CombiBoostDataSource(noContainer).getCombiBoostGrid().error(), DBError::access());
}

}  // namespace
}  // namespace quorva
