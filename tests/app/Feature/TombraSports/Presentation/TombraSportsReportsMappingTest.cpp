/*
 * Checks how a grid's parallel lists of winners, payouts and correct picks become report rows. One
 * test covers the rank texts and the input that yields no rows, the other the amounts, winners and
 * indicator opacities.
 */
#include "app/Feature/TombraSports/Presentation/TombraSportsReportsMapping.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using R::string::tombraSports::tombrasportsReportEstimatorReportsReportValue;

// The type's count stays 7 whatever is passed, and zero events leaves the list unset, so a test
// can tell which of the two the mapping reads.
TombraSportsGridDomainModel resulted(std::size_t events, std::vector<std::int64_t> winners, std::vector<double> payouts,
                                     std::vector<std::int64_t> picks) {
    TombraSportsGridDomainModel grid;
    grid.type.eventsCount = 7;
    if (events > 0) grid.events = std::vector<TombraSportsEventDomainModel>(events);
    grid.gagnantes = std::move(winners);
    grid.rapports = std::move(payouts);
    grid.pronostics = std::move(picks);
    return grid;
}

TEST(TombraSportsReportsMapping, GridReports_RankTextsCountTheGridsOwnEvents) {
    struct Case {
        const char* name;
        TombraSportsGridDomainModel grid;
        std::vector<std::string> ranks;
    };
    // The total comes from the event list, hence "7 of 0" without one. Lists of unequal length, or
    // missing picks, give no rows at all rather than a partial table.
    const Case cases[] = {
        {"seven events", resulted(7, {1, 20}, {500000, 1500}, {7, 6}),
         {tombrasportsReportEstimatorReportsReportValue(7, 7), tombrasportsReportEstimatorReportsReportValue(6, 7)}},
        {"no event list, whatever the type says", resulted(0, {1}, {500000}, {7}), {tombrasportsReportEstimatorReportsReportValue(7, 0)}},
        {"four payouts, three winners", resulted(7, {1, 2, 3}, {1, 2, 3, 4}, {7, 6, 5}), {}},
        {"no correct picks", [] {
             auto grid = resulted(7, {1}, {500000}, {7});
             grid.pronostics.reset();
             return grid;
         }(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ranks;
        for (const auto& row : TombraSportsReportsMapping::reports(c.grid)) ranks.push_back(row.report);
        EXPECT_EQ(ranks, c.ranks);
    }
}

TEST(TombraSportsReportsMapping, GridReports_AmountAboveACentWinnersAndFadingIndicators) {
    // Payouts are in cents: 123456 becomes 1234.56 and 2 becomes 0.02, while 0 and 1 are shown as
    // "- -".
    const auto rows = TombraSportsReportsMapping::reports(
        resulted(7, {0, 12, 340, 5000, 9, 8}, {0, 1, 2, 123456, 50, 70}, {7, 6, 5, 4, 3, 2}));
    ASSERT_EQ(rows.size(), 6u);
    const std::vector<std::string> amounts{"- -", "- -", *ZNTDesignSystem::CurrencyFormatter::string(0.02, 2),
                                           *ZNTDesignSystem::CurrencyFormatter::string(1234.56, 2)};
    const std::vector<float> opacities{1.0F, 0.8F, 0.6F, 0.5F, 1.0F, 1.0F};
    // Amounts are compared for the first four rows, opacities for all six; from the fifth row on
    // the indicator is fully opaque.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        if (i < amounts.size()) EXPECT_EQ(rows[i].amount, amounts[i]);
        EXPECT_FLOAT_EQ(rows[i].indicatorOpacity, opacities[i]);
    }
    EXPECT_EQ(rows[2].winners, "340");
}

}  // namespace
}  // namespace quorva::test
