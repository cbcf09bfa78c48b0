/*
 * Checks the stored model classes: their default values, the keys they derive, the conversion
 * between undefined values and optionals, and a full trip through the store file. The first three
 * groups work on objects in memory. The last writes one transaction of parent objects, reopens the
 * store and reads parents and nested children back by primary key. Each object read must equal the
 * one written, so a field lost in storage shows up as a mismatch.
 */
#include "app/Data/Source/Store/FavoriteCompetitionRealmModel.h"
#include "app/Data/Source/Store/FavoriteEventRealmModel.h"
#include "app/Data/Source/Store/FavoriteMarketTypeRealmModel.h"
#include "app/Data/Source/Store/RealmUndefinable.h"
#include "tests/app/Data/Source/Store/RealmTestEnvironment.h"
#include "tests/app/Data/Source/Store/StoreSamples.h"

#include <gtest/gtest.h>

#include <regex>

namespace quorva::test {
namespace {

// Accepts only a whole string in the version 4 UUID layout: the third group starts with 4 and the
// fourth with 8, 9, A or B. Lowercase digits are rejected. The pattern is static so that it is
// compiled once.
bool isUuidText(const std::string& text) {
    static const std::regex pattern("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    return std::regex_match(text, pattern);
}

TEST(StoredClasses, Defaults_AreTheUndefinedValues) {
    // Carts take the current time on construction, so the expected date is bracketed by two clock
    // readings instead of being compared with a fixed value.
    const auto before = std::chrono::system_clock::now();
    CartRealmModel cart;
    CombiBonusCartRealmModel boostedCart;
    const auto after = std::chrono::system_clock::now();
    EXPECT_TRUE(isUuidText(cart.id));
    EXPECT_TRUE(cart.betList.empty());
    EXPECT_EQ(cart.combinedStake, 10);
    EXPECT_EQ(cart.multipleStake, 10);
    EXPECT_EQ(cart.multipleType, 2);
    EXPECT_EQ(cart.privateLastUserTypeSelection, 0);
    EXPECT_TRUE(cart.creationDate >= before && cart.creationDate <= after);
    EXPECT_TRUE(boostedCart.creationDate >= before && boostedCart.creationDate <= after);

    CartBetRealmModel cartBet;
    EXPECT_EQ(cartBet.stake, 10);
    // One check covers all five: it passes only if every optional snapshot is empty.
    EXPECT_FALSE(cartBet.offer || cartBet.market || cartBet.button || cartBet.comp || cartBet.sport);
    EXPECT_EQ(CombiBonusCartBetRealmModel().stake, 10);

    OddsBettingValidatedBetRealmModel bet;
    // Compares nine integer fields with nine copies of -1 in one step, so a failure prints the
    // whole list and the position shows the field at fault.
    EXPECT_EQ(std::vector<std::int64_t>({bet.marketId, bet.eventId, bet.indexList, bet.marketType, bet.outcomePos,
                                         bet.stake, bet.sportId, bet.compId, bet.statId}),
              std::vector<std::int64_t>(9, -1));
    // The joined text is empty only if each of the six strings is.
    EXPECT_EQ(bet.eventName + bet.marketLabel + bet.selectedOutcome + bet.sportName + bet.compName + bet.compFlag, "");
    EXPECT_EQ(bet.startTs, platform::Date{});
    EXPECT_EQ(bet.finTs, platform::Date{});
    EXPECT_EQ(bet.odds, -1.0);
    EXPECT_FALSE(bet.result.has_value());
    EXPECT_FALSE(bet.isBoostEnabled);
    EXPECT_EQ(OddsBettingValidatedBetSlipRealmModel().privateType, 0);
    EXPECT_FALSE(TombraSportsValidatedBetSlipRealmModel().resultedDate.has_value());

    BetSlipRealmModel slip;
    EXPECT_TRUE(isUuidText(slip.id));
    EXPECT_EQ(slip.combinedStake, 10);
    EXPECT_EQ(slip.multipleType, 2);
    EXPECT_FALSE(slip.serviceCartUId || slip.qrCodeImageData);
    // Unlike the carts above, a default slip starts with the undefined date rather than the
    // current time.
    EXPECT_EQ(slip.creationDate, platform::Date{});
    EXPECT_EQ(slip.privateTypeSelection, 0);
    EXPECT_EQ(TombraSportsBetSlipRealmModel().numtirInterne, -1);

    CombiBonusRealmModel combi;
    EXPECT_EQ(combi.marketBonusId, -1);
    EXPECT_EQ(combi.coteBefore, -1.0);
    EXPECT_EQ(combi.marketTypeLabel, "");
    EXPECT_EQ(combi.finTs, platform::Date{});
    // Every new object needs its own id, because two objects of a class with equal keys would
    // share one stored row.
    EXPECT_NE(UuidRealmObject().id, UuidRealmObject().id);
}

TEST(StoredClasses, DerivedKeys_JoinIdentifiersWithUnderscore) {
    struct Case {
        const char* name;
        std::string key;
        std::string expected;
    };
    // The button key joins the first and fourth arguments, 57 and 2, into "57_2"; the bonus line
    // joins the second and sixth, 812 and 3, into "812_3". Undefined parts are not skipped, so
    // fully undefined objects all get the key "-1_-1".
    const Case cases[] = {
        {"outcome", ButtonRealmModel(57, "1", 1.5, 2, 0, 0, 0, "").buttonId, "57_2"},
        {"undefined outcome", ButtonRealmModel(-1, "", -1.0, -1, -1, -1, -1, "").buttonId, "-1_-1"},
        {"line", OfferBonusRealmModel(1, 812, 1.5, "", "", 3, 1, 1, 1).offerBonusId, "812_3"},
        {"undefined line", OfferBonusRealmModel(-1, -1, -1.0, "", "", -1, -1, -1, -1).offerBonusId, "-1_-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key, c.expected);
    }
}

TEST(RealmUndefinable, DefinedValue_IsAbsentOnlyForTheUndefinedValue) {
    EXPECT_FALSE(RealmUndefinable<std::int64_t>::definedValue(-1));
    EXPECT_FALSE(RealmUndefinable<double>::definedValue(-1.0));
    EXPECT_FALSE(RealmUndefinable<std::string>::definedValue(""));
    EXPECT_FALSE(RealmUndefinable<platform::Date>::definedValue(platform::Date{}));
    // Zero and a single space are real values and must not be mistaken for undefined. An empty
    // optional never equals a plain value, so these lines also check that something is present.
    EXPECT_EQ(RealmUndefinable<std::int64_t>::definedValue(0), 0);
    EXPECT_EQ(RealmUndefinable<double>::definedValue(0.0), 0.0);
    EXPECT_EQ(RealmUndefinable<std::string>::definedValue(" "), " ");
    EXPECT_EQ(RealmUndefinable<platform::Date>::definedValue(at(1)), at(1));
    // The opposite direction: an absent value is stored as -1, and a present one passes through
    // unchanged.
    EXPECT_EQ(RealmUndefinable<std::int64_t>::valueOrUndefined(std::nullopt), -1);
    EXPECT_EQ(RealmUndefinable<platform::Date>::valueOrUndefined(at(5)), at(5));
}

// Looks the object up by the primary key of the expected one and compares the two as a whole. The
// trace names the class, since failures from all instantiations point at the same lines. A failed
// ASSERT ends only this call, so the caller goes on to check the remaining objects.
template <class T>
void expectStored(platform::ObjectStore& store, const T& expected) {
    SCOPED_TRACE(T::objectClass().name);
    auto read = store.object<T>(T::objectClass().primaryKeyValue(&expected));
    ASSERT_TRUE(read.isSuccess());
    ASSERT_TRUE(read.value().has_value());
    EXPECT_TRUE(*read.value() == expected);
}

TEST(StoredClasses, RoundTrip_EveryClassThroughTheStoreFile) {
    RealmTestEnvironment environment;
    const CartRealmModel cart("cart", 2, {cartBet("cb1", 5)}, 15, 20, 3, at(42));
    const CombiBonusCartRealmModel boostedCart("bcart", {boostedBet("bb1", 812)}, at(43));
    const BetSlipRealmModel betSlip("slip", 3, {cartBet("cb2", 6, 200, 2, 8, 2)}, 11, 12, 2, "X-1",
                                    platform::StoreBytes{0x89, 'P', 'N', 'G'}, at(44));
    // The two absent optionals must come back absent, in contrast to the slip above, which has
    // both values set.
    const CombiBonusBetSlipRealmModel boostedSlip("bslip", {boostedBet("bb2", 813, 9, 3)}, std::nullopt, std::nullopt,
                                                  at(45));
    const TombraSportsBetSlipRealmModel tombraSlip("tslip", 99, at(46), {tombraLine("L1")}, "X-2", platform::StoreBytes{1},
                                                   at(47));
    TombraSportsDraftRealmModel draft;
    draft.numtirInterne = 99;
    // The second line has several events, one of them with commas inside, so list elements must be
    // kept apart without splitting on their text.
    draft.bets = {tombraLine("L1"), tombraLine("L2", {"1:A", "2:1,N,2"})};
    draft.selectedBetId = "L2";
    draft.expirationDate = at(48);
    // One bet without a result and one with it, so both states of the optional child pass through
    // the store.
    const auto oddsValidated = oddsSlip("v1", {validatedBet("vb1", 10), validatedBet("vb2", 11, 1)});
    CombiBonusValidatedBetSlipRealmModel boostedValidated;
    boostedValidated.id = "v2";
    CombiBonusValidatedBetRealmModel combination;
    combination.outcomes = {"1", "N"};
    // The result has to exist before the next statement writes through it. The combination must
    // also be complete before it is copied into betList.
    combination.result = CombiBonusValidatedBetResultRealmModel{};
    combination.result->privateOutcomeResult = 2;
    boostedValidated.betList = {combination};
    const TombraSportsValidatedBetSlipRealmModel tombraValidated("v3", 99, {tombraLine("L1")}, "X-3", at(49), at(50), true);
    const FavoriteEventRealmModel favoriteEvent(5, 1, at(51));
    const FavoriteMarketTypeRealmModel favoriteMarketType(3);
    const FavoriteCompetitionRealmModel favoriteCompetition(1, 7);

    // Only the parents are added here. The nested bets, snapshots and results are looked up by
    // their own keys below, which shows that adding a parent stores its children too.
    ASSERT_TRUE(RealmDB::write([&](platform::WriteTransaction& realm) {
        realm.add(cart);
        realm.add(boostedCart);
        realm.add(betSlip);
        realm.add(boostedSlip);
        realm.add(tombraSlip);
        realm.add(draft);
        realm.add(oddsValidated);
        realm.add(boostedValidated);
        realm.add(tombraValidated);
        realm.add(favoriteEvent);
        realm.add(favoriteMarketType);
        realm.add(favoriteCompetition);
    }).isSuccess());

    // Without this, the reads below could be served by the store that is still open rather than by
    // the file.
    environment.reopen();
    auto store = RealmDB::realm();
    ASSERT_TRUE(store);
    expectStored(*store, cart);
    expectStored(*store, cart.betList[0]);
    expectStored(*store, *cart.betList[0].offer);
    expectStored(*store, *cart.betList[0].market);
    expectStored(*store, *cart.betList[0].button);
    expectStored(*store, *cart.betList[0].comp);
    expectStored(*store, *cart.betList[0].sport);
    expectStored(*store, boostedCart);
    expectStored(*store, boostedCart.betList[0]);
    expectStored(*store, *boostedCart.betList[0].combiBonus);
    // The second line of bonus 812, stored under the key "812_2".
    expectStored(*store, boostedCart.betList[0].offers[1]);
    expectStored(*store, betSlip);
    expectStored(*store, boostedSlip);
    expectStored(*store, tombraSlip);
    expectStored(*store, draft);
    expectStored(*store, draft.bets[1]);
    expectStored(*store, oddsValidated);
    expectStored(*store, *oddsValidated.betList[1].result);
    expectStored(*store, boostedValidated);
    expectStored(*store, *boostedValidated.betList[0].result);
    expectStored(*store, tombraValidated);
    expectStored(*store, favoriteEvent);
    expectStored(*store, favoriteMarketType);
    expectStored(*store, favoriteCompetition);
    // The line shared by the draft and both slips is one stored object.
    EXPECT_EQ(store->count<TombraSportsBetRealmModel>().value(), 2u);
    // The cart and the boosted cart share sport 1, the bet slip uses 2 and the boosted slip 3.
    EXPECT_EQ(store->count<SportsRealmModel>().value(), 3u);
}

}  // namespace
}  // namespace quorva::test
