/*
 * Builds small carts by hand, turns them into summaries with make and checks the texts, the picker
 * and the button states that come out. Besides the cart, make takes two flags about the stake
 * being typed: the first says it is not usable, the second asks for the field to be marked.
 * Amounts that are absent or too small come out as a placeholder or as no value, depending on the
 * line. The last test feeds two summaries to the list diff to show that a changed one is updated
 * rather than replaced.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartMySelectionsSummaryUIModel.h"

#include "app/Utils/Resources/R.h"
#include "designsystem/core/CurrencyFormatter.h"
#include "platform/diff/ListDiff.h"
#include "tests/app/Feature/Deruv/CartFeature/CartTestSupport.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

using Summary = CartMySelectionsSummaryUIModel;

// Expected amounts go through the design system's own formatter, so the tests do not depend on its
// currency layout. A missing result makes value() throw and fails the test.
std::string euros(double amount) { return ZNTDesignSystem::CurrencyFormatter::string(amount, 2).value(); }

// Makes a cart with bets b0, b1 and so on. The single total follows the count, so 3 bets give 15,
// while the combined stake stays 10 and the multiple stake 3. A multiple summary that shows 3 has
// therefore read the right field.
CartDomainModel cartOf(BetListType type, std::size_t bets) {
    CartDomainModel cart;
    cart.betListType = type;
    for (std::size_t i = 0; i < bets; ++i) cart.betList.push_back(domainBet("b" + std::to_string(i), 2.0, 5));
    cart.singleTotalStake = 5 * static_cast<std::int64_t>(bets);
    cart.combinedStake = 10;
    cart.multipleStake = 3;
    return cart;
}

TEST(CartMySelectionsSummaryUIModel, Single_TotalOfTheStakesAndTitleByCount) {
    auto one = cartOf(BetListType::single, 1);
    one.singleTotalWinnings = 12.5;
    const auto summary = Summary::make(one, false, false);
    EXPECT_EQ(summary.betType, UICartBetType::single);
    // Singles have a stake on each bet, so the summary offers no stake of its own and shows just
    // the total.
    EXPECT_EQ(summary.stake, std::nullopt);
    EXPECT_EQ(summary.totalStake, euros(5));
    EXPECT_EQ(summary.betEarningsTitle, R::string::cart::potentialWinnings());
    EXPECT_EQ(summary.betEarnings, euros(12.5));
    EXPECT_EQ(summary.combinedTotalOdds, std::nullopt);
    EXPECT_EQ(summary.possibleMultipeTypes, std::nullopt);
    EXPECT_FALSE(summary.isMultipleTypeEnabled);
    EXPECT_FALSE(summary.isCombiBoostVisible);
    EXPECT_TRUE(summary.isValidateButtonEnabled);
    EXPECT_TRUE(summary.isOkButtonEnabled);

    auto three = cartOf(BetListType::single, 3);
    three.singleTotalWinnings = 0.01;  // not worth showing
    const auto max = Summary::make(three, false, false);
    EXPECT_EQ(max.totalStake, euros(15));
    // The title depends on the number of bets: one single has plain potential winnings, three
    // singles have a maximum, as they can win separately.
    EXPECT_EQ(max.betEarningsTitle, R::string::cart::potentialWinningsMax());
    EXPECT_EQ(max.betEarnings, "- -");
}

TEST(CartMySelectionsSummaryUIModel, Multiple_PickerOffersEveryKAndShowsTheSelectedOne) {
    struct Case {
        const char* name;
        std::size_t bets;
        std::vector<std::int64_t> possible;
        std::int64_t k;
        std::vector<MultipleTypeUIModel> choices;
        std::optional<std::string> selected;
        std::optional<std::int64_t> index;
    };
    // The index is the place of k in the list of choices, not k itself: with 2, 3 and 4 possible,
    // k = 3 is at index 1 and reads "3 sur 5". In the last case k is still 2 but the list is
    // empty, so nothing is selected and the picker is disabled.
    const Case cases[] = {
        {"three bets", 3, {2}, 2, {{2, "2 sur 3"}}, "2 sur 3", 0},
        {"five bets", 5, {2, 3, 4}, 3, {{2, "2 sur 5"}, {3, "3 sur 5"}, {4, "4 sur 5"}}, "3 sur 5", 1},
        {"no k possible", 2, {}, 2, {}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cart = cartOf(BetListType::multiple, c.bets);
        cart.possibleMultipleTypeList = c.possible;
        cart.multipleType = c.k;
        // The total is the same in all cases to show that make displays the cart's figure and does
        // not compute it: 3 out of 5 makes ten combinations, which at a stake of 3 would be 30,
        // not 9.
        cart.multipleTotalStake = 9;
        cart.multipleWinnings = 40.0;
        const auto summary = Summary::make(cart, false, false);
        EXPECT_EQ(summary.possibleMultipeTypes, c.choices);
        EXPECT_EQ(summary.selectedMultipleTypeString, c.selected);
        EXPECT_EQ(summary.selectedMultipleTypeIndex, c.index);
        EXPECT_EQ(summary.isMultipleTypeEnabled, !c.choices.empty());
        EXPECT_EQ(summary.stake, 3);
        EXPECT_EQ(summary.totalStake, euros(9));
        EXPECT_EQ(summary.betEarningsTitle, R::string::cart::potentialWinningsMax());
        EXPECT_EQ(summary.betEarnings, euros(40));
    }
}

TEST(CartMySelectionsSummaryUIModel, Combined_OddsWinningsAndErrors) {
    auto cart = cartOf(BetListType::combined, 2);
    cart.combinedTotalOdds = 5.4;
    cart.combinedWinningsWithBoost = 54.0;
    auto summary = Summary::make(cart, false, false);
    EXPECT_EQ(summary.stake, 10);
    EXPECT_EQ(summary.totalStake, std::nullopt);
    EXPECT_EQ(summary.betEarningsTitle, R::string::cart::potentialWinnings());
    EXPECT_EQ(summary.combinedTotalOdds, "5,40");
    EXPECT_EQ(summary.betEarnings, euros(54));

    // Rounds to the nearest hundredth, unlike the boost winnings further down, which are cut:
    // 5.4257 gives "5,43", not "5,42".
    cart.combinedTotalOdds = 5.4257;
    EXPECT_EQ(Summary::make(cart, false, false).combinedTotalOdds, "5,43") << "two fraction digits";
    // Negative odds are shown as the placeholder, never as a number.
    cart.combinedTotalOdds = -1;
    EXPECT_EQ(Summary::make(cart, false, false).combinedTotalOdds, "- -");

    // Without boosted winnings the amount falls back to the placeholder, and an error in the
    // cart's list is enough to block validation although no stake is being typed.
    cart.combinedWinningsWithBoost.reset();
    cart.errorList = {CartDomainError::totalOdds(1.1, 1000)};
    summary = Summary::make(cart, false, false);
    EXPECT_EQ(summary.betEarnings, "- -");
    EXPECT_FALSE(summary.isValidateButtonEnabled);
}

TEST(CartMySelectionsSummaryUIModel, Editing_HidesWinningsAndLocksTheButtons) {
    auto cart = cartOf(BetListType::combined, 2);
    cart.combinedWinningsWithBoost = 54.0;
    // The cart has valid winnings of 54, so the placeholder here comes from the flags alone.
    const auto typing = Summary::make(cart, true, true);
    EXPECT_EQ(typing.betEarnings, "- -");
    EXPECT_TRUE(typing.isStakeInError);
    EXPECT_FALSE(typing.isOkButtonEnabled);
    EXPECT_FALSE(typing.isValidateButtonEnabled);
    // The field is marked only when both flags are set; either one by itself leaves it unmarked,
    // as this line and the next show.
    EXPECT_FALSE(Summary::make(cart, true, false).isStakeInError) << "nothing typed yet";
    EXPECT_FALSE(Summary::make(cart, false, true).isStakeInError);
}

// Only the boost lines that apply: none without a boost or once an error cleared its figures,
// no extra winnings too small to show or for a stake typed out of range.
TEST(CartMySelectionsSummaryUIModel, CombiBoost_ShowsOnlyWhatApplies) {
    struct Case {
        const char* name;
        std::optional<CombinedBoostDomainModel> boost;
        bool isStakeInvalid;
        bool visible;
        std::optional<std::string> percent;
        std::optional<std::string> winnings;
    };
    // Winnings are cut to whole cents: 1.239 shows as 1.23, and 0.005 falls to zero, so its line
    // disappears. Unknown winnings get a text of their own instead. A percentage drops its useless
    // decimals, so 10.0 reads "10", and one that is practically zero hides the whole boost even
    // with winnings of 2.
    const Case cases[] = {
        {"boost", CombinedBoostDomainModel{12.5, 1.239, "grid"}, false, true, "12,5", euros(1.23)},
        {"rounded down to cents", CombinedBoostDomainModel{10.0, 2.0, "grid"}, false, true, "10", euros(2)},
        {"winnings too small", CombinedBoostDomainModel{10.0, 0.005, "grid"}, false, true, "10", std::nullopt},
        {"winnings unknown", CombinedBoostDomainModel{10.0, std::nullopt, "grid"}, false, true, "10",
         R::string::cart::myCartBoostWinningsNoValue()},
        {"stake typed out of range", CombinedBoostDomainModel{10.0, 2.0, "grid"}, true, true, "10", std::nullopt},
        {"cleared by an error", CombinedBoostDomainModel{std::nullopt, std::nullopt, "grid"}, false, false, std::nullopt,
         std::nullopt},
        {"no percentage to speak of", CombinedBoostDomainModel{0.0000001, 2.0, "grid"}, false, false, std::nullopt,
         std::nullopt},
        {"no boost", std::nullopt, false, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cart = cartOf(BetListType::combined, 3);
        cart.combinedBoost = c.boost;
        // One value feeds both flags, which is the state of a stake typed out of range. It removes
        // the extra winnings but keeps the percentage.
        const auto summary = Summary::make(cart, c.isStakeInvalid, c.isStakeInvalid);
        EXPECT_EQ(summary.isCombiBoostVisible, c.visible);
        EXPECT_EQ(summary.combiBoostPercent, c.percent);
        EXPECT_EQ(summary.combiBoostAdditionalWinnings, c.winnings);
        // What the lines read never holds a placeholder.
        if (summary.combiBoostPercent) {
            EXPECT_EQ(R::string::cart::myCartBoostPercent(*summary.combiBoostPercent).find("--"), std::string::npos);
        }
        if (summary.combiBoostAdditionalWinnings) {
            EXPECT_EQ(summary.combiBoostAdditionalWinnings->find("- -"), std::string::npos);
        }
    }
    // The other bet types never show it.
    auto single = cartOf(BetListType::single, 3);
    // This boost is fully visible on a combined cart in the cases above, so the bet type is the
    // sole reason for hiding it here.
    single.combinedBoost = CombinedBoostDomainModel{10.0, 2.0, "grid"};
    EXPECT_FALSE(Summary::make(single, false, false).isCombiBoostVisible);
}

TEST(CartMySelectionsSummaryUIModel, Diffing_SameTypeIsUpdatedInPlace) {
    auto cart = cartOf(BetListType::combined, 3);
    cart.combinedBoost = CombinedBoostDomainModel{10.0, 2.0, "grid"};
    const auto before = Summary::make(cart, false, false);
    auto after = before;
    after.combiBoostPercent = "15";
    // The identity must survive a change of figures. If the percentage were part of it, the diff
    // below would report a deletion and an insertion instead of an update.
    EXPECT_EQ(before.differenceIdentifier(), after.differenceIdentifier());
    EXPECT_NE(before, after);

    const std::vector<Summary> oldRows{before}, newRows{after};
    // The callback gets an old and a new index for rows of equal identity and tells whether their
    // content matches. Here it returns false for the pair 0 and 0, hence the single update.
    const auto result = platform::ListDiff::diff(
        std::vector{before.differenceIdentifier()}, std::vector{after.differenceIdentifier()},
        [&](std::size_t o, std::size_t n) { return oldRows[o].isContentEqual(newRows[n]); });
    EXPECT_TRUE(result.deletes.empty());
    EXPECT_TRUE(result.inserts.empty());
    EXPECT_EQ(result.updates, (std::vector<platform::ListDiffUpdate>{{0, 0}}));
}

}  // namespace
}  // namespace quorva::test
