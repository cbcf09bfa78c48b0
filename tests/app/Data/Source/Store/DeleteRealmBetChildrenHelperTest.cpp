/*
 * Checks which child objects the delete helper removes once bets leave their carts, slips or
 * drafts. Each test stores parents with nested children, then rewrites or removes a parent and
 * calls the helper in the same transaction, and finally compares the primary keys still stored.
 * Children are shared by key, so the cases turn on whether some other parent still refers to them.
 * The sample ids are chosen to make certain snapshots overlap and others not.
 */
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>

namespace quorva::test {
namespace {

class DeleteRealmBetChildrenHelperTest : public ::testing::Test {
protected:
    // Lists the primary keys of the stored T objects in the order the store returns them. The
    // comparisons below are therefore sensitive to order as well as content.
    template <class T>
    std::vector<platform::StoreValue> keys() {
        std::vector<platform::StoreValue> stored;
        const auto objects = RealmDB::realm()->objects<T>().value();
        for (const auto& object : objects) stored.push_back(T::objectClass().primaryKeyValue(&object));
        return stored;
    }
    // A failed ASSERT here leaves only this helper, not the calling test, so the checks after it
    // still run and may fail as a consequence.
    void write(const std::function<void(platform::WriteTransaction&)>& body) { ASSERT_TRUE(RealmDB::write(body).isSuccess()); }

    // Declared before the helper, so the temporary store is set up first and torn down last.
    RealmTestEnvironment m_environment;
    DeleteRealmBetChildrenHelper m_helper;
};

using Keys = std::vector<platform::StoreValue>;

TEST_F(DeleteRealmBetChildrenHelperTest, OddsBetting_DeletesExactlyWhatNothingRefersTo) {
    write([](platform::WriteTransaction& realm) {
        // Two bets on event 5 in the cart, one on event 6 also held by a code slip.
        realm.add(CartRealmModel("cart", 0, {cartBet("b1", 5, 100, 1), cartBet("b2", 5, 100, 2), cartBet("b3", 6, 200, 1, 8, 2)},
                                 10, 10, 2, at(0)));
        BetSlipRealmModel slip;
        slip.id = "slip";
        // The slip's b3 has the same key and values as the cart's b3, so the two parents share one
        // stored bet.
        slip.betList = {cartBet("b3", 6, 200, 1, 8, 2)};
        realm.add(slip);
        // A competition and a sport only a boosted-odds bet uses.
        realm.add(CombiBonusCartRealmModel("bcart", {boostedBet("bb", 812, 9, 3)}, at(0)));
    });

    // Dropping one of the two bets on event 5 keeps the event's snapshot.
    write([&](platform::WriteTransaction& realm) {
        // Adding under the existing key "cart" replaces its list, which leaves b2 without a
        // holder. b1 still needs event 5 and button 100_1, while button 100_2 belonged to b2 alone
        // and has to go.
        realm.add(CartRealmModel("cart", 0, {cartBet("b1", 5, 100, 1), cartBet("b3", 6, 200, 1, 8, 2)}, 10, 10, 2, at(0)));
        m_helper.deleteOddsBettingChildren(realm);
    });
    EXPECT_EQ(keys<CartBetRealmModel>(), (Keys{std::string("b1"), std::string("b3")}));
    EXPECT_EQ(keys<Offer1N2RealmModel>(), (Keys{std::int64_t(5), std::int64_t(6)}));
    EXPECT_EQ(keys<ButtonRealmModel>(), (Keys{std::string("100_1"), std::string("200_1")}));

    // Emptying the cart: the bet the code slip holds survives with its snapshots.
    write([&](platform::WriteTransaction& realm) {
        // b1 loses its only holder and takes event 5, market 100, button 100_1, competition 7 and
        // sport 1 with it. Competition 8 and sport 2 stay for b3, and 9 and 3 stay for the boosted
        // bet.
        realm.remove<CartRealmModel>(std::string("cart"));
        m_helper.deleteOddsBettingChildren(realm);
    });
    EXPECT_EQ(keys<CartBetRealmModel>(), (Keys{std::string("b3")}));
    EXPECT_EQ(keys<Offer1N2RealmModel>(), (Keys{std::int64_t(6)}));
    EXPECT_EQ(keys<MarketRealmModel>(), (Keys{std::int64_t(200)}));
    EXPECT_EQ(keys<ButtonRealmModel>(), (Keys{std::string("200_1")}));
    EXPECT_EQ(keys<CompRealmModel>(), (Keys{std::int64_t(8), std::int64_t(9)}));
    EXPECT_EQ(keys<SportsRealmModel>(), (Keys{std::int64_t(2), std::int64_t(3)}));

    // The slip expires: the bet goes, then its snapshots; the boosted-odds bet keeps its own.
    write([&](platform::WriteTransaction& realm) {
        realm.remove<BetSlipRealmModel>(std::string("slip"));
        m_helper.deleteOddsBettingChildren(realm);
    });
    EXPECT_TRUE(keys<CartBetRealmModel>().empty());
    EXPECT_TRUE(keys<Offer1N2RealmModel>().empty());
    EXPECT_TRUE(keys<MarketRealmModel>().empty());
    EXPECT_TRUE(keys<ButtonRealmModel>().empty());
    // Competition 8 and sport 2 went with b3. Competition 9 and sport 3 show that the odds cleanup
    // also respects references from boosted bets.
    EXPECT_EQ(keys<CompRealmModel>(), (Keys{std::int64_t(9)}));
    EXPECT_EQ(keys<SportsRealmModel>(), (Keys{std::int64_t(3)}));
}

TEST_F(DeleteRealmBetChildrenHelperTest, BoostedOdds_SharedCombinationLivesUntilItsLastBet) {
    write([](platform::WriteTransaction& realm) {
        // Both bets use combination 812, and their lines have the keys 812_1 and 812_2. Four
        // nested lines thus become two stored objects.
        realm.add(CombiBonusCartRealmModel("bcart", {boostedBet("bb1", 812), boostedBet("bb2", 812)}, at(0)));
        realm.add(cartBet("odds", 5, 100, 1, 7, 1));  // an odds bet on the same competition, held by nothing
    });
    write([&](platform::WriteTransaction& realm) {
        // The new list omits bb1 only, so combination 812 and its two lines are still needed by
        // bb2.
        realm.add(CombiBonusCartRealmModel("bcart", {boostedBet("bb2", 812)}, at(0)));
        m_helper.deleteBoostedOddsChildren(realm);
    });
    EXPECT_EQ(keys<CombiBonusCartBetRealmModel>(), (Keys{std::string("bb2")}));
    EXPECT_EQ(keys<CombiBonusRealmModel>(), (Keys{std::int64_t(812)}));
    EXPECT_EQ(keys<OfferBonusRealmModel>().size(), 2u);

    write([&](platform::WriteTransaction& realm) {
        realm.remove<CombiBonusCartRealmModel>(std::string("bcart"));
        m_helper.deleteBoostedOddsChildren(realm);
    });
    EXPECT_TRUE(keys<CombiBonusCartBetRealmModel>().empty());
    EXPECT_TRUE(keys<CombiBonusRealmModel>().empty());
    EXPECT_TRUE(keys<OfferBonusRealmModel>().empty());
    // The odds bet still refers to competition 7 and sport 1.
    EXPECT_EQ(keys<CompRealmModel>(), (Keys{std::int64_t(7)}));
    EXPECT_EQ(keys<SportsRealmModel>(), (Keys{std::int64_t(1)}));
    // No cart holds this bet, but the boosted-odds cleanup leaves odds bets alone, so it survives
    // and keeps its competition and sport.
    EXPECT_EQ(keys<CartBetRealmModel>().size(), 1u);
}

TEST_F(DeleteRealmBetChildrenHelperTest, TombraSports_KeepsLinesStillListedAnywhere) {
    // Five distinct lines are stored: "shared" sits in both the draft and the code slip, and
    // "orphan" is in no list. The first cleanup should therefore leave four.
    write([](platform::WriteTransaction& realm) {
        TombraSportsDraftRealmModel draft;
        draft.numtirInterne = 1;
        draft.bets = {tombraLine("draft-only"), tombraLine("shared")};
        realm.add(draft);
        realm.add(TombraSportsBetSlipRealmModel("code", 1, at(0), {tombraLine("shared"), tombraLine("code-only")},
                                                std::nullopt, std::nullopt, at(0)));
        realm.add(TombraSportsValidatedBetSlipRealmModel("validated", 1, {tombraLine("validated-only")}, "", at(0),
                                                         std::nullopt, false));
        realm.add(tombraLine("orphan"));
    });
    write([&](platform::WriteTransaction& realm) { m_helper.deleteTombraSportsChildren(realm); });
    EXPECT_EQ(keys<TombraSportsBetRealmModel>().size(), 4u);

    write([&](platform::WriteTransaction& realm) {
        // Only "draft-only" depended on the draft. "shared" remains because the code slip still
        // lists it.
        realm.remove<TombraSportsDraftRealmModel>(std::int64_t(1));
        m_helper.deleteTombraSportsChildren(realm);
    });
    EXPECT_EQ(keys<TombraSportsBetRealmModel>(),
              (Keys{std::string("shared"), std::string("code-only"), std::string("validated-only")}));
}

}  // namespace
}  // namespace quorva::test
