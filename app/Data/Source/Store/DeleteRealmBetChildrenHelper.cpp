/*
 * Removes stored cart objects that have lost their last reference, working inside the write
 * transaction the caller passes in. The constructor prepares the reference tests once, and the
 * delete methods apply them type by type through deleteMatching. Sports and competitions are
 * shared by both carts, so the two cart cleanups use the same stricter test for them.
 */
#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"

#include "app/Data/Source/Store/ButtonRealmModel.h"
#include "app/Data/Source/Store/CartBetRealmModel.h"
#include "app/Data/Source/Store/CombiBonusCartBetRealmModel.h"
#include "app/Data/Source/Store/CombiBonusRealmModel.h"
#include "app/Data/Source/Store/CompRealmModel.h"
#include "app/Data/Source/Store/MarketRealmModel.h"
#include "app/Data/Source/Store/Offer1N2RealmModel.h"
#include "app/Data/Source/Store/OfferBonusRealmModel.h"
#include "app/Data/Source/Store/SportsRealmModel.h"
#include "app/Data/Source/Store/TombraSportsBetRealmModel.h"

namespace quorva {

using platform::Predicate;

// Each name must match a backlink in the schema of the type it is applied to. The members are
// const, so the tests stay fixed for the life of the helper.
DeleteRealmBetChildrenHelper::DeleteRealmBetChildrenHelper()
    : noBetsPredicate(Predicate::noBacklinks("bets")),
      noCartNoBetSlipPredicate(Predicate::noBacklinks("betSlip") && Predicate::noBacklinks("cart")),
      noOddsBettingNorBoostedOddsBetsPredicate(Predicate::noBacklinks("bets") &&
                                               Predicate::noBacklinks("oddsBettingBets")),
      noDraftNorBetSlipPredicate(Predicate::noBacklinks("bets") && Predicate::noBacklinks("betSlips") &&
                                 Predicate::noBacklinks("validatedBetSlips")) {}

// Defined here and not in the header because it is private and used only by the methods below,
// which instantiate it for each type.
template <class T>
void DeleteRealmBetChildrenHelper::deleteMatching(platform::WriteTransaction& realm, const Predicate& predicate) {
    realm.removeAll<T>(platform::Query::where(predicate));
}

// Bets must go first, since a bet that still exists counts in the "bets" of its offer, market and
// button. For example, a market whose single bet has neither cart nor slip drops from 1 backlink
// to 0 at the first step and is then removed at the third.
void DeleteRealmBetChildrenHelper::deleteOddsBettingChildren(platform::WriteTransaction& realm) const {
    deleteMatching<CartBetRealmModel>(realm, noCartNoBetSlipPredicate);
    deleteMatching<Offer1N2RealmModel>(realm, noBetsPredicate);
    deleteMatching<MarketRealmModel>(realm, noBetsPredicate);
    deleteMatching<ButtonRealmModel>(realm, noBetsPredicate);
    // A sport with 0 odds-betting bets but 1 boosted bet fails this test and stays, so cleaning
    // one cart does not strip the other.
    deleteMatching<SportsRealmModel>(realm, noOddsBettingNorBoostedOddsBetsPredicate);
    deleteMatching<CompRealmModel>(realm, noOddsBettingNorBoostedOddsBetsPredicate);
}

// Follows the same order as the odds-betting cleanup, with the combination and its offer in place
// of offer, market and button.
void DeleteRealmBetChildrenHelper::deleteBoostedOddsChildren(platform::WriteTransaction& realm) const {
    deleteMatching<CombiBonusCartBetRealmModel>(realm, noCartNoBetSlipPredicate);
    deleteMatching<CombiBonusRealmModel>(realm, noBetsPredicate);
    deleteMatching<OfferBonusRealmModel>(realm, noBetsPredicate);
    deleteMatching<SportsRealmModel>(realm, noOddsBettingNorBoostedOddsBetsPredicate);
    deleteMatching<CompRealmModel>(realm, noOddsBettingNorBoostedOddsBetsPredicate);
}

void DeleteRealmBetChildrenHelper::deleteTombraSportsChildren(platform::WriteTransaction& realm) const {
    // All three backlinks must be empty: one remaining bet, slip or validated slip is enough to
    // keep the line.
    deleteMatching<TombraSportsBetRealmModel>(realm, noDraftNorBetSlipPredicate);
}

}  // namespace quorva
