/*
 * Checks how the match use case turns stored events into the models the match screen shows. A
 * fixture keeps event 42 in a fake offer, and each test adds markets to it before asking the use
 * case for the event. The market builder spreads status and winner values over the outcomes by
 * position, so the expected tables depend on its formulas. The favourites and the failure are also
 * changed through the shared fakes, between calls to the same use case.
 */
#include "app/Feature/Match/OfferFeature/Domain/MatchUseCase.h"

#include "tests/Support/Fakes/FakeFavoriteEventsUseCase.h"
#include "tests/Support/Fakes/FakeOddsBettingOfferDataSource.h"

#include <gtest/gtest.h>

namespace quorva {
namespace {

using test::FakeFavoriteEventsUseCase;
using test::FakeOddsBettingOfferDataSource;

// Builds a market whose outcomes differ only by position. The id also serves as the type id and in
// the type's label.
MarketEventDataModel market(std::int64_t id, std::int64_t templateId, std::size_t outcomeCount) {
    MarketEventDataModel m;
    m.marketId = id;
    m.templateId = templateId;
    m.pariType = "Type " + std::to_string(id);
    m.pariTypeId = id;
    m.pariTypeDescription = "<b>Explication</b>";
    for (std::size_t i = 0; i < outcomeCount; ++i) {
        OutComeDataModel outcome;
        outcome.pos = static_cast<std::int64_t>(i + 1);
        // The first outcome gets 2 and the others their index modulo 4, so nine outcomes carry 2,
        // 1, 2, 3, 0, 1, 2, 3, 0. The valid ones are then at indexes 0, 2 and 6.
        outcome.status = i == 0 ? 2 : static_cast<std::int64_t>(i % 4);
        // Starts one below zero, so nine outcomes run from -1 to 7 and cover both sides of the
        // known winners 0, 1 and 2.
        outcome.winner = static_cast<std::int64_t>(i) - 1;
        m.outcomes.push_back(outcome);
    }
    return m;
}

struct MatchUseCaseTest : ::testing::Test {
    MatchUseCaseTest() {
        offer->marketsCarryOutcomes = true;
        EventDataModel event;
        event.eventId = 42;
        event.match = "Lyon - Nantes";
        offer->eventsById[42] = event;
    }
    std::shared_ptr<FakeOddsBettingOfferDataSource> offer = std::make_shared<FakeOddsBettingOfferDataSource>();
    std::shared_ptr<FakeFavoriteEventsUseCase> favorites = std::make_shared<FakeFavoriteEventsUseCase>();
    // Declared after the two fakes because its initializer reads them, and members are initialised
    // in the order of their declaration.
    MatchUseCase useCase{offer, nullptr, favorites};
};

// Templates 2, 3 and 4 need exactly 2, 3 and 9 outcomes to get their own layout, and fall back to
// columnXLines otherwise. Template 5 is an exact score whatever the count, even with none. Unknown
// ids, -1 included, also fall back.
TEST_F(MatchUseCaseTest, Template_FollowsTheTemplateIdAndTheNumberOfOutcomes) {
    struct Row {
        std::int64_t templateId;
        std::size_t outcomes;
        EventTemplate expected;
    };
    const std::vector<Row> rows{
        {2, 2, EventTemplate::twoColumns1Line},        {2, 3, EventTemplate::columnXLines},
        {3, 3, EventTemplate::threeColumns1Line},      {3, 2, EventTemplate::columnXLines},
        {4, 9, EventTemplate::threeColumsThreeLines},  {4, 8, EventTemplate::columnXLines},
        {5, 0, EventTemplate::exactScore},             {5, 17, EventTemplate::exactScore},
        {1, 2, EventTemplate::columnXLines},           {9, 3, EventTemplate::columnXLines},
        {-1, 2, EventTemplate::columnXLines},
    };
    auto& stored = offer->eventsById[42];
    // All rows go into one event, so the index comparison below also relies on the markets keeping
    // their stored order.
    for (std::size_t i = 0; i < rows.size(); ++i) stored.markets.push_back(market(100 + i, rows[i].templateId, rows[i].outcomes));

    const auto event = useCase.getEventForMatch(42, std::nullopt);
    ASSERT_TRUE(event);
    ASSERT_EQ(event->markets.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("template " + std::to_string(rows[i].templateId) + ", " + std::to_string(rows[i].outcomes) + " outcomes");
        EXPECT_EQ(event->markets[i].eventTemplate, rows[i].expected);
        EXPECT_EQ(event->markets[i].pariTypeDescription, std::optional<std::string>("<b>Explication</b>"));
    }
}

TEST_F(MatchUseCaseTest, Outcomes_OnlyStatusTwoIsValidAndWinnersOutsideZeroToTwoAreOther) {
    offer->eventsById[42].markets.push_back(market(7, 4, 9));
    const auto event = useCase.getEventForMatch(42, std::nullopt);
    ASSERT_TRUE(event);
    const auto& outcomes = event->markets.at(0).outcomes;
    const std::vector<bool> valid{true, false, true, false, false, false, true, false, false};
    const std::vector<OutcomeWinner> winners{OutcomeWinner::other, OutcomeWinner::draw, OutcomeWinner::leftWinner,
                                             OutcomeWinner::rightWinner, OutcomeWinner::other, OutcomeWinner::other,
                                             OutcomeWinner::other, OutcomeWinner::other, OutcomeWinner::other};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcomes[i].isValid, valid[i]);
        EXPECT_EQ(outcomes[i].winner, winners[i]);
        EXPECT_FALSE(outcomes[i].isSelected);
    }
}

TEST_F(MatchUseCaseTest, Event_AbsentOrUnreadableGivesNoneAndTheFavouriteFlagIsReadAtEachCall) {
    EXPECT_EQ(useCase.getEventForMatch(7, std::nullopt), std::nullopt);
    EXPECT_EQ(useCase.getEventWithoutMarket(7), std::nullopt);

    offer->eventsById[42].markets.push_back(market(7, 2, 2));
    EXPECT_FALSE(useCase.getEventWithoutMarket(42)->isFavorite);
    // The favourite is added after a first read gave false. The same use case must then answer
    // true, which a flag remembered from the earlier call would not do.
    favorites->favorites.push_back({42, 100, std::nullopt});
    const auto header = useCase.getEventWithoutMarket(42);
    EXPECT_TRUE(header->isFavorite);
    EXPECT_TRUE(header->markets.empty());

    // Event 42 is still stored, so the nullopt comes from the read failure and not from a missing
    // event.
    offer->eventFailure = DBError::access();
    EXPECT_EQ(useCase.getEventForMatch(42, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace quorva
