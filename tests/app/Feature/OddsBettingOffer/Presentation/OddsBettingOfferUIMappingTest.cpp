/*
 * Checks how markets and events become the rows of the offer list, from the outcomes of one market
 * up to sections by day. Markets are cut into outcome rows, the rows are split into visible,
 * hidden and footer parts, and an event header and a day header are put around them. Most
 * expectations compare row identities, strings made of the row type and its ids, because the list
 * tells rows apart by them. Later tests cover the header texts, the time zone shared by sections
 * and texts, and the equality and selection rules of a single row.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OddsBettingOfferUIMapping.h"

#include "tests/app/Feature/OddsBettingOffer/Presentation/OfferListFixtures.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using namespace std::chrono;

// Monday 14 December 2026, 10:00 in Paris.
platform::Date paris(int day, int hour, int minute = 0) {
    // Paris is one hour ahead of UTC in December, so the hour is lowered by one to get the UTC
    // instant. paris(15, 0, 30) is therefore 23:30 UTC on the 14th, and an hour of 0 simply steps
    // back into the day before.
    return sys_days{year{2026} / December / day} + hours(hour - 1) + minutes(minute);
}

TEST(OddsBettingOfferUIMapping, OutcomeRows_FollowTheMarketTemplate) {
    struct Case {
        const char* name;
        EventTemplate layout;
        std::size_t outcomes;
        std::vector<std::string> rows;
    };
    // The number after the type is the market id, 9. One-per-line rows then carry their index,
    // which keeps them apart, while the full lines of a grid share one identity. A grid takes
    // whole lines of three: eight outcomes give two lines and leave two outcomes out, and two
    // outcomes give no line.
    const Case cases[] = {
        {"one per line", EventTemplate::columnXLines, 3,
         {"OneColumnXLinesUIModel_9_0", "OneColumnXLinesUIModel_9_1", "OneColumnXLinesUIModel_9_2"}},
        {"two columns", EventTemplate::twoColumns1Line, 2, {"TwoColumnsOneLineUIModel_9_5"}},
        {"three columns", EventTemplate::threeColumns1Line, 3, {"ThreeColumnsOneLineUIModel_9_5"}},
        {"grid of eight keeps full lines", EventTemplate::threeColumsThreeLines, 8,
         {"ThreeColumnsOneLineUIModel_9_5", "ThreeColumnsOneLineUIModel_9_5"}},
        {"grid of two gives none", EventTemplate::threeColumsThreeLines, 2, {}},
        {"exact score without outcomes", EventTemplate::exactScore, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = OddsBettingOfferUIMapping::outcomeRows(offerMarket(9, c.layout, c.outcomes), 3);
        EXPECT_EQ(identities(rows), c.rows);
        for (const auto& row : rows) EXPECT_TRUE(row.isOutcomeRow());
    }
    const auto grid = OddsBettingOfferUIMapping::outcomeRows(offerMarket(9, EventTemplate::threeColumsThreeLines, 8), 3);
    // Positions run on from line to line: the third entry of the second line is 3 + 3 = 6.
    EXPECT_EQ(grid[1].as<ThreeColumnsOneLineUIModel>()->outcomes[2]->pos, 6);
    const auto two = OddsBettingOfferUIMapping::outcomeRows(offerMarket(9, EventTemplate::twoColumns1Line, 2), 3);
    // The model starts with the event id passed to outcomeRows, 3, and then the market id, 9. The
    // whole row is compared here because its identity says nothing of the outcomes in it.
    EXPECT_EQ(*two[0].as<TwoColumnsOneLineUIModel>(),
              (TwoColumnsOneLineUIModel{3, 9, 5, 90, {OutcomeUIModel::from(offerOutcome(1)),
                                                      OutcomeUIModel::from(offerOutcome(2))}}));
}

TEST(OddsBettingOfferUIMapping, ExactScore_HomeDrawAwayColumnsThenTheOthers) {
    auto market = offerMarket(9, EventTemplate::exactScore, 0);
    // By position, the left winners are 1, 3, 6 and 8, the draw is 2, the right winners are 4 and
    // 7, and 5 is neither. The longest column has four entries, so four lines of three come first,
    // then one single row for position 5, five rows in all.
    const OutcomeWinner order[] = {OutcomeWinner::leftWinner, OutcomeWinner::draw,       OutcomeWinner::leftWinner,
                                   OutcomeWinner::rightWinner, OutcomeWinner::other,     OutcomeWinner::leftWinner,
                                   OutcomeWinner::rightWinner, OutcomeWinner::leftWinner};
    std::int64_t pos = 0;
    for (auto winner : order) market.outcomes.push_back(offerOutcome(++pos, winner));
    const auto rows = OddsBettingOfferUIMapping::outcomeRows(market, 3);
    ASSERT_EQ(rows.size(), 5U);
    // An empty entry is written as 0, which cannot be mistaken for an outcome since positions
    // start at 1 here. The row is used without a check of its type, so this is for three-column
    // rows alone.
    const auto positions = [](const OfferListRow& row) {
        std::vector<std::int64_t> result;
        for (const auto& entry : row.as<ThreeColumnsOneLineUIModel>()->outcomes) result.push_back(entry ? entry->pos : 0);
        return result;
    };
    EXPECT_EQ(positions(rows[0]), (std::vector<std::int64_t>{1, 2, 4}));
    // The draw column has run out after one line, so its place stays empty and the right winner 7
    // keeps the third column instead of sliding left.
    EXPECT_EQ(positions(rows[1]), (std::vector<std::int64_t>{3, 0, 7}));
    EXPECT_EQ(positions(rows[2]), (std::vector<std::int64_t>{6, 0, 0}));
    EXPECT_EQ(positions(rows[3]), (std::vector<std::int64_t>{8, 0, 0}));
    EXPECT_EQ(rows[4].as<OneColumnXLinesUIModel>()->outcome.pos, 5);
    EXPECT_EQ(rows[4].as<OneColumnXLinesUIModel>()->index, 5);
}

TEST(OddsBettingOfferUIMapping, MapMarkets_ShowsUpToTheThirdOutcomeRow) {
    struct Case {
        const char* name;
        std::vector<MarketEventDomainModel> markets;
        std::vector<std::string> visible;
        std::vector<std::string> hidden;
        std::vector<std::string> footer;
    };
    // Titles do not count towards the three outcome rows. Four markets of one row each show three
    // titles with their rows, and the fourth title is hidden along with its row. A market of five
    // lines is split after its third, and the hidden part starts without a second title. The
    // show-more row is there only when something is hidden.
    const Case cases[] = {
        {"two markets of two",
         {offerMarket(1, EventTemplate::twoColumns1Line, 2), offerMarket(2, EventTemplate::twoColumns1Line, 2)},
         {"MarketDescriptionUIModel_1", "TwoColumnsOneLineUIModel_1_5", "MarketDescriptionUIModel_2",
          "TwoColumnsOneLineUIModel_2_5"},
         {},
         {"SeparatorUIModel_3"}},
        {"four markets of two",
         {offerMarket(1, EventTemplate::twoColumns1Line, 2), offerMarket(2, EventTemplate::twoColumns1Line, 2),
          offerMarket(4, EventTemplate::twoColumns1Line, 2), offerMarket(8, EventTemplate::twoColumns1Line, 2)},
         {"MarketDescriptionUIModel_1", "TwoColumnsOneLineUIModel_1_5", "MarketDescriptionUIModel_2",
          "TwoColumnsOneLineUIModel_2_5", "MarketDescriptionUIModel_4", "TwoColumnsOneLineUIModel_4_5"},
         {"MarketDescriptionUIModel_8", "TwoColumnsOneLineUIModel_8_5"},
         {"ShowMoreOrLessUIModel_3", "SeparatorUIModel_3"}},
        {"one market of five lines",
         {offerMarket(1, EventTemplate::columnXLines, 5)},
         {"MarketDescriptionUIModel_1", "OneColumnXLinesUIModel_1_0", "OneColumnXLinesUIModel_1_1",
          "OneColumnXLinesUIModel_1_2"},
         {"OneColumnXLinesUIModel_1_3", "OneColumnXLinesUIModel_1_4"},
         {"ShowMoreOrLessUIModel_3", "SeparatorUIModel_3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments after the markets are the group mode, the promotion and the event id; that
        // last 3 is the id that ends the footer identities.
        const auto rows = OddsBettingOfferUIMapping::mapMarkets(c.markets, false, std::nullopt, 3);
        EXPECT_EQ(identities(rows.visible), c.visible);
        EXPECT_EQ(identities(rows.hidden), c.hidden);
        EXPECT_EQ(identities(rows.footer), c.footer);
    }
}

TEST(OddsBettingOfferUIMapping, MapMarkets_GroupModeAndPromotion) {
    // Four lines are one more than the limit, which is what brings the show-more row into the
    // footer.
    auto markets = std::vector{offerMarket(1, EventTemplate::columnXLines, 4)};
    markets[0].handicap = "+1,5";
    const PromoPageUIModel promo{"5", "Promo", "https://img", "https://go", PromoActionType::webView, 12};
    const auto group = OddsBettingOfferUIMapping::mapMarkets(markets, true, promo, 3);
    // No separator in a market-type group; its show-more row carries the market type.
    EXPECT_EQ(identities(group.footer), (std::vector<std::string>{"ShowMoreOrLessUIModel_10", "PromoPageUIModel_5"}));
    // The promotion was passed in with an offset of 12, so the row is not a plain copy of it: the
    // mapping starts the offset again from 0.
    EXPECT_EQ(group.footer[1].as<PromoPageUIModel>()->initialShimmerOffset, 0);
    EXPECT_EQ(group.visible[0].as<MarketDescriptionUIModel>()->title, "Market 1 +1,5");
    // With no markets at all there is neither a show-more row nor a separator, and the footer
    // stays empty.
    EXPECT_EQ(OddsBettingOfferUIMapping::mapMarkets({}, true, std::nullopt, 3).footer.size(), 0U);
}

// An event gives a section only if it has markets; otherwise the result is nullopt. When labels
// are joined, the title row after the header is dropped and the header takes over the market's
// name, so element 1 is the outcome row of market 1 and templateName is "Market 1".
TEST(OddsBettingOfferUIMapping, EventSection_HeaderThenFirstMarketsAndTheTitleRowOnlyWhenSeparated) {
    const auto event = offerEvent(3, {offerMarket(1, EventTemplate::threeColumns1Line, 3),
                                      offerMarket(2, EventTemplate::threeColumns1Line, 3)});
    const auto separated = OddsBettingOfferUIMapping::eventSection(event, std::nullopt, true);
    ASSERT_TRUE(separated);
    EXPECT_EQ(identities(separated->elementsBeforeExpandZone),
              (std::vector<std::string>{"EventDetailsUIModel_3", "MarketDescriptionUIModel_1",
                                        "ThreeColumnsOneLineUIModel_1_5", "MarketDescriptionUIModel_2",
                                        "ThreeColumnsOneLineUIModel_2_5"}));
    const auto joined = OddsBettingOfferUIMapping::eventSection(event, std::nullopt, false);
    EXPECT_EQ(identities(joined->elementsBeforeExpandZone)[1], "ThreeColumnsOneLineUIModel_1_5");
    EXPECT_FALSE(joined->model.eventDetails.isMarketLabelSeparated);
    EXPECT_EQ(joined->model.eventDetails.templateName, "Market 1");
    EXPECT_EQ(OddsBettingOfferUIMapping::eventSection(offerEvent(4, {}), std::nullopt, true), std::nullopt);
}

TEST(OddsBettingOfferUIMapping, EventsSections_DaysTitledAndThePromotionOnTheSecondEventWithMarkets) {
    platform::ManualClock clock(paris(14, 10));
    // The empty deleter makes the shared pointer a mere view of the local clock. The clock must
    // outlive the days object, which holds because it is declared first and so destroyed last.
    const OfferListDays days(std::shared_ptr<const platform::ClockProtocol>(&clock, [](auto*) {}), "Europe/Paris");
    const auto market = offerMarket(1, EventTemplate::twoColumns1Line, 2);
    // The input is out of day order on purpose of the sort: the 17th comes first. Event 4 ends at
    // 00:30 in Paris, still the 14th in UTC, so it lands under "DEMAIN" only if days are cut in
    // the Paris zone.
    const std::vector<EventDomainModel> events = {
        offerEvent(1, {market}, paris(17, 12)), offerEvent(2, {}, paris(14, 20)), offerEvent(3, {market}, paris(14, 23, 30)),
        offerEvent(4, {market}, paris(15, 0, 30)), offerEvent(5, {market}, paris(14, 11))};
    const PromoPageUIModel promo{"5", "Promo", "", "", std::nullopt, 0};
    const auto sections = OddsBettingOfferUIMapping::eventsSections(events, promo, true, days);
    ASSERT_EQ(sections.size(), 3U);
    EXPECT_EQ(sections[0].header.title, "AUJOURD’HUI");
    // A header's date is the start of its day in the zone of the days object, here midnight in
    // Paris, which is 23:00 UTC on the 13th.
    EXPECT_EQ(sections[0].header.date, paris(14, 0));
    EXPECT_EQ(sections[1].header.title, "DEMAIN");
    EXPECT_EQ(sections[2].header.title, "JEUDI 17 DÉCEMBRE");
    // Input order within a day; the event without markets makes no section.
    ASSERT_EQ(sections[0].events.size(), 2U);
    EXPECT_EQ(sections[0].events[0].model.eventId, 3);
    EXPECT_EQ(sections[0].events[1].model.eventId, 5);
    // The second event that made a section, in day order, carries the banner.
    EXPECT_EQ(identities(sections[0].events[1].elementsAfterExpandZone).back(), "PromoPageUIModel_5");
    EXPECT_EQ(identities(sections[0].events[0].elementsAfterExpandZone).back(), "SeparatorUIModel_3");

    // With a single event there is no second one to carry the banner, so it falls to the only
    // event there is. A list without events gives no section, even with a promotion at hand.
    const auto single = OddsBettingOfferUIMapping::eventsSections({events[0]}, promo, true, days);
    EXPECT_EQ(identities(single[0].events[0].elementsAfterExpandZone).back(), "PromoPageUIModel_5");
    EXPECT_TRUE(OddsBettingOfferUIMapping::eventsSections({}, promo, true, days).empty());
}

TEST(OddsBettingOfferUIMapping, EventDetails_Texts) {
    // The market count includes the one already shown, so the text offers the count less one: 15
    // gives "+14 paris". At 1 nothing more is left and the text becomes "Afficher".
    EventDetails details{3, 100, "A - B", "", "Football", "Ligue 1", "fr", paris(14, 21), 12, "1N2", 1, false, false};
    EXPECT_EQ(details.moreMarketsText(), "Afficher");
    details.moreMarketCount = 2;
    EXPECT_EQ(details.moreMarketsText(), "+1 paris");
    details.moreMarketCount = 15;
    EXPECT_EQ(details.moreMarketsText(), "+14 paris");
    // The expected text comes from the same function as the one inside detailsText, so the
    // comparisons hold whatever time of day it prints; the last check pins only the wording and
    // the date.
    const auto validity = EventDetails::validityEndText(details.end);
    EXPECT_EQ(details.detailsText(), "N°12 1N2 | " + validity);
    details.handicap = "-1";
    EXPECT_EQ(details.detailsText(), "N°12 1N2 -1 | " + validity);
    details.isMarketLabelSeparated = true;
    // Once the label has its own row, the number, the market name and the handicap leave this
    // line, and the validity alone stays.
    EXPECT_EQ(details.detailsText(), validity);
    EXPECT_TRUE(validity.starts_with("Fin de valid. 14/12 "));
}

TEST(OddsBettingOfferUIMapping, DeviceZone_AnEventsDaySectionIsTheDayOfItsValidityLine) {
    // Whatever zone this machine runs in, the day sections and the "Fin de valid." line use the same.
    const platform::ManualClock clock(paris(14, 10));
    const OfferListDays days(std::shared_ptr<const platform::ClockProtocol>(&clock, [](auto*) {}),
                             OfferListDays::deviceTimeZoneId());
    // Forty-eight half hours cover a whole day, so the run goes through a midnight of the device's
    // zone, whatever the offset of that zone, and tests both sides of it.
    for (int halfHours = 0; halfHours < 48; ++halfHours) {
        const auto end = paris(15, 0) + minutes(30 * halfHours);
        SCOPED_TRACE(EventDetails::validityEndText(end));
        // The prefix is cut after the day and month, 19 characters. An end printed as 15/12 at any
        // hour must have a day start printed as "Fin de valid. 15/12 00h00"; a section cut in
        // another zone would start at some other hour or on another date.
        const auto sameDay = EventDetails::validityEndText(end).substr(0, std::string("Fin de valid. dd/MM").size());
        EXPECT_EQ(EventDetails::validityEndText(days.day(end)), sameDay + " 00h00");
    }
}

TEST(OfferListRow, IdentityAndContent) {
    // Both rows have the same ids, so only the type name in the identity keeps a two-column row
    // from being taken for a three-column one.
    const OfferListRow two = TwoColumnsOneLineUIModel{1, 9, 5, 90, {}};
    const OfferListRow three = ThreeColumnsOneLineUIModel{1, 9, 5, 90, {}};
    EXPECT_NE(two.differenceIdentifier(), three.differenceIdentifier());
    MarketSectionHeaderUIModel header{"Buteurs", 4, 7, std::nullopt, false, false};
    auto starred = header;
    starred.isFavorite = true;
    // A star switch on the match screen's group header does not redraw the list.
    EXPECT_TRUE(OfferListRow(header).isContentEqual(OfferListRow(starred)));
    // Known by its market type: two types may share a title.
    EXPECT_EQ(OfferListRow(header).differenceIdentifier(), "MarketSectionHeaderUIModel_4");
    EXPECT_EQ(OfferListRow(ShowMoreOrLessUIModel{4, ShowMoreState::expanded}).differenceIdentifier(),
              "ShowMoreOrLessUIModel_4");
    // The two states share one identity but differ in content, which lets a diff reload the row in
    // place instead of removing it and inserting another.
    EXPECT_FALSE(OfferListRow(ShowMoreOrLessUIModel{4, ShowMoreState::expanded})
                     .isContentEqual(OfferListRow(ShowMoreOrLessUIModel{4, ShowMoreState::collapsed})));
}

TEST(OfferListRow, UpdateOutcome_OnlyItsMarketAndPresentEntries) {
    const auto outcome = [](std::int64_t pos) { return OutcomeUIModel{"1,50", "x", pos, true, false, OutcomeWinner::other, {}}; };
    // The middle entry is absent, so position 2 exists nowhere in the row. Updating it, or
    // updating position 1 under market 8, must leave the row equal to its earlier copy.
    OfferListRow row = ThreeColumnsOneLineUIModel{1, 9, 5, 90, {outcome(1), std::nullopt, outcome(3)}};
    const auto before = row;
    row.updateOutcome(8, 1, true);
    EXPECT_EQ(row, before);
    EXPECT_FALSE(row.containsOutcome(9, 2));
    row.updateOutcome(9, 2, true);
    EXPECT_EQ(row, before);
    EXPECT_TRUE(row.containsOutcome(9, 3));
    row.updateOutcome(9, 3, true);
    EXPECT_TRUE(row.as<ThreeColumnsOneLineUIModel>()->outcomes[2]->isSelected);
    // The title row carries market id 9 as well, yet it holds no outcomes, so asking it for one of
    // that market answers false.
    OfferListRow title = MarketDescriptionUIModel{9, "t", 1, 2};
    EXPECT_FALSE(title.isOutcomeRow());
    EXPECT_FALSE(title.containsOutcome(9, 1));
}

}  // namespace
}  // namespace quorva::test
