#include "app/Data/Source/Sqlite/OfferEventListMapper.h"

#include "tests/Support/OfferFixture.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

// The read of many markets at once gives each market exactly what its own read gives, across
// chunk boundaries, with ties of sort order and with markets that have no outcome.
TEST(OfferEventListMapper, OutcomesByMarket_SameAsOneReadPerMarket) {
    test::OfferFixture fixture;
    fixture.exec(R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1300)
INSERT INTO buttons (market_id, pos, lib, cote, status, winner, sort_order, button_percentage)
  SELECT 10000 + (i % 1200), i % 7, 'o' || i, i / 10.0, 2, i % 3, i % 2, CASE WHEN i % 5 = 0 THEN NULL ELSE i END
  FROM n WHERE i % 1200 <> 17;
)sql");
    std::vector<std::int64_t> ids;
    for (std::int64_t id = 10000; id < 11200; ++id) ids.push_back(id);
    ids.push_back(10005);  // a repeated id is read once
    for (const bool share : {false, true}) {
        SCOPED_TRACE(share);
        const auto batched = OfferEventListMapper::outcomesByMarket(fixture.manager(), ids, share);
        for (const auto id : ids) {
            const auto single = OfferEventListMapper::outcomes(fixture.manager(), id, share);
            const auto found = batched.find(id);
            if (single.empty()) {
                EXPECT_TRUE(found == batched.end() || found->second.empty()) << id;
            } else {
                ASSERT_NE(found, batched.end()) << id;
                EXPECT_EQ(found->second, single) << id;
            }
        }
    }
    EXPECT_TRUE(OfferEventListMapper::outcomesByMarket(fixture.manager(), {}, false).empty());
}

}  // namespace
}  // namespace quorva
