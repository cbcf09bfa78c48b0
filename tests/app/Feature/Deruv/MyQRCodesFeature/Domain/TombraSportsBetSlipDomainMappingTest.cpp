// A stored pool-game slip joined with its draw: cancelled matches, line summaries and totals.
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainMapping.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipBetSummaryDomainMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsToValidatedBetSlipMapping.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsValidatedBetSlipDomainMapping.h"
#include "app/Feature/TombraSports/Domain/TombraSportsGridDomainMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace quorva::test {
namespace {

using namespace std::chrono_literals;

// Status that grid() puts on a match to cancel it. It has to be a value the mapping reads as
// cancelled, otherwise the expected replacements of matches 13 and 14 below would not happen.
constexpr std::int64_t kCanceledStatus = 5;
// A fixed instant, so no expectation depends on the clock. Other dates are offsets from it, and
// within a test the offsets differ, so a date copied into the wrong field shows up.
const platform::Date kNow = platform::Date{} + 20000h;

// Events are keyed by match number (11 to 14), the same numbers grid() puts in eventId. The
// quick-pick mode stays at its default, so tests that need one set it afterwards.
TombraSportsBetDataModel line(std::string id, std::map<std::int64_t, TombraSportsEventBet> events) {
    TombraSportsBetDataModel bet;
    bet.id = std::move(id);
    bet.creationDate = kNow;
    bet.events = std::move(events);
    return bet;
}

// The number of labels is what the summaries count: two make a double, three a triple.
TombraSportsEventBet picks(std::vector<std::string> labels) { return TombraSportsEventBet::outcomes(std::move(labels)); }

// A draw of matches 11, 12, 13, 14; `canceled` ones carry the offer's cancelled status.
TombraSportsGridDataModel grid(const std::vector<std::int64_t>& canceled = {}) {
    // The draw carries the same 77 that the slips below are built with.
    TombraSportsGridDataModel data;
    data.id = 3;
    data.numtirInterne = 77;
    data.validityDate = kNow + 48h;
    // The match list is optional and starts without a value, so it must be created before the loop
    // can push into it.
    data.events.emplace();
    for (std::int64_t eventId = 11; eventId <= 14; ++eventId) {
        TombraSportsEventDataModel event;
        // Deliberately different from eventId: match 13 has id 130. A mapping that joined picks to
        // matches through id would find no match in common with the lines.
        event.id = eventId * 10;
        event.eventId = eventId;
        if (std::find(canceled.begin(), canceled.end(), eventId) != canceled.end()) event.statusId = kCanceledStatus;
        data.events->push_back(event);
    }
    return data;
}

// The expected summary lists doubles, triples and stake, in that order.
struct SummaryCase {
    const char* name;
    std::map<std::int64_t, TombraSportsEventBet> events;
    TombraSportsBetSlipBetSummaryDomainModel expected;
};

// The expected stake is the product of the pick counts: 1 x 2 x 3 = 6 in the first row. A
// cancelled match counts as one and as neither double nor triple, so replacing the triple leaves 1
// x 2 = 2. Two rows fall outside the product: a line with nothing but cancelled matches, and one
// with no pick, both cost 0 rather than 1.
TEST(TombraSportsBetSlipBetSummaryDomainMapping, Map_CountsDoublesTriplesAndCombinations) {
    const std::vector<SummaryCase> cases = {
        {"single, double, triple", {{11, picks({"1"})}, {12, picks({"1", "N"})}, {13, picks({"1", "N", "2"})}}, {1, 1, 6}},
        {"triple cancelled", {{11, picks({"1"})}, {12, picks({"1", "N"})}, {13, TombraSportsEventBet::canceled()}}, {1, 0, 2}},
        {"singles only", {{11, picks({"2"})}, {12, picks({"N"})}}, {0, 0, 1}},
        {"two triples", {{11, picks({"1", "N", "2"})}, {12, picks({"2", "N", "1"})}}, {0, 2, 9}},
        {"all cancelled", {{11, TombraSportsEventBet::canceled()}, {12, TombraSportsEventBet::canceled()}}, {0, 0, 0}},
        {"no pick", {}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TombraSportsBetSlipBetSummaryDomainMapping::map(line("L", c.events)), c.expected);
    }
}

// Mapping works on the slip it is given: cancelled matches are first written into the lines, then
// the summaries are counted from the updated lines, and the slip's total is the sum of their
// stakes.
TEST(TombraSportsBetSlipDomainMapping, Map_MarksCancelledMatchesInEveryLineAndSumsStakes) {
    TombraSportsBetSlipDataModel slip("S", kNow + 5h, std::string("cart-1"), BaseBetSlipDataModel::ImageData{1, 2}, kNow,
                                      77,
                                      {line("A", {{11, picks({"1"})}, {12, picks({"1", "N"})}, {13, picks({"1", "N", "2"})}}),
                                       line("B", {{11, picks({"1", "2"})}, {12, picks({"1", "N"})}})});
    // Set on the second line only, to check that the mode stays with its own line.
    slip.bets[1].quickPickMode = TombraSportsQuickPickMode::secured();

    // Match 13 is picked in line A alone and 14 in neither line, so both replacing a pick and
    // adding a missing entry are covered.
    const auto model = TombraSportsBetSlipDomainMapping::map(slip, grid({13, 14}));

    ASSERT_TRUE(model);
    EXPECT_EQ(model->id(), "S");
    EXPECT_EQ(model->validityDate(), kNow + 5h);
    EXPECT_EQ(model->serviceCartUId(), "cart-1");
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(model->qrCodeImageData(), (BaseBetSlipDataModel::ImageData{1, 2}));
    EXPECT_EQ(model->creationDate(), kNow);
    EXPECT_EQ(model->numtirInterne, 77);
    EXPECT_EQ(model->grid.id, 3);
    // Stops the test here on a wrong size, since the lines are indexed below.
    ASSERT_EQ(model->bets.size(), 2u);
    const std::map<std::int64_t, TombraSportsEventBet> expectedA = {{11, picks({"1"})},
                                                                    {12, picks({"1", "N"})},
                                                                    {13, TombraSportsEventBet::canceled()},
                                                                    {14, TombraSportsEventBet::canceled()}};
    EXPECT_EQ(model->bets[0].events, expectedA) << "picked triple replaced, unpicked match added";
    // Counted before the cancellation, line A would give one double, one triple and a stake of 6.
    // Line B gives 2 x 2 = 4, hence the total of 2 + 4 = 6.
    EXPECT_EQ(model->bets[0].summary, (TombraSportsBetSlipBetSummaryDomainModel{1, 0, 2}));
    EXPECT_EQ(model->bets[1].summary, (TombraSportsBetSlipBetSummaryDomainModel{2, 0, 4}));
    EXPECT_EQ(model->bets[1].quickPickMode, TombraSportsQuickPickMode::secured());
    EXPECT_EQ(model->bets[1].events.at(14), TombraSportsEventBet::canceled());
    EXPECT_EQ(model->summary.totalStake, 6);
    EXPECT_EQ(model->totalStake(), 6);
    EXPECT_EQ(slip.bets[0].events, expectedA) << "the slip passed in is updated too";
}

TEST(TombraSportsBetSlipDomainMapping, Map_GridWithoutMatchesOrSlipWithoutLinesChangesNothing) {
    const std::vector<TombraSportsBetDataModel> lines = {
        line("A", {{11, picks({"1", "N", "2"})}, {12, picks({"1", "N"})}}),
        line("B", {{11, picks({"1", "N"})}, {12, picks({"1", "N"})}})};
    TombraSportsBetSlipDataModel slip("S", kNow + 5h, std::nullopt, std::nullopt, kNow, 77, lines);
    // Built in full and then stripped of its matches, so the missing list is the only difference
    // from a normal draw.
    auto withoutMatches = grid({11});
    withoutMatches.events.reset();

    const auto model = TombraSportsBetSlipDomainMapping::map(slip, withoutMatches);
    // The slip holds its own copy of the lines, so this comparison detects a change made during
    // mapping. Line A costs 3 x 2 = 6 and line B 2 x 2 = 4.
    EXPECT_EQ(slip.bets, lines);
    EXPECT_EQ(model->summary.totalStake, 10) << "stakes 6 and 4";
    EXPECT_FALSE(model->grid.events);

    TombraSportsBetSlipDataModel empty("E", kNow + 5h, std::nullopt, std::nullopt, kNow, 77, {});
    // Match 11 is cancelled here, but there is no line to mark: none is created, and the total is
    // 0.
    const auto emptyModel = TombraSportsBetSlipDomainMapping::map(empty, grid({11}));
    EXPECT_TRUE(emptyModel->bets.empty());
    EXPECT_EQ(emptyModel->totalStake(), 0);
}

// The stakes are 2, 2 x 2 = 4 and 2 x 2 x 2 x 1 = 8, which add up to 14.
TEST(TombraSportsValidatedBetSlipDomainMapping, MapWithGrid_LineSummariesAndTheirTotal) {
    TombraSportsValidatedBetSlipDataModel stored;
    stored.id = "V";
    stored.serviceCartUId = "cart-9";
    stored.numtirInterne = 77;
    stored.validationDate = kNow + 1h;
    stored.resultedDate = kNow + 30h;
    stored.isServiceCartValidated = true;
    stored.bets = {line("A", {{11, picks({"1", "N"})}}),
                   line("B", {{11, picks({"1", "N"})}, {12, picks({"N", "2"})}}),
                   line("C", {{11, picks({"1", "N"})}, {12, picks({"N", "2"})}, {13, picks({"1", "2"})}, {14, picks({"1"})}})};

    // The draw cancels match 14, which line C picked once. A single pick and a cancelled match
    // both multiply by one, so the stake of 8 cannot tell whether the pick was replaced; the
    // comparison of events below does.
    const auto slip = TombraSportsValidatedBetSlipDomainMapping::map(stored, grid({14}));

    ASSERT_EQ(slip.tombraBets.size(), 3u);
    EXPECT_EQ(slip.tombraBets[0].summary, (TombraSportsBetSlipBetSummaryDomainModel{1, 0, 2}));
    EXPECT_EQ(slip.tombraBets[1].summary.stake, 4);
    EXPECT_EQ(slip.tombraBets[2].summary.stake, 8);
    EXPECT_EQ(slip.summary.totalStake, 14);
    EXPECT_EQ(slip.tombraBets[2].events, stored.bets[2].events) << "picks as stored";
    // The expected draw comes from the grid mapping itself, so this checks that the slip uses that
    // mapping, not what each field becomes.
    EXPECT_EQ(slip.grid, TombraSportsGridDomainMapping::map(grid({14})));
    EXPECT_EQ(slip.id, "V");
    EXPECT_EQ(slip.serviceCartUId, "cart-9");
    EXPECT_EQ(slip.numtirInterne, 77);
    EXPECT_EQ(slip.validationDate, kNow + 1h);
    EXPECT_EQ(slip.resultedDate, kNow + 30h);
    EXPECT_TRUE(slip.isServiceCartValidated);
    EXPECT_EQ(slip.finTs, std::nullopt) << "the store keeps no end date";
    EXPECT_EQ(slip.livescores, std::nullopt);
}

// Follows one slip through the whole chain: scanned code to shown model, to validated slip, to
// stored data, and back. No match is cancelled, because mapping writes cancellations into the
// source slip as well.
TEST(TombraSportsToValidatedBetSlipMapping, ShownSlip_KeptThenStoredThenReadBack) {
    TombraSportsBetSlipDataModel code("S", kNow + 5h, std::nullopt, std::nullopt, kNow, 77,
                                      {line("A", {{11, picks({"1"})}, {12, picks({"1", "N"})}}),
                                       line("B", {{13, picks({"2"})}})});
    code.bets[1].quickPickMode = TombraSportsQuickPickMode::secured();
    const auto shown = TombraSportsBetSlipDomainMapping::map(code, grid());
    ASSERT_TRUE(shown);

    // The second argument becomes the validation date. The end date comes from the slip's validity
    // date, kNow + 5h.
    const auto kept = TombraSportsToValidatedBetSlipMapping::map(*shown, kNow + 2h);
    EXPECT_EQ(kept.id, "S");
    EXPECT_EQ(kept.validationDate, kNow + 2h);
    EXPECT_EQ(kept.serviceCartUId, "") << "no code id yet";
    EXPECT_FALSE(kept.isServiceCartValidated);
    EXPECT_EQ(kept.finTs, kNow + 5h);
    EXPECT_EQ(kept.tombraBets, shown->bets);
    EXPECT_EQ(kept.summary, shown->summary);
    EXPECT_EQ(kept.grid, shown->grid);
    EXPECT_EQ(kept.resultedDate, std::nullopt);

    // Storing drops the line summaries and the draw, which is why reading back needs a grid again
    // and recounts the stakes.
    const auto stored = TombraSportsValidatedBetSlipDomainMapping::mapToData(kept);
    EXPECT_EQ(stored.bets, code.bets) << "lines with their picks and quick-pick mode";
    EXPECT_EQ(stored.numtirInterne, 77);
    EXPECT_EQ(stored.validationDate, kNow + 2h);

    auto readBack = TombraSportsValidatedBetSlipDomainMapping::map(stored, grid());
    EXPECT_EQ(readBack.finTs, std::nullopt);
    // The end date is not stored, so it is restored by hand; after that the whole model must equal
    // the one kept.
    readBack.finTs = kept.finTs;
    EXPECT_EQ(readBack, kept);
}

}  // namespace
}  // namespace quorva::test
