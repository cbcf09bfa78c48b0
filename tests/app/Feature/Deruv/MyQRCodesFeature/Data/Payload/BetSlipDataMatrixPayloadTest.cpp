// The point-of-sale payload of every game and bet type, against texts written by hand from the
// payload rules: "2;KRX;WYB;<days since 1970 in Paris>,<HHmm in Paris>;<type>;<bets>".
#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/BetSlipDataMatrixMapping.h"

#include "tests/app/Feature/Deruv/MyQRCodesFeature/Support/SlipSamples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorva {
namespace {

using Kind = BetSlipDataMatrixError::Kind;
using test::exampleBets;
using test::oddsSlip;
using test::slipBet;
using test::utc;

// Compares the payload text with strings written by hand, and the refusals with their error kind.
// Odds-betting slips go through payloadOf, boosted ones call the mapping directly, and pool games
// go through the fixture further down, which builds a grid and its lines and calls the overload
// that takes them. Tests share no state, since a new mapping is made for each call. Its device is
// left empty because the text holds nothing about the device.
BetSlipDataMatrixMapping mapping() {
    return BetSlipDataMatrixMapping([] { return DataMatrixDevice{}; });
}

// A refused slip is reported here with its message and then gives a fallback text, so the
// remaining cases of a table still run.
std::string payloadOf(const OddsBettingBetSlipDomainModel& slip) {
    const auto payload = mapping().getDatamatrixString(slip);
    EXPECT_TRUE(payload.isSuccess()) << payload.error().message;
    return payload.valueOr("");
}

TEST(BetSlipDataMatrixPayload, OddsBetting_EveryBetType) {
    const auto may1 = utc(2024, 5, 1, 18, 45);  // 20:45 in Paris, 19844 days after 1970-01-01
    struct Case {
        const char* name;
        std::shared_ptr<OddsBettingBetSlipDomainModel> slip;
        const char* expected;
    };
    // In a single, each bet has its own stake after M: 12P1M10 is market 12, outcome 1, stake 10.
    // Combined and multiple slips list the bets without stakes and end with one common stake. M2,3
    // means two out of three bets; its last field is the 4 per combination and not the 10 before
    // it in the call. With a fourth bet and three required, the same part reads M3,4.
    const Case cases[] = {
        {"single, two bets", oddsSlip(BetListType::single, exampleBets(), may1),
         "2;KRX;WYB;19844,2045;13;S;12P1M10,345P3M5"},
        {"single, one bet", oddsSlip(BetListType::single, {slipBet(12, 1, 10)}, may1), "2;KRX;WYB;19844,2045;13;S;12P1M10"},
        {"combined", oddsSlip(BetListType::combined, exampleBets(), may1, 10), "2;KRX;WYB;19844,2045;43;C;12P1,345P3;10"},
        {"multiple 2 among 3", oddsSlip(BetListType::multiple, exampleBets(true), may1, 10, 4, 2),
         "2;KRX;WYB;19844,2045;43;M2,3;12P1,345P3,678P2;4"},
        {"multiple 3 among 4, per-combination stake", oddsSlip(BetListType::multiple, [] {
             auto bets = exampleBets(true);
             bets.push_back(slipBet(9, 1, 3, 1004));
             return bets;
         }(), may1, 10, 2, 3),
         "2;KRX;WYB;19844,2045;43;M3,4;12P1,345P3,678P2,9P1;2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(payloadOf(*c.slip), c.expected);
    }
}

TEST(BetSlipDataMatrixPayload, BoostedOdds_AlwaysSingleAtPositionOne) {
    struct Case {
        const char* name;
        std::vector<BoostedOddsCartBetDomainModel> bets;
        const char* expected;
    };
    // The third argument is the number of offer lines of a bet. They leave no trace in the text: a
    // bet with three lines is still one 901P1M5.
    const Case cases[] = {
        {"one bet", {test::boostedBet(901, 5)}, "2;KRX;WYB;19844,2045;13;S;901P1M5"},
        {"two bets, several lines", {test::boostedBet(901, 5, 3), test::boostedBet(77, 12, 2)},
         "2;KRX;WYB;19844,2045;13;S;901P1M5,77P1M12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto payload = mapping().getDatamatrixString(*test::boostedSlip(c.bets, 10.0));
        ASSERT_TRUE(payload.isSuccess()) << payload.error().message;
        EXPECT_EQ(payload.value(), c.expected);
    }
    // A boosted bet without a stake is refused even though the slip has its winnings.
    EXPECT_EQ(mapping().getDatamatrixString(*test::boostedSlip({test::boostedBet(1, 0)}, 1.0)).error().kind,
              Kind::invalidStake);
}

TEST(BetSlipDataMatrixPayload, DayAndTime_AreParisCalendarAcrossSummerTimeAndMidnight) {
    struct Case {
        const char* name;
        platform::Date validity;
        const char* head;
    };
    // Day and time both come from the Paris calendar. On 31 March 2024, 00:59 UTC is 01:59 and one
    // minute later it is 03:00. On 27 October, 00:30 and 01:30 UTC both read 02:30, so the two
    // instants give the same text. In summer 22:00 UTC is already the next day, 19845, and
    // midnight is written 0000, not 2400.
    const Case cases[] = {
        {"epoch", utc(1970, 1, 1, 0, 0), "2;KRX;WYB;0,0100;13;"},
        {"winter, 18:00 UTC", utc(2024, 1, 15, 18, 0), "2;KRX;WYB;19737,1900;13;"},
        {"summer, 18:00 UTC", utc(2024, 7, 15, 18, 0), "2;KRX;WYB;19919,2000;13;"},
        {"just before summer time", utc(2024, 3, 31, 0, 59), "2;KRX;WYB;19813,0159;13;"},
        {"just after summer time", utc(2024, 3, 31, 1, 0), "2;KRX;WYB;19813,0300;13;"},
        {"last summer-time half hour", utc(2024, 10, 27, 0, 30), "2;KRX;WYB;20023,0230;13;"},
        {"same wall time in winter time", utc(2024, 10, 27, 1, 30), "2;KRX;WYB;20023,0230;13;"},
        {"summer, one minute before Paris midnight", utc(2024, 5, 1, 21, 59), "2;KRX;WYB;19844,2359;13;"},
        {"summer, Paris midnight", utc(2024, 5, 1, 22, 0), "2;KRX;WYB;19845,0000;13;"},
        {"summer, half past Paris midnight", utc(2024, 5, 1, 22, 30), "2;KRX;WYB;19845,0030;13;"},
        {"winter, one minute before Paris midnight", utc(2024, 1, 15, 22, 59), "2;KRX;WYB;19737,2359;13;"},
        {"winter, Paris midnight", utc(2024, 1, 15, 23, 0), "2;KRX;WYB;19738,0000;13;"},
        {"new year in Paris before UTC", utc(2023, 12, 31, 23, 15), "2;KRX;WYB;19723,0015;13;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The slip is the same in each row but for its validity, so a difference can come from
        // nothing but the date part.
        EXPECT_EQ(payloadOf(*oddsSlip(BetListType::single, {slipBet(12, 1, 10)}, c.validity)),
                  std::string(c.head) + "S;12P1M10");
    }
}

TEST(BetSlipDataMatrixPayload, WithoutTheTimeZone_NoPayloadIsBuilt) {
    // This constructor takes the time zone as a result, which lets the test hand in a failed
    // lookup without touching the machine's zone data.
    const BetSlipDataMatrixMapping noZone(
        platform::err(platform::TimeZoneError{platform::TimeZoneError::Kind::notFound, "no zoneinfo"}),
        [] { return DataMatrixDevice{}; });
    const auto slip = oddsSlip(BetListType::single, {slipBet(12, 1, 10)}, utc(2024, 5, 1, 18, 45));
    const auto payload = noZone.getDatamatrixString(*slip);
    ASSERT_TRUE(payload.isFailure());
    EXPECT_EQ(payload.error().kind, Kind::timeZoneUnavailable);
    // The slip has no computed winnings either, which by itself would be missingWinnings: the time
    // zone error is expected to win, so the payload text has to be built before the winnings are
    // looked at.
    EXPECT_EQ(noZone.getDataMatrix(*slip).error().kind, Kind::timeZoneUnavailable);
}

TEST(BetSlipDataMatrixPayload, OddsBetting_StakesThatAreNotPlayedAreRefused) {
    const auto may1 = utc(2024, 5, 1, 18, 45);
    // One unstaked bet refuses the whole single slip, even next to a bet of 10. In the multiple it
    // is the stake per combination that is 0, and the 10 beside it does not help. A slip with no
    // bets is reported as invalidStake too.
    const std::shared_ptr<OddsBettingBetSlipDomainModel> slips[] = {
        oddsSlip(BetListType::single, {slipBet(12, 1, 10), slipBet(345, 3, 0)}, may1),
        oddsSlip(BetListType::combined, exampleBets(), may1, 0),
        oddsSlip(BetListType::multiple, exampleBets(true), may1, 10, 0, 2),
        oddsSlip(BetListType::single, {}, may1),
    };
    for (const auto& slip : slips) {
        const auto payload = mapping().getDatamatrixString(*slip);
        ASSERT_TRUE(payload.isFailure());
        EXPECT_EQ(payload.error().kind, Kind::invalidStake);
    }
}

// Pool game: a grid of seven matches with outcomes "1", "N", "2" at positions 1, 2 and 3.
class PoolGamePayloadTest : public ::testing::Test {
protected:
    // The number of matches listed and the number the type announces are separate arguments, so
    // that a test can make them disagree.
    static TombraSportsGridDataModel grid(int events = 7, std::int64_t eventsCount = 7) {
        TombraSportsGridDataModel grid;
        grid.numtirInterne = 5001;
        // This code is what stands in the type field of the expected texts, after the date part.
        grid.type.barcodeId = 31;
        grid.type.eventsCount = eventsCount;
        std::vector<TombraSportsEventDataModel> list;
        for (int i = 0; i < events; ++i) {
            TombraSportsEventDataModel event;
            // Identifiers run from 700 in grid order; line() relies on the same numbering to
            // attach its picks.
            event.eventId = 700 + i;
            event.team1 = "Home " + std::to_string(i);
            event.team2 = "Away " + std::to_string(i);
            event.outcomes = {{1, "1", std::nullopt}, {2, "N", std::nullopt}, {3, "2", std::nullopt}};
            list.push_back(event);
        }
        grid.events = list;
        return grid;
    }
    // The picks at index i go to match 700 + i. An empty entry, or a list shorter than the grid,
    // leaves the match out of the map altogether, which is a different input from a match present
    // with no outcome.
    static TombraSportsBetDataModel line(const std::string& id, const std::vector<std::vector<std::string>>& picks) {
        TombraSportsBetDataModel line;
        line.id = id;
        for (std::size_t i = 0; i < picks.size(); ++i) {
            if (!picks[i].empty()) line.events[700 + static_cast<std::int64_t>(i)] = TombraSportsEventBet::outcomes(picks[i]);
        }
        return line;
    }
    static BetSlipDataMatrixMapping::PayloadResult payload(const TombraSportsGridDataModel& grid,
                                                           const std::vector<TombraSportsBetDataModel>& lines) {
        // The validity is fixed, so pool texts start with the same 19844,2045 as the odds-betting
        // ones.
        return mapping().getDatamatrixString(utc(2024, 5, 1, 18, 45), grid, lines);
    }
};

TEST_F(PoolGamePayloadTest, Lines_AreOneDigitPerMatchInGridOrder) {
    // Picks of the first line, match by match: 1; 1 and 3; 2; all three; 3; 2; 1.
    const auto first = line("L1", {{"1"}, {"1", "2"}, {"N"}, {"2", "N", "1"}, {"2"}, {"N"}, {"1"}});
    const auto second = line("L2", {{"N"}, {"N"}, {"N"}, {"N"}, {"N"}, {"N"}, {"N"}});
    const auto result = payload(grid(), {first, second});
    ASSERT_TRUE(result.isSuccess()) << result.error().message;
    // A digit adds up the picked outcomes: position 1 counts 1, position 2 counts 2, position 3
    // counts 4. "1" with "2" is 1 + 4 = 5, all three make 7 whatever the order they were picked
    // in, and the first line reads 1, 5, 2, 7, 4, 2, 1. Lines are joined by a comma.
    EXPECT_EQ(result.value(), "2;KRX;WYB;19844,2045;31;1527421,2222222");
}

TEST_F(PoolGamePayloadTest, CancelledUnpickedAndPositionlessOutcomes) {
    auto g = grid();
    (*g.events)[2].outcomes[0].position = std::nullopt;  // counts as position 1
    auto l = line("L1", {{}, {"2"}, {"1"}});
    // Cancelled, present without an outcome, and absent from the map all give 0. The matches
    // therefore read 0, 4 for "2", 1 for the outcome without a position, then four zeros.
    l.events[703] = TombraSportsEventBet::canceled();
    l.events[704] = TombraSportsEventBet::outcomes({});
    const auto result = payload(g, {l});
    ASSERT_TRUE(result.isSuccess()) << result.error().message;
    EXPECT_EQ(result.value(), "2;KRX;WYB;19844,2045;31;0410000");
    // A grid played with no line is not an error: the text stops after the separator that follows
    // the type.
    EXPECT_EQ(payload(g, {}).value(), "2;KRX;WYB;19844,2045;31;");
}

TEST_F(PoolGamePayloadTest, PicksThatCannotBeEncodedAsPlayed_AreRefused) {
    struct Case {
        const char* name;
        TombraSportsGridDataModel grid;
        TombraSportsBetDataModel line;
        Kind kind;
    };
    // Three outcomes fill the values up to 1 + 2 + 4 = 7. A position of 4 would need an 8, and
    // position 0 has no value of its own, so neither can be part of the digit.
    auto positionFour = grid();
    (*positionFour.events)[0].outcomes[2].position = 4;
    auto positionZero = grid();
    (*positionZero.events)[0].outcomes[0].position = 0;
    // Two picks sharing position 1 would add up to 2, the digit of an "N" picked alone, so the
    // slip would be read as another bet.
    auto samePosition = grid();
    (*samePosition.events)[0].outcomes[1].position = 1;
    // A pick for a match the grid does not have is refused instead of being dropped, as the line
    // would otherwise be encoded without something the player chose.
    auto unknownEvent = line("L", {{"1"}});
    unknownEvent.events[999] = TombraSportsEventBet::outcomes({"1"});
    auto noEvents = grid();
    noEvents.events.reset();
    // Here the type announces zero matches, so a missing list counted as empty would agree with
    // it. It is still refused: no list is not the same as an empty one.
    auto noEventsNoneExpected = grid(0, 0);
    noEventsNoneExpected.events.reset();
    const Case cases[] = {
        {"picked outcome at position 4", positionFour, line("L", {{"2"}}), Kind::invalidPoolGamePick},
        {"picked outcome at position 0", positionZero, line("L", {{"1"}}), Kind::invalidPoolGamePick},
        {"two picks at one position", samePosition, line("L", {{"1", "N"}}), Kind::invalidPoolGamePick},
        {"pick that is no outcome", grid(), line("L", {{"X"}}), Kind::invalidPoolGamePick},
        {"pick of a match not on the grid", grid(), unknownEvent, Kind::invalidPoolGamePick},
        {"fewer matches than the type", grid(6, 7), line("L", {{"1"}}), Kind::invalidPoolGameGrid},
        {"more matches than the type", grid(8, 7), line("L", {{"1"}}), Kind::invalidPoolGameGrid},
        {"no match list", noEvents, line("L", {}), Kind::invalidPoolGameGrid},
        {"no match list, type of no match", noEventsNoneExpected, line("L", {}), Kind::invalidPoolGameGrid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The line goes in alone, so the refusal can come only from that line or from its grid.
        const auto result = payload(c.grid, {c.line});
        ASSERT_TRUE(result.isFailure()) << result.value();
        EXPECT_EQ(result.error().kind, c.kind);
    }
    // An unpicked match may carry any positions: it is not encoded.
    EXPECT_TRUE(payload(positionFour, {line("L", {{}, {"1"}})}).isSuccess());
}

}  // namespace
}  // namespace quorva
