// The promotion banner of competition and event pages.
#include "app/Feature/Tracking/DataSource/PromosPagesTrackingRepository.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

class PromosPagesTrackingRepositoryTest : public ::testing::Test {
protected:
    // An opted-out tracker records no hits, so consent is given before each test.
    void SetUp() override { tracker->setOptOut(false); }

    // Declared ahead of the repository, which receives this pointer when the members are
    // initialised in order.
    std::shared_ptr<platform::WebAnalyticsTracker> tracker = std::make_shared<platform::WebAnalyticsTracker>();
    PromosPagesTrackingRepository repository{tracker};
    PromoPageTrackingModel promo{"Super Cote Boostée", "Basket-ball", "NBA (USA)"};
};

// With no event name the ad id is 5. The format is folded and bracketed, while sport and
// competition are only cleaned, hence the double underscore in "nba__usa_".
TEST_F(PromosPagesTrackingRepositoryTest, CompetitionPage_SelfPromotion5WithCleanedProperties) {
    repository.trackImpression(promo, std::nullopt);
    const auto hits = tracker->sentHits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].parameter("action"), "view");
    EXPECT_EQ(hits[0].parameter("adId"), "5");
    EXPECT_EQ(hits[0].parameter("format"), "[super_cote_boostee]");
    EXPECT_EQ(hits[0].parameter("sport"), "basket-ball");
    EXPECT_EQ(hits[0].parameter("competition"), "nba__usa_");
    EXPECT_EQ(hits[0].parameter("evenement"), std::nullopt);
}

// An event name switches the ad id to 6. The second click has none, which shows that the event
// property set for the first hit does not stay on the tracker.
TEST_F(PromosPagesTrackingRepositoryTest, EventPage_SelfPromotion6AsTouchAndPropertiesLastOneHit) {
    repository.trackClick(promo, std::string("Lakers - Celtics"));
    repository.trackClick(promo, std::nullopt);
    const auto hits = tracker->sentHits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].parameter("action"), "touch");
    EXPECT_EQ(hits[0].parameter("adId"), "6");
    EXPECT_EQ(hits[0].parameter("evenement"), "lakers_-_celtics");
    EXPECT_EQ(hits[1].parameter("evenement"), std::nullopt);
}

}  // namespace
}  // namespace quorva
