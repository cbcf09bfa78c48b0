// The market groups of an event, read from an offer database.
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingDataSource.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Data/MarketGroupingRepository.h"
#include "app/Feature/Match/OfferFeature/MarketGroupingFeature/Domain/MarketGroupingUseCase.h"

#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Groups = std::vector<MarketGroupDomainModel>;

// Event 100 (football) has markets of types 1 and 2; 101 (tennis) of type 1, and tennis has no
// group. Football's groups: "Buteurs" holds no type of event 100; two groups share a label.
constexpr const char* kRows = R"sql(
INSERT INTO sports VALUES (1, 'Football', 'FOOT', 1), (2, 'Tennis', 'TEN', 2);
INSERT INTO comp VALUES (10, 'Ligue', 1, 1, 'fr'), (20, 'Open', 2, 1, NULL);
INSERT INTO offer_1n2 VALUES
  (100, 10, NULL, 1800000200, 1, 'A - B', 2, 7, 1, NULL),
  (101, 20, NULL, 1800000100, 1, 'C - D', 1, 8, 0, NULL);
INSERT INTO market (market_id, event_id, lib, handicap, template_id, index_list, pari_type_ref, boost_enabled, pos,
  sort_order) VALUES
  (1000, 100, 'Résultat', NULL, 1, 5, 1, 0, 0, 2), (1001, 100, 'Double', NULL, 2, 6, 2, 1, 1, 1),
  (1010, 101, 'Vainqueur', NULL, 2, 3, 1, 0, 0, 0);
INSERT INTO pari_type VALUES (1, '1N2', NULL, 0), (2, 'Double', NULL, 0), (3, 'Buteur', NULL, 0);
INSERT INTO market_groups VALUES ('g1', 'Principaux'), ('g2', 'Principaux'), ('g3', 'Buteurs'), ('g4', NULL);
INSERT INTO sport_market_groups VALUES ('g1', 1, 3), ('g2', 1, 1), ('g3', 1, 2), ('g4', 1, 4);
INSERT INTO market_group_pari_types VALUES ('g1', 1), ('g2', 2), ('g3', 3), ('g4', 1);
)sql";

// The database belongs to the fixture object, which gtest builds anew for each test, so the table
// dropped in the last test is gone for that test alone.
class MarketGroupingUseCaseTest : public ::testing::Test {
protected:
    MarketGroupingUseCaseTest() { m_fixture.exec(kRows); }

    // Stacks the real data source, repository and use case on the given manager, so an expectation
    // covers the database read as well as the mapping. The manager is a parameter because one test
    // passes its own instead of the fixture's.
    static MarketGroupingUseCase useCase(SqliteDbManager& manager) {
        return MarketGroupingUseCase(
            std::make_shared<MarketGroupingRepository>(std::make_shared<MarketGroupingDataSource>(manager)));
    }

    OfferFixture m_fixture;
};

// The last column of sport_market_groups gives the order: g2 has 1, g1 has 3 and g4 has 4, hence
// g2, g1, g4. The g3 row, at 2, would come between them if event 100 had a market of type 3.
TEST_F(MarketGroupingUseCaseTest, GroupsOfTheEventInTheSportsOrder) {
    struct Case {
        const char* name;
        std::int64_t eventId;
        Groups expected;
    };
    const std::vector<Case> cases{
        // Same label, different uuids: two entries; a NULL label reads as "".
        {"TwoGroupsOneLabel", 100, {{"Principaux", "g2"}, {"Principaux", "g1"}, {"", "g4"}}},
        {"SportWithoutGroups", 101, {}},
        {"UnknownEvent", 999, {}},
    };
    // One use case answers all the cases, so the two empty results also show that nothing of event
    // 100's groups is carried over to the next event.
    auto groups = useCase(m_fixture.manager());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(groups.getMarketGroups(c.eventId), c.expected);
    }
}

TEST_F(MarketGroupingUseCaseTest, FailedReadsGiveNoGroups) {
    // This manager's callback gives no string, and the read must end in an empty list.
    SqliteDbManager noContainer([] { return std::optional<std::string>(); });
    EXPECT_EQ(useCase(noContainer).getMarketGroups(100), Groups{});
    // The rows of event 100 are still there and would give three groups, so the empty list comes
    // from the failed query. A caller cannot tell it from a sport without groups.
    m_fixture.exec("DROP TABLE market_group_pari_types");
    EXPECT_EQ(useCase(m_fixture.manager()).getMarketGroups(100), Groups{});
}

}  // namespace
}  // namespace quorva::test
