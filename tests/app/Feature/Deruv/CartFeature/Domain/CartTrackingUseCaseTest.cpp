/*
 * Checks which analytics hits and push events come out of the cart's user actions. Calls enter
 * through the tracking use case, pass through a real tracking repository and end in recording data
 * sources, whose lists the tests compare whole, so that an extra hit fails as well as a missing
 * one. Removing a bet takes another path, to the offer's own tracking. The last test calls the
 * repository directly.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartTrackingUseCase.h"

#include "app/Feature/Deruv/CartFeature/Data/CartTrackingRepository.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferTrackingUseCase.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/Fakes/RecordingBatchTrackingDataSource.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class CartTrackingUseCaseTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingAnalyticsDataSource> m_analytics = std::make_shared<RecordingAnalyticsDataSource>();
    std::shared_ptr<RecordingBatchTrackingDataSource> m_batch = std::make_shared<RecordingBatchTrackingDataSource>();
    // Knows event 42 and no other, which gives the removal test one event in the offer and one
    // outside it.
    std::shared_ptr<FakeOddsBettingOfferTrackingUseCase> m_events = [] {
        auto events = std::make_shared<FakeOddsBettingOfferTrackingUseCase>();
        events->addEvent(42);
        return events;
    }();
    // Built from the three members above, so it has to stay declared after them.
    CartTrackingUseCase m_useCase{std::make_shared<CartTrackingRepository>(m_analytics, m_batch), m_events};
};

TEST_F(CartTrackingUseCaseTest, Page_IsOneScreenHitEachTime) {
    m_useCase.trackPage();
    m_useCase.trackPage();
    const AnalyticsScreenDataModel page(2, {"bulletins", "mon_panier"}, "mon_panier");
    // Two calls give two equal hits: repeated visits are not merged.
    EXPECT_EQ(m_analytics->screens, (std::vector{page, page}));
    EXPECT_FALSE(m_analytics->screens[0].pageType);
    EXPECT_TRUE(m_analytics->screens[0].appCustomVars.empty());
}

TEST_F(CartTrackingUseCaseTest, CartError_CarriesItsMessage) {
    m_useCase.trackCartError("Cotes hors limites");
    ASSERT_EQ(m_analytics->screens.size(), 1u);
    const auto& hit = m_analytics->screens[0];
    // An error is a screen hit with another level 2 than the page (5, not 2) and no chapters. The
    // name is fixed, and the message travels as the only screen variable.
    EXPECT_EQ(hit.level2, 5);
    EXPECT_TRUE(hit.chapters.empty());
    EXPECT_EQ(hit.name, "erreur_panier");
    EXPECT_EQ(hit.screenCustomVars, (std::vector<AnalyticsCustomValue>{std::string("Cotes hors limites")}));
    EXPECT_FALSE(hit.pageType);
}

TEST_F(CartTrackingUseCaseTest, StakeKey_OneClickPerKeyAndNoneWithoutKey) {
    // The key type other still sends a click, named "validation"; only the absence of a key,
    // tested after the loop, sends none.
    const std::pair<BetInputKeyType, const char*> keys[] = {{BetInputKeyType::topStake, "mise_du_haut"},
                                                            {BetInputKeyType::middleStake, "mise_du_millieu"},
                                                            {BetInputKeyType::bottomStake, "mise_du_bas"},
                                                            {BetInputKeyType::other, "validation"}};
    for (const auto& [key, name] : keys) {
        SCOPED_TRACE(name);
        // Cleared at each turn, so that comparing the whole list proves one click per key and not
        // a running total.
        m_analytics->clicks.clear();
        m_useCase.trackStakeKey(key);
        EXPECT_EQ(m_analytics->clicks, (std::vector<RecordingAnalyticsDataSource::Click>{
                                           {{"clavier_mise", "mises_preferentielles"}, 7, name}}));
    }
    m_analytics->clicks.clear();
    m_useCase.trackStakeKey(std::nullopt);
    EXPECT_TRUE(m_analytics->clicks.empty()) << "an entry ended by a tap elsewhere";
    // Covers the loop too: the screens are never cleared, so no key may have sent a screen hit.
    EXPECT_TRUE(m_analytics->screens.empty());
}

TEST_F(CartTrackingUseCaseTest, RemoveFromCart_OnlyForAnEventStillInTheOffer) {
    // Event 42 is known to the fake and gives the one recorded hit; event 7 is not, and must pass
    // without a hit or a failure.
    m_useCase.trackRemoveFromCart(42);
    m_useCase.trackRemoveFromCart(7);
    EXPECT_EQ(m_events->hits, std::vector<std::string>{"remove 42 cart_trash_panier []"});
    EXPECT_TRUE(m_analytics->screens.empty()) << "the offer's tracking sends the hit, not the cart's";
}

TEST(CartTrackingRepository, GeneratedQRCode_ValiderScreenWithTheSlipsValuesThenThePushEvent) {
    auto analytics = std::make_shared<RecordingAnalyticsDataSource>();
    auto batch = std::make_shared<RecordingBatchTrackingDataSource>();
    CartTrackingRepository repository(analytics, batch);
    // A fixed moment, 20000 days after the clock's epoch, so the expected value does not depend on
    // when the test runs.
    const platform::Date validity = platform::Date{} + std::chrono::hours(24 * 20000);
    // The values are split between two outputs: type, number of bets and validity go to the screen
    // hit in that order, while the 10 goes only to the push event, as "montant".
    repository.trackGeneratedQRCode({"combine", 3, validity, 10});
    ASSERT_EQ(analytics->screens.size(), 1u);
    const auto& hit = analytics->screens[0];
    // The variables are typed: the count must arrive as a 64-bit integer and the validity as a
    // date, not as text.
    EXPECT_EQ(hit, AnalyticsScreenDataModel(3, {"bulletins", "mon_panier"}, "valider",
                                            std::vector<AnalyticsCustomValue>{std::string("combine"),
                                                                              std::int64_t{3}, validity}));
    EXPECT_EQ(batch->events, (std::vector<RecordingBatchTrackingDataSource::Event>{
                                 {"generated_flashcode", "combine", {{"montant", platform::PushValue(std::int64_t{10})}}}}));
}

}  // namespace
}  // namespace quorva::test
