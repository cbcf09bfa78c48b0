/*
 * Checks how matches, the player's picks and live scores are turned into the rows of a grid, for
 * each screen context. The context decides whether outcomes can be tapped, what stands at the
 * right of a match, how a won outcome is styled and which extra rows follow it. Small builders
 * make the matches, and two readers turn the mapped rows back into a short string of kinds or a
 * typed event row. The clock is passed in and fixed, so date labels do not depend on the day or
 * the time zone of the run.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"

#include "app/Utils/Resources/R.h"
#include "designsystem/core/DateFormatter.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorva::test {
namespace {

using Context = TombraSportsGridRowsContext;
using Style = TombraOutcomeUIModel::TombraOutcomeStyle;
using namespace std::chrono_literals;

// A fixed moment, 20000 whole days after the epoch plus ten hours. Labels that depend on today are
// worked out from it, so a match four and a half hours later reads "14h30" and one an hour later
// "11h00".
constexpr platform::Date kNow = platform::Date{} + 24h * 20000 + 10h;  // 10:00 UTC
const TombraSportsGridPresentationMapping::Clock kClock{kNow, "UTC"};

// Builds a match with the outcomes 1, N and 2, numbered from 1. Percentages are given in that
// order, and a list that is too short leaves the remaining outcomes without one: {25, 0} gives 25,
// 0 and none.
TombraSportsEventDomainModel match(std::int64_t eventId, std::vector<std::optional<std::int64_t>> percents = {}) {
    TombraSportsEventDomainModel event;
    event.eventId = eventId;
    event.team1 = "Home" + std::to_string(eventId);
    event.team2 = "Away" + std::to_string(eventId);
    const char* labels[] = {"1", "N", "2"};
    for (std::size_t i = 0; i < 3; ++i) {
        event.outcomes.push_back({static_cast<std::int64_t>(i + 1), labels[i], i < percents.size() ? percents[i] : std::nullopt});
    }
    return event;
}

// One row kind per letter: e(vent), l(ive), p(ercentage), s(eparator).
std::string shape(const std::vector<TombraSportsRowUIModel>& rows) {
    std::string kinds;
    // The variant holds its kinds in the order event, percentage, live, separator, while the
    // letters stand as e, l, p, s. Indices 1 and 2 are therefore swapped before the lookup; a
    // change in the variant's order has to be followed here or the expected shapes lose their
    // meaning.
    for (const auto& row : rows) kinds += "elps"[row.value.index() == 2 ? 1 : row.value.index() == 1 ? 2 : row.value.index()];
    return kinds;
}

// Both the index and the kind are checked: a row that is absent or is not an event throws, and the
// test fails there instead of reading another kind of row.
const TombraSportsEventUIModel& eventRow(const std::vector<TombraSportsRowUIModel>& rows, std::size_t i) {
    return std::get<TombraSportsEventUIModel>(rows.at(i).value);
}

struct ContextCase {
    const char* name;
    Context context;
    bool interactive;
    // The right element of a plain match still to come, and the style of a won outcome the
    // player picked / did not pick.
    std::optional<RightElementUIModel> futureRight;
    Style pickedWinner;
    Style unpickedWinner;
    TombraSportGridEventStatusStyle cancelledBadge;
};

TEST(TombraSportsGridPresentationMapping, EachContext_DecidesInteractionRightElementStylesAndBadges) {
    const auto later = RightElementUIModel::rightLabel("14h30");
    const auto stats = RightElementUIModel::stats();
    const ContextCase cases[] = {
        {"open", Context::open, true, stats, Style::resulted, Style::resulted, TombraSportGridEventStatusStyle::cancelled},
        {"pending", Context::pending, true, std::nullopt, Style::resulted, Style::resulted, TombraSportGridEventStatusStyle::cancelled},
        {"canceled", Context::canceled, true, std::nullopt, Style::resulted, Style::resulted, TombraSportGridEventStatusStyle::cancelled},
        {"resulted", Context::resulted, true, std::nullopt, Style::resulted, Style::resulted, TombraSportGridEventStatusStyle::cancelled},
        {"noStatus", Context::noStatus, true, stats, Style::winner, Style::loser, TombraSportGridEventStatusStyle::cancelled},
        {"myGrids", Context::myGrids, false, stats, Style::winner, Style::loser, TombraSportGridEventStatusStyle::cancelled},
        {"myBets", Context::myBets, false, later, Style::winner, Style::loser, TombraSportGridEventStatusStyle::winner},
        {"resultedGrid", Context::resultedGrid, false, later, Style::winner, Style::winner, TombraSportGridEventStatusStyle::winner},
        {"betShare", Context::betShare, false, later, Style::winner, Style::loser, TombraSportGridEventStatusStyle::winner},
    };
    // Three matches cover one rule each: one still to come today, one won by "N", one cancelled.
    // None has percentages, so no percentage row shifts the positions read below.
    auto future = match(1);
    future.date = kNow + 4h + 30min;
    auto won = match(2);
    won.result = TombraSportsMarketResult::outcome("N", "1-1");
    auto cancelled = match(3);
    cancelled.status = TombraSportsEventStatusDomainModel::canceled;
    const std::vector events{future, won, cancelled};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The only bet is on match 2, once on the winning "N" and once on the losing "1", so that
        // both the picked and the unpicked winner styles are seen in each context.
        for (const char* picked : {"N", "1"}) {
            const auto rows = TombraSportsGridPresentationMapping::mapRows(
                "b", events, {{2, TombraSportsEventBet::outcomes({picked})}}, c.context, "loto7", std::nullopt, kClock);
            const auto& plain = eventRow(rows, 0);
            EXPECT_EQ(plain.rightElement, c.futureRight);
            EXPECT_EQ(plain.outcomes[0].userInteractionEnabled, c.interactive);
            EXPECT_EQ(plain.gridType, "loto7");
            // My bets puts a separator between matches, so its rows are match, separator, match,
            // separator, match and the second match is at index 2. Elsewhere the matches follow
            // each other and it is at index 1. The cancelled match is the last row in both
            // layouts.
            const auto& result = eventRow(rows, c.context == Context::myBets ? 2 : 1);
            EXPECT_EQ(result.outcomes[1].style, std::string(picked) == "N" ? c.pickedWinner : c.unpickedWinner);
            // The picked outcome that lost keeps its plain style, still selected.
            EXPECT_EQ(result.outcomes[0].style, Style::normal);
            EXPECT_EQ(result.outcomes[0].isSelected, std::string(picked) == "1");
            const auto& badge = eventRow(rows, rows.size() - 1);
            ASSERT_TRUE(badge.status.canceledStatus());
            EXPECT_EQ(badge.status.canceledStatus()->style, c.cancelledBadge);
        }
    }
}

TEST(TombraSportsGridPresentationMapping, RowsShape_PercentagesOnOpenScreensAndSeparatorsBetweenMyBetsOnly) {
    // Only the first match earns a percentage row: three zeros count as no percentages, just like
    // three missing values. That is why an open grid reads "epee" and not "epepe".
    const std::vector events{match(1, {40, 30, 30}), match(2, {0, 0, 0}), match(3)};
    struct Case {
        const char* name;
        Context context;
        const char* shape;
    };
    const Case cases[] = {
        {"open", Context::open, "epee"},        {"pending", Context::pending, "eee"},
        {"noStatus", Context::noStatus, "epee"}, {"myGrids", Context::myGrids, "epee"},
        {"myBets", Context::myBets, "esese"},   {"resultedGrid", Context::resultedGrid, "eee"},
        {"betShare", Context::betShare, "eee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shape(TombraSportsGridPresentationMapping::mapRows(std::nullopt, events, {}, c.context, "t", std::nullopt,
                                                                     kClock)),
                  c.shape);
    }
    // A grid whose matches are absent altogether maps to no rows, even in a context that would
    // show percentages.
    EXPECT_TRUE(TombraSportsGridPresentationMapping::mapRows("b", std::nullopt, {}, Context::noStatus, "t", std::nullopt,
                                                             kClock)
                    .empty());
}

TEST(TombraSportsGridPresentationMapping, LiveScore_StylesTheLeaderAddsALiveRowUntilTheResultIsKnown) {
    // The leader is "1" at 2-1 in the 62nd minute. The same live score is given to both matches,
    // so the only difference between them is that the second already has a result.
    LivescoreEventDomainModel live{LivescoreEventStatus::live, "62'", std::nullopt, "2-1", "1"};
    auto resulted = match(2);
    resulted.result = TombraSportsMarketResult::outcome("2", "2-3");
    const auto rows = TombraSportsGridPresentationMapping::mapRows(
        "b", std::vector{match(1), resulted}, {}, Context::myBets, "t",
        TombraSportsGridPresentationMapping::Livescores{{1, live}, {2, live}}, kClock);
    // The running match takes two rows, itself and its live row, then comes the separator, then
    // the resulted match alone. The second event row is therefore at index 3. Its final 2-3
    // replaces the live mark, and the live leader "1" gets no live style there.
    EXPECT_EQ(shape(rows), "else");
    EXPECT_EQ(eventRow(rows, 0).outcomes[0].style, Style::live);
    EXPECT_EQ(eventRow(rows, 0).rightElement, RightElementUIModel::live());
    EXPECT_EQ(std::get<TombraSportsEventLiveUIModel>(rows[1].value), (TombraSportsEventLiveUIModel{1, "2-1", "62'"}));
    EXPECT_EQ(eventRow(rows, 3).outcomes[0].style, Style::normal);
    EXPECT_EQ(eventRow(rows, 3).rightElement, RightElementUIModel::rightLabel("2-3"));
}

TEST(TombraSportsGridPresentationMapping, RightElementOfFollowUpScreens_FollowsTheFirstRuleThatApplies) {
    auto base = match(1);
    struct Case {
        const char* name;
        std::function<void(TombraSportsEventDomainModel&)> change;
        std::optional<LivescoreEventDomainModel> livescore;
        std::optional<RightElementUIModel> expected;
    };
    // A cancellation is told by its status alone and a finished score by the live score alone.
    // With neither, a match later today shows its time, a match on another day its date, and a
    // match that has already started shows nothing.
    const Case cases[] = {
        {"cancelled", [](auto& e) { e.status = TombraSportsEventStatusDomainModel::canceled; }, std::nullopt,
         RightElementUIModel::rightLabel(R::string::tombraSports::tombrasportsResultsStatusCanceled())},
        {"finished live score", [](auto&) {}, LivescoreEventDomainModel{LivescoreEventStatus::finished, {}, "3-0", {}, {}},
         RightElementUIModel::rightLabel("3-0")},
        {"ongoing, later today", [](auto& e) { e.date = kNow + 1h; },
         LivescoreEventDomainModel{LivescoreEventStatus::ongoing, {}, {}, {}, {}}, RightElementUIModel::rightLabel("11h00")},
        {"another day", [](auto& e) { e.date = kNow + 24h * 3; }, std::nullopt, RightElementUIModel::rightLabel(
             ZNTDesignSystem::DateFormatter("dd/MM", "en_US_POSIX", "UTC").string(kNow + 24h * 3))},
        {"started, no score", [](auto& e) { e.date = kNow - 1h; }, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto event = base;
        c.change(event);
        // A null pointer stands for a match without a live score. The pointer refers to the case
        // itself, which outlives the call.
        EXPECT_EQ(TombraSportsGridPresentationMapping::rightElement(event, Context::myBets,
                                                                    c.livescore ? &*c.livescore : nullptr, kClock),
                  c.expected);
    }
}

TEST(TombraSportsGridPresentationMapping, OutcomesAndOpponents_CarryIdentifiersHandicapsAndOnlyTheOutcomesTheMatchHas) {
    auto event = match(12, {25, 0});
    event.outcomes.pop_back();  // a match offering two outcomes only
    event.handicap = 2;
    // The bet on this match is marked cancelled, which must leave its outcomes unselected. The
    // percentages 25 and 0 are enough for a percentage row, since one of them is above zero.
    const auto rows = TombraSportsGridPresentationMapping::mapRows("bet", std::vector{event},
                                                                   {{12, TombraSportsEventBet::canceled()}},
                                                                   Context::noStatus, "t", std::nullopt, kClock);
    ASSERT_EQ(shape(rows), "ep");
    const auto& row = eventRow(rows, 0);
    ASSERT_EQ(row.outcomes.size(), 2u);
    // Identifiers are made of the line, the match and the outcome's label. Without a line the
    // first part goes away, which gives "12_1" further down instead of "bet_12_1".
    EXPECT_EQ(row.outcomes[1].identifier, "bet_12_N");
    EXPECT_FALSE(row.outcomes[0].isSelected);
    EXPECT_EQ(row.opponentDetails.opponentOne.handicapText(), "Handicap [+2]");
    EXPECT_EQ(row.opponentDetails.opponentTwo.handicapText(), "Handicap [-2]");
    EXPECT_EQ(row.opponentDetails.opponentOne.position, 1);
    EXPECT_EQ(rows[0].diffIdentifier(), "event_12");
    EXPECT_EQ(rows[1].diffIdentifier(), "percentage_12");
    event.handicap = 0;
    const auto plain = TombraSportsGridPresentationMapping::mapRows(std::nullopt, std::vector{event}, {}, Context::open,
                                                                    "t", std::nullopt, kClock);
    EXPECT_EQ(eventRow(plain, 0).outcomes[0].identifier, "12_1");
    // A handicap of zero is carried as no handicap at all, so no "[-0]" can be shown. With 2 the
    // two opponents get opposite signs.
    EXPECT_FALSE(eventRow(plain, 0).opponentDetails.opponentTwo.handicap);
}

}  // namespace
}  // namespace quorva::test
