/*
 * Writes records with the app's own store classes and reads them back through the widgets'
 * counter, so a renamed table or a changed validation rule on either side shows up here.
 */
#include "tools/widgets/WidgetCounts.h"

#include "app/Data/Source/Store/BetSlipRealmModel.h"
#include "app/Data/Source/Store/FavoriteEventRealmModel.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

// The widgets process counts from the app's own store file: its tables are the app's classes.
TEST(WidgetCounts, CountsTheAppsCodesValidatedSlipsAndFavourites) {
    RealmTestEnvironment environment;
    // A store without records must give the default counts, not a failure.
    EXPECT_EQ(widgets::WidgetCounts::read(environment.storeFile()), widgets::WidgetCounts{});
    // Asserted, because counts read after a failed write would say nothing about the reader.
    ASSERT_TRUE(RealmDB::write([](platform::WriteTransaction& realm) {
                    BetSlipRealmModel first;
                    first.betList = {cartBet("a", 1)};
                    BetSlipRealmModel second;
                    second.betList = {cartBet("b", 2)};
                    realm.add(first);
                    realm.add(second);
                    realm.add(oddsSlip("validated", {validatedBet("v", 3)}));
                    realm.add(FavoriteEventRealmModel(5, 1, at(100)));
                    realm.add(FavoriteEventRealmModel(6, 1, at(100)));
                    realm.add(FavoriteEventRealmModel(7, 1, at(100)));
                }).isSuccess());
    // The three amounts differ so that swapped fields cannot pass: two unvalidated slips give 2,
    // three favourites give 3 and one validated slip gives 1.
    EXPECT_EQ(widgets::WidgetCounts::read(environment.storeFile()), (widgets::WidgetCounts{2, 3, 1}));
}

}  // namespace
}  // namespace quorva::test
