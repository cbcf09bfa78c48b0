/*
 * Maps stored events, with their markets and outcomes, to the domain model and checks the
 * decisions made on the way. The layout depends on both the template code and the number of
 * outcomes, selection on the cart, and the favourite mark on a set of event ids. The helpers build
 * valid data by default, so each test changes just the values it is about. The last test covers
 * the raw code conversions, whose missing values the mapping replaces with fallbacks.
 */
#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainMapping.h"

#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// By default a valid outcome (status 2) with winner 0, a draw. The odds derive from the position,
// 2.5 for position 1, so outcomes of one market differ.
OutComeDataModel outcome(std::int64_t pos, std::int64_t status = 2, std::int64_t winner = 0) {
    return {1.5 + static_cast<double>(pos), "o" + std::to_string(pos), pos, status, winner, std::nullopt};
}

// Positions start at 1, as in the cart's bets, so the second outcome has position 2 but index 1.
MarketEventDataModel market(std::int64_t marketId, std::int64_t templateId, std::size_t outcomes) {
    MarketEventDataModel m;
    m.marketId = marketId;
    m.templateId = templateId;
    m.lib = "1N2";
    m.pariTypeDescription = "Explication du type de pari";
    m.isBoostEnabled = true;
    for (std::size_t i = 0; i < outcomes; ++i) m.outcomes.push_back(outcome(static_cast<std::int64_t>(i) + 1));
    return m;
}

// The id 42 is what the cart and favourites tests match against. marketCount is 7 whatever the
// size of markets, so a test can tell a copied count from a computed one.
EventDataModel event(std::vector<MarketEventDataModel> markets) {
    EventDataModel e;
    e.eventId = 42;
    e.match = "A - B";
    e.marketCount = 7;
    e.competition = {7, "Ligue 1", "fr", {1, "Football", "FOOT"}};
    e.markets = std::move(markets);
    return e;
}

TEST(OddsBettingOfferDomainMapping, Template_FollowsTheCodeOnlyWhenTheOutcomeCountFits) {
    struct Case {
        const char* name;
        std::int64_t templateId;
        std::size_t outcomes;
        EventTemplate expected;
    };
    // Codes 2, 3 and 4 need exactly two, three and nine outcomes; any other count falls back to
    // columnXLines, which takes any number. Code 5 keeps its layout even with no outcomes. Unknown
    // and negative codes take the same fallback.
    const Case cases[] = {
        {"two of two", 2, 2, EventTemplate::twoColumns1Line},
        {"two with three", 2, 3, EventTemplate::columnXLines},
        {"three of three", 3, 3, EventTemplate::threeColumns1Line},
        {"three with two", 3, 2, EventTemplate::columnXLines},
        {"grid of nine", 4, 9, EventTemplate::threeColumsThreeLines},
        {"grid with eight", 4, 8, EventTemplate::columnXLines},
        {"exact score, none", 5, 0, EventTemplate::exactScore},
        {"exact score, many", 5, 17, EventTemplate::exactScore},
        {"one per line", 1, 3, EventTemplate::columnXLines},
        {"unknown code", 9, 2, EventTemplate::columnXLines},
        {"negative code", -2, 2, EventTemplate::columnXLines},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mapped = OddsBettingOfferDomainMapping::map(event({market(1, c.templateId, c.outcomes)}), nullptr, {});
        EXPECT_EQ(mapped.markets.at(0).eventTemplate, c.expected);
        // The fallback changes the layout and drops no outcome.
        EXPECT_EQ(mapped.markets.at(0).outcomes.size(), c.outcomes);
    }
}

TEST(OddsBettingOfferDomainMapping, Outcomes_ValidOnlyWithStatusTwoAndUnknownWinnersAreOther) {
    auto m = market(1, 1, 0);
    // The arguments are position, status and winner. Statuses 1 and 3 make an outcome invalid
    // whatever its winner. Winner 3 is itself "other", while 7 and -1 match no case and are turned
    // into it.
    m.outcomes = {outcome(1, 1, 0), outcome(2, 2, 1), outcome(3, 3, 2), outcome(4, 2, 3), outcome(5, 2, 7),
                  outcome(6, 2, -1)};
    m.outcomes[1].percentage = 30;
    const auto mapped = OddsBettingOfferDomainMapping::map(event({m}), nullptr, {}).markets.at(0).outcomes;
    const std::vector<bool> valid = {false, true, false, true, true, true};
    const std::vector<OutcomeWinner> winners = {OutcomeWinner::draw,  OutcomeWinner::leftWinner, OutcomeWinner::rightWinner,
                                                OutcomeWinner::other, OutcomeWinner::other,      OutcomeWinner::other};
    for (std::size_t i = 0; i < mapped.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mapped[i].isValid, valid[i]);
        EXPECT_EQ(mapped[i].winner, winners[i]);
    }
    EXPECT_EQ(mapped[1].percentage, 30);
    EXPECT_EQ(mapped[0].percentage, std::nullopt);
}

TEST(OddsBettingOfferDomainMapping, Selection_NeedsTheSameMarketAndPosition) {
    CartDataModel cart;
    // The last two numbers of each bet are the market and position. The second bet, on another
    // event and market, must not select anything here.
    cart.betList = {dataBet("a", 42, 11, 2), dataBet("b", 43, 12, 1)};
    // Market 11 position 2 is in the cart; market 11 position 1 and market 13 position 2 are not.
    const auto mapped =
        OddsBettingOfferDomainMapping::map(event({market(11, 3, 3), market(13, 3, 3)}), &cart, {}).markets;
    EXPECT_FALSE(mapped[0].outcomes[0].isSelected);
    EXPECT_TRUE(mapped[0].outcomes[1].isSelected);
    EXPECT_FALSE(mapped[1].outcomes[1].isSelected);

    // A null cart is allowed and means that nothing is selected.
    const auto noCart = OddsBettingOfferDomainMapping::map(event({market(11, 3, 3)}), nullptr, {}).markets;
    for (const auto& o : noCart[0].outcomes) EXPECT_FALSE(o.isSelected);
}

TEST(OddsBettingOfferDomainMapping, CopiesTheEventAndMarksFavourites) {
    auto data = event({market(11, 2, 2)});
    data.finTs = platform::Date{};  // a NULL end of betting
    data.edito = "edito";
    data.isBoostEnabled = true;
    // The event is a favourite because its id 42 is in the set; a set without it, or an empty one,
    // leaves the mark off.
    const auto mapped = OddsBettingOfferDomainMapping::map(data, nullptr, {41, 42});
    EXPECT_TRUE(mapped.isFavorite);
    EXPECT_FALSE(OddsBettingOfferDomainMapping::map(data, nullptr, {41}).isFavorite);
    EXPECT_FALSE(OddsBettingOfferDomainMapping::map(data, nullptr, {}).isFavorite);
    EXPECT_EQ(mapped.finTs, platform::Date{});
    EXPECT_EQ(mapped.competition, (EventCompetitionDomainModel{7, "Ligue 1", "fr", {1, "Football", "FOOT"}}));
    EXPECT_EQ(mapped.edito, "edito");
    EXPECT_TRUE(mapped.isBoostEnabled);
    EXPECT_EQ(mapped.marketCount, 7);
    // The match screen's tooltip shows the market type's explanation.
    EXPECT_EQ(mapped.markets[0].pariTypeDescription, std::optional<std::string>("Explication du type de pari"));
}

// The converters return nullopt for a code outside their range and leave the choice of fallback to
// the mapping. Template codes start at 1 and end at 5, so 0 and 6 are the first values outside.
TEST(OddsBettingOfferDomainMapping, RawValues_OutsideTheCasesGiveNone) {
    EXPECT_EQ(eventTemplate(0), std::nullopt);
    EXPECT_EQ(eventTemplate(6), std::nullopt);
    EXPECT_EQ(eventTemplate(4), EventTemplate::threeColumsThreeLines);
    EXPECT_EQ(outcomeWinner(4), std::nullopt);
    EXPECT_EQ(outcomeWinner(-1), std::nullopt);
    EXPECT_EQ(outcomeWinner(2), OutcomeWinner::rightWinner);
}

}  // namespace
}  // namespace quorva::test
