/*
 * Pins how an outcome becomes its display model, with the odds as text and an optional percentage.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorva::test {
namespace {

TEST(OutcomeUIModel, FormatOdds_WholeFromTenThenTwoDecimalsWithAComma) {
    struct Case {
        double odds;
        const char* expected;
    };
    // The unrounded value picks the form: 9.999 is below ten, so it keeps two decimals and gives
    // "10,00", while 10.0004 is above ten and its rounded decimals vanish.
    const Case cases[] = {
        {10, "10"},          {12.5, "12,50"},      {9.5, "9,50"},        {1.05, "1,05"},
        {1500, "1 500"},     {10.0004, "10"},      {1234.5, "1 234,50"}, {1000000, "1 000 000"},
        {9.999, "10,00"},    {10.01, "10,01"},     {1, "1,00"},          {999, "999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.odds);
        EXPECT_EQ(OutcomeUIModel::formatOdds(c.odds), c.expected);
    }
    EXPECT_EQ(OutcomeUIModel::formatOdds(std::nan("")), std::nullopt);
    EXPECT_EQ(OutcomeUIModel::formatOdds(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(OutcomeUIModel, From_CopiesTheOutcomeAndBuildsThePercentage) {
    OutcomeDomainModel outcome{2.35, "Nul", 2, false, OutcomeWinner::draw, true, 0};
    auto model = OutcomeUIModel::from(outcome);
    // The two plain flags have opposite values, so swapping them in the copy would fail. A
    // percentage of zero still gives a text.
    EXPECT_EQ(model, (OutcomeUIModel{"2,35", "Nul", 2, false, true, OutcomeWinner::draw,
                                     OutcomePercentUIModel{"0%", true, 0}}));
    outcome.percentage = 45;
    EXPECT_EQ(OutcomeUIModel::from(outcome).percent, (OutcomePercentUIModel{"45%", false, 45}));
    outcome.percentage.reset();
    // formatOdds has no text for NaN, and the model then carries an empty string; an absent
    // percentage stays absent.
    outcome.odds = std::nan("");
    model = OutcomeUIModel::from(outcome);
    EXPECT_EQ(model.percent, std::nullopt);
    EXPECT_EQ(model.odds, "");
}

}  // namespace
}  // namespace quorva::test
