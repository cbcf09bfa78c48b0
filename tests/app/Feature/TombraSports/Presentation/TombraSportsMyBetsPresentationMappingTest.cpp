/*
 * Checks how a bet slip and its grid are turned into display data: the correct-pick count of a
 * line, the footer below a grid, and the full model of bets and rows. Two small builders make
 * matches and lines, and each test walks a local table of cases, filling a fresh domain object,
 * calling one mapping function and comparing the result. No state is shared between cases, so they
 * can be reordered or extended freely. Expected texts are either literals or come from the same
 * resource functions the app uses.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsMyBetsTableFooterMapping.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresentationMapping.h"

#include "app/Feature/TombraSports/Presentation/TombraSportsPlayGridUIModel.h"
#include "app/Utils/Resources/R.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Result = std::optional<TombraSportsMarketResult>;

// Every match offers the outcomes "1", "N" and "2", so picks in the tests must use these labels.
// The status keeps its default, and a test that needs another sets it afterwards.
TombraSportsEventDomainModel eventOf(std::int64_t eventId, Result result) {
    TombraSportsEventDomainModel event;
    event.eventId = eventId;
    event.outcomes = {{1, "1", std::nullopt}, {2, "N", std::nullopt}, {3, "2", std::nullopt}};
    event.result = std::move(result);
    return event;
}

TombraSportsBetSlipBetDomainModel lineOf(std::map<std::int64_t, TombraSportsEventBet> events) {
    TombraSportsBetSlipBetDomainModel line;
    line.id = "line";
    line.events = std::move(events);
    return line;
}

// The text is "correct / entries": the second number is the size of the line's map, not the number
// of matches in the grid or of labels picked.
TEST(TombraSportsMyBetsPresentationMappingTest, WinnerCount_CorrectPicksOverTheLinesEntries) {
    const auto won = [](const char* label) { return Result(TombraSportsMarketResult::outcome(label, "1-0")); };
    // Cancellation appears in three forms here: as a market result, as the line's own entry, and
    // as the match status. Only the market result adds to the count.
    const Result cancelled = TombraSportsMarketResult::canceled();
    const auto picks = [](std::vector<std::string> labels) { return TombraSportsEventBet::outcomes(std::move(labels)); };
    struct Case {
        const char* name;
        // nullopt stands for a grid whose matches are absent; the count is then 0, while the total
        // still comes from the line.
        std::optional<std::vector<TombraSportsEventDomainModel>> events;
        std::map<std::int64_t, TombraSportsEventBet> line;
        std::string expected;
    };
    // Twelve matches: four won among the picks, one lost, one cancelled, six still to play.
    std::vector<TombraSportsEventDomainModel> twelve;
    std::map<std::int64_t, TombraSportsEventBet> twelvePicks;
    for (std::int64_t id = 1; id <= 12; ++id) {
        Result result;
        if (id <= 4) result = won("1");
        if (id == 5) result = won("2");
        if (id == 6) result = cancelled;
        twelve.push_back(eventOf(id, result));
        // Two labels on one match still count once. Matches 1 to 4 are won by "1", match 5 is lost
        // because "2" was not picked, and match 6 counts as cancelled, giving 4 + 1 = 5 out of 12
        // entries.
        twelvePicks[id] = picks({"1", "N"});
    }
    auto cancelledByStatus = eventOf(2, std::nullopt);
    cancelledByStatus.status = TombraSportsEventStatusDomainModel::canceled;
    const Case cases[] = {
        {"four won, one lost, one cancelled", twelve, twelvePicks, "5 / 12"},
        {"a cancelled market counts even without an entry", std::vector{eventOf(1, cancelled), eventOf(2, won("N"))},
         {{2, picks({"N"})}}, "2 / 1"},
        {"a cancelled entry does not win the match's outcome", std::vector{eventOf(1, won("1"))},
         {{1, TombraSportsEventBet::canceled()}}, "0 / 1"},
        {"a match cancelled by its status but without market result counts for nothing",
         std::vector{cancelledByStatus}, {{2, picks({"1"})}}, "0 / 1"},
        {"a grid without its matches", std::nullopt, {{1, picks({"1"})}, {2, picks({"2"})}}, "0 / 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TombraSportsGridDomainModel grid;
        grid.events = c.events;
        EXPECT_EQ(TombraSportsMyBetsPresentationMapping::winnerCount(lineOf(c.line), grid), c.expected);
    }
}

// The no-results notice needs a resulted grid without usable reports; pending and open grids show
// neither notice. The limit date depends on the payment date alone.
TEST(TombraSportsMyBetsPresentationMappingTest, TableFooter_ReportsNoticesAndLimitDateByStatus) {
    using Status = TombraSportsGridStatusDomainModel;
    const platform::Date paid = platform::Date{} + std::chrono::seconds(1'800'000'000);
    struct Case {
        const char* name;
        Status status;
        // Chooses the input lists built below; the expected number of reports is the separate
        // field `reports`.
        bool hasReports;
        std::optional<platform::Date> paymentTs;
        std::size_t reports;
        bool showNoResults;
        bool showMoreInfos;
    };
    const Case cases[] = {
        {"resulted with reports", Status::resulted, true, paid, 2, false, true},
        {"resulted without reports", Status::resulted, false, paid, 0, true, false},
        {"resulted, lists of unequal length", Status::resulted, false, std::nullopt, 0, true, false},
        {"pending without reports", Status::pending, false, std::nullopt, 0, false, false},
        {"open without reports", Status::open, false, std::nullopt, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TombraSportsGridDomainModel grid;
        grid.status = c.status;
        grid.paymentTs = c.paymentTs;
        grid.type.eventsCount = 7;
        grid.events = std::vector<TombraSportsEventDomainModel>(7);
        if (c.hasReports) {
            // The three lists are read by index: position 0 means 7 correct picks, 3 winners and
            // an amount of 1234567, position 1 means 6 correct, 120 winners and an amount of 1.
            grid.gagnantes = std::vector<std::int64_t>{3, 120};
            grid.rapports = std::vector<double>{1234567, 1};
            grid.pronostics = std::vector<std::int64_t>{7, 6};
        } else if (std::string(c.name).find("unequal") != std::string::npos) {
            // This branch is chosen by the word "unequal" in the case name, so keep that word when
            // renaming the case. With lengths 2, 1 and 2 the mapping drops all reports instead of
            // pairing the first entries.
            grid.gagnantes = std::vector<std::int64_t>{3, 120};
            grid.rapports = std::vector<double>{1234567};
            grid.pronostics = std::vector<std::int64_t>{7, 6};
        }
        const auto footer = TombraSportsMyBetsTableFooterMapping::map(grid);
        EXPECT_EQ(footer.reports.size(), c.reports);
        EXPECT_EQ(footer.showNoResults, c.showNoResults);
        EXPECT_EQ(footer.showMoreInfos, c.showMoreInfos);
        EXPECT_EQ(footer.limitDate.has_value(), c.paymentTs.has_value());
        if (c.paymentTs) {
            EXPECT_EQ(*footer.limitDate,
                      R::string::tombraSports::tombrasportsMybetsFooterLimitdate(TombraSportsPlayGridUIModel::dateText(paid)));
        }
        if (c.reports == 2) {
            EXPECT_EQ(footer.reports[0].report, R::string::tombraSports::tombrasportsReportEstimatorReportsReportValue(7, 7));
            EXPECT_EQ(footer.reports[0].winners, "3");
            // Only the presence of an amount is checked, which leaves its formatting free to
            // change.
            EXPECT_NE(footer.reports[0].amount, "- -");
            EXPECT_EQ(footer.reports[1].amount, "- -") << "a cent or less shows no amount";
        }
    }
}

TEST(TombraSportsMyBetsPresentationMappingTest, Map_LinesInOrderFirstSelectedStatusAndSeparatorsBetweenMatches) {
    struct Case {
        const char* name;
        std::size_t lines;
        std::size_t matches;
        TombraSportsGridStatusDomainModel status;
    };
    const Case cases[] = {
        {"no line", 0, 3, TombraSportsGridStatusDomainModel::open},
        {"one line of one match", 1, 1, TombraSportsGridStatusDomainModel::canceled},
        {"two lines of three matches", 2, 3, TombraSportsGridStatusDomainModel::resulted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TombraSportsValidatedBetSlipDomainModel slip;
        slip.grid.status = c.status;
        slip.grid.gridNumber = 42;
        slip.grid.type.label = "Tombra Foot 7";
        slip.grid.type.deeplink = "tombrafoot7";
        // The optional must hold a vector before the loop below can append through it.
        slip.grid.events = std::vector<TombraSportsEventDomainModel>{};
        for (std::size_t i = 0; i < c.matches; ++i) slip.grid.events->push_back(eventOf(static_cast<std::int64_t>(i) + 1, std::nullopt));
        for (std::size_t i = 0; i < c.lines; ++i) {
            // The line has an entry for match 1 only, yet three matches must still give two
            // separators, so rows follow the grid's matches and not the line's entries.
            auto line = lineOf({{1, TombraSportsEventBet::outcomes({"1"})}});
            line.id = "line-" + std::to_string(i);
            slip.tombraBets.push_back(line);
        }
        const auto model = TombraSportsMyBetsPresentationMapping::map(slip, {});
        EXPECT_EQ(model.gridNumber, 42);
        EXPECT_EQ(model.deeplink, "tombrafoot7");
        // Compared with the mapping's own status function, so this proves that map() agrees with
        // it, not which value each status gets.
        EXPECT_EQ(model.status, TombraSportsMyBetsPresentationMapping::status(c.status));
        // A fatal check, because the loop below indexes model.bets up to the expected number of
        // lines.
        ASSERT_EQ(model.bets.size(), c.lines);
        EXPECT_EQ(model.selectedBetId.has_value(), c.lines > 0);
        for (std::size_t i = 0; i < c.lines; ++i) {
            EXPECT_EQ(model.bets[i].betId, "line-" + std::to_string(i));
            std::size_t separators = 0;
            for (const auto& row : model.bets[i].rows) {
                separators += std::holds_alternative<TombraSportsRowUIModel::Separator>(row.value) ? 1 : 0;
            }
            // Cases with lines need at least one match, since the unsigned subtraction would wrap
            // at zero.
            EXPECT_EQ(separators, c.matches - 1);
            EXPECT_TRUE(std::holds_alternative<TombraSportsEventUIModel>(model.bets[i].rows.back().value))
                << "no separator after the last match";
        }
        if (c.lines > 0) {
            EXPECT_EQ(*model.selectedBetId, "line-0");
        }
    }
}

}  // namespace
}  // namespace quorva::test
