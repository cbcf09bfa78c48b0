// An outcome tap's cart hits: the boost rule on the offer's limits, the eleven values of an
// addition with its favourite flags, the removal, and nothing for an event gone from the offer.
#include "app/Feature/FavoriteEvents/Domain/OddsBettingOfferTrackingUseCase.h"

#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRealmDataSource.h"
#include "app/Feature/FavoriteEvents/Data/FavoriteEventsRepository.h"
#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepository.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingRepository.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"
#include "tests/Support/Fakes/RecordingAnalyticsDataSource.h"
#include "tests/Support/InMemoryConfiguration.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Values = std::vector<AnalyticsCustomValue>;

// Answers from a set the tests fill directly, so a competition becomes a favourite without a
// store. Writes are ignored and the full list is empty; the tracking tests rely on
// isFavoriteCompetition alone.
struct FavoriteCompetitionIds final : FavoriteCompetitionsRealmDataSourceProtocol {
    std::vector<FavoriteCompetitionDataModel> getFavoriteCompetitions() override { return {}; }
    bool isFavoriteCompetition(std::int64_t compId) override { return ids.contains(compId); }
    void saveFavoriteCompetition(const FavoriteCompetitionRealmModel&, platform::WriteTransaction&) override {}
    void removeFavoriteCompetitions(FavoriteCompetitionType, std::optional<std::int64_t>, platform::WriteTransaction&) override {}
    std::set<std::int64_t> ids;
};

// An event whose odds sit around the 1.10 minimum used below: position 1 equals it, position 2 is
// one cent under and position 3 is well above.
EventDataModel lyonNice() {
    EventDataModel event;
    event.eventId = 7;
    event.match = "Lyon - Nice";
    event.competition = {4, "Ligue 1", "fr", {100, "Football", "Foot"}};
    MarketEventDataModel winner;
    winner.marketId = 70;
    winner.lib = "1N2";
    winner.isBoostEnabled = true;
    winner.outcomes = {{1.10, "1", 1, 2, 1, {}}, {1.09, "N", 2, 2, 0, {}}, {3.5, "2", 3, 2, 2, {}}};
    // Copied once the first market is complete, so both have the same outcomes and differ in id,
    // label and boost flag. A different boost result for the same position then comes from the
    // market.
    MarketEventDataModel goals = winner;
    goals.marketId = 71;
    goals.lib = "Buts";
    goals.isBoostEnabled = false;
    event.markets = {winner, goals};
    return event;
}

class OddsBettingOfferTrackingUseCaseTest : public ::testing::Test {
protected:
    // Event 7 is the one event on offer, which lets the last test use event 8 as one that is gone.
    OddsBettingOfferTrackingUseCaseTest() { m_offer->eventsById[7] = lyonNice(); }

    RealmTestEnvironment m_realm;
    InMemoryConfiguration m_configuration;
    std::shared_ptr<FakeOddsBettingOfferDataSource> m_offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    std::shared_ptr<FavoriteEventsRepository> m_favorites =
        std::make_shared<FavoriteEventsRepository>(std::make_shared<FavoriteEventsRealmDataSource>());
    std::shared_ptr<FavoriteCompetitionIds> m_competitions = std::make_shared<FavoriteCompetitionIds>();
    std::shared_ptr<RecordingAnalyticsDataSource> m_analytics = std::make_shared<RecordingAnalyticsDataSource>();
    // Declared last because it is built from the members above. The test keeps its own handles on
    // them, so it can change favourites, limits and offer after construction.
    OddsBettingOfferTrackingUseCase m_useCase{
        std::make_shared<OddsBettingOfferTrackingRepository>(m_analytics, m_competitions, nullptr),
        std::make_shared<OddsBettingOfferRepository>(m_offer), m_configuration.configuration, m_favorites};
};

TEST_F(OddsBettingOfferTrackingUseCaseTest, Boost_OddsAtTheMinimumOnABoostableMarket) {
    // The market is named by its id and the outcome by its position, so a row can also ask for one
    // the event lacks; those must answer false instead of failing.
    struct Row {
        const char* name;
        bool boostsOn;
        std::int64_t marketId;
        std::int64_t pos;
        bool boosted;
    };
    const std::vector<Row> rows{
        {"odds equal to the minimum", true, 70, 1, true},
        {"one cent below", true, 70, 2, false},
        {"well above", true, 70, 3, true},
        {"boosts off in the offer", false, 70, 3, false},
        {"market not boostable", true, 71, 3, false},
        {"market the event lacks", true, 99, 1, false},
        {"position the market lacks", true, 70, 9, false},
    };
    // The event is read through the use case, as the boost rule receives it, and the sizes are
    // checked first because the rows rely on its markets and outcomes.
    const auto event = m_useCase.getInfosForEvent(7);
    ASSERT_TRUE(event);
    ASSERT_EQ(event->markets.size(), 2u);
    ASSERT_EQ(event->markets[0].outcomes.size(), 3u) << "the buttons are read back with the markets";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The limits are set after the use case is built and again for each row: the rule must
        // read them at the time of the call. Market 70 at position 3 is boosted or not by that
        // switch alone.
        m_configuration.offerLimits().betcomponentMinGlobalPrice = 1.10;
        m_configuration.offerLimits().isBoostEnabled = row.boostsOn;
        EXPECT_EQ(m_useCase.isBoostEnabled(*event, row.marketId, row.pos), row.boosted);
    }
}

TEST_F(OddsBettingOfferTrackingUseCaseTest, OutcomeTap_AdditionRemovalAndEventGone) {
    m_configuration.offerLimits().betcomponentMinGlobalPrice = 1.10;
    m_configuration.offerLimits().isBoostEnabled = true;
    // Both the event and its competition 4 are made favourites, so that with a boosted outcome the
    // three flags of the hit are set at once.
    m_favorites->addFavoriteEvent({7, 100, std::nullopt});
    m_competitions->ids = {4};

    // Position 3 of market 70 has odds of 3.5 on a boostable market, well over the minimum, so the
    // tap counts as boosted.
    m_useCase.trackOutcomeTap(7, 70, 3, true, OddsBettingTrackingPage::pageSport);
    ASSERT_EQ(m_analytics->screens.size(), 1u);
    const auto& added = m_analytics->screens[0];
    EXPECT_EQ(added.name, "ajout_panier");
    EXPECT_EQ(added.level2, 8);
    EXPECT_FALSE(added.pageType);
    // The order of the values is part of the hit, so the list is compared whole. Values without
    // content are sent as empty strings to hold their places; the flags are at indexes 7, 8 and
    // 10.
    EXPECT_EQ(added.screenCustomVars,
              (Values{std::string("page_sport"), std::string("Football"), std::string("Ligue 1"), std::string("Lyon - Nice"),
                      std::string("1N2"), std::string(), std::string(), std::string("true"), std::string("true"),
                      std::string(), std::string("true")}));
    EXPECT_EQ(added.appCustomVars.at(AnalyticsAppCustomVar::event), "Lyon - Nice");

    // Not boosted, not a favourite: the flags are left out.
    m_favorites->removeFavoriteEvent(7);
    // With the competition forgotten too and market 71 not boostable, none of the three flags
    // applies, although the odds are still 3.5.
    m_competitions->ids.clear();
    m_useCase.trackOutcomeTap(7, 71, 3, true, OddsBettingTrackingPage::mesFavoris, OddsBettingTrackingChapter::marketFavoris);
    // Refers into the recorder's list, so it is read before the next tap adds a screen.
    const auto& plain = m_analytics->screens.at(1).screenCustomVars.value();
    EXPECT_EQ(plain.at(0), AnalyticsCustomValue(std::string("mes_favoris")));
    EXPECT_EQ(plain.at(6), AnalyticsCustomValue(std::string("market_favoris")));
    // An unset flag is a monostate, which is neither an empty string nor "false"; the comparison
    // tells these apart.
    for (const std::size_t flag : {7u, 8u, 10u}) EXPECT_EQ(plain.at(flag), AnalyticsCustomValue(std::monostate{})) << flag;

    // A removal sends two values, the page and an empty one, and none of the event's details.
    m_useCase.trackOutcomeTap(7, 70, 1, false, OddsBettingTrackingPage::pageSport);
    EXPECT_EQ(m_analytics->screens.at(2).name, "retrait_panier");
    EXPECT_EQ(m_analytics->screens.at(2).screenCustomVars, (Values{std::string("page_sport"), std::string()}));

    // Event 8 is unknown to the offer, while event 7 is known but its read fails. Both taps must
    // leave the three screens already recorded as they are.
    m_useCase.trackOutcomeTap(8, 80, 1, true, OddsBettingTrackingPage::pageSport);
    m_offer->eventFailure = DBError::access();
    m_useCase.trackOutcomeTap(7, 70, 1, true, OddsBettingTrackingPage::pageSport);
    EXPECT_EQ(m_analytics->screens.size(), 3u) << "an event gone from the offer, or an unreadable offer, sends nothing";
}

}  // namespace
}  // namespace quorva::test
