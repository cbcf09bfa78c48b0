#pragma once

#include "platform/objectstore/Predicate.h"
#include "platform/objectstore/WriteTransaction.h"

namespace quorva {

// Inside a caller's write, deletes the stored bets, snapshots and pool-game lines that
// nothing refers to any more. Bets go before the snapshots they link to, so a snapshot
// whose last bet is deleted goes in the same call; competitions and sports come last.
class DeleteRealmBetChildrenHelper {
public:
    DeleteRealmBetChildrenHelper();

    void deleteOddsBettingChildren(platform::WriteTransaction& realm) const;
    void deleteBoostedOddsChildren(platform::WriteTransaction& realm) const;
    void deleteTombraSportsChildren(platform::WriteTransaction& realm) const;

    // "bets.@count == 0"
    const platform::Predicate noBetsPredicate;
    // "betSlip.@count == 0 AND cart.@count == 0"
    const platform::Predicate noCartNoBetSlipPredicate;
    // "bets.@count == 0 AND oddsBettingBets.@count == 0"
    const platform::Predicate noOddsBettingNorBoostedOddsBetsPredicate;
    // "bets.@count == 0 AND betSlips.@count == 0 AND validatedBetSlips.@count == 0"
    const platform::Predicate noDraftNorBetSlipPredicate;

private:
    template <class T>
    static void deleteMatching(platform::WriteTransaction& realm, const platform::Predicate& predicate);
};

}  // namespace quorva
