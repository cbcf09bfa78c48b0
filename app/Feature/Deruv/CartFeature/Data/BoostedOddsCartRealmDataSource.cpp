/*
 * Saves, reads, deletes and observes the stored boosted-odds cart, and refreshes the snapshots its
 * bets rely on. Changes go through RealmDB::write, and those that save or remove a cart call the
 * delete helper in the same transaction, so the cart and its children change together. The
 * identifier lists report which comps, sports and combinations are stored, and updateBets writes
 * new versions of such rows.
 */
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSource.h"

#include "app/Data/Source/Store/CompRealmModel.h"
#include "app/Data/Source/Store/SportsRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartBetDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CartBetDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/StoredObjects.h"

namespace quorva {

BoostedOddsCartRealmDataSource::BoostedOddsCartRealmDataSource(
    std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper)
    : m_deleteHelper(std::move(deleteHelper)) {}

std::optional<CombiBonusCartRealmModel> BoostedOddsCartRealmDataSource::storedCart() const {
    auto carts = storedObjects<CombiBonusCartRealmModel>();
    if (carts.empty()) return std::nullopt;
    // The first cart is enough because saveCart removes those under other identifiers. It is moved
    // out of the local vector to spare a copy of its bets.
    return std::move(carts.front());
}

BoostedOddsCartRealmDataSource::WriteResult BoostedOddsCartRealmDataSource::saveCart(
    const CombiBonusCartRealmModel& cart) {
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        // One cart only: an older cart under another id goes in the same write.
        realm.removeAll<CombiBonusCartRealmModel>(platform::Query::where(platform::Predicate::compare(
            "id", platform::Predicate::Operator::notEqual, platform::StoreValue(cart.id))));
        realm.add(cart);
        // Runs after the add, so the helper works on a store that already holds the new cart and
        // its bets. Without a helper the step is skipped and the children stay.
        if (m_deleteHelper) m_deleteHelper->deleteBoostedOddsChildren(realm);
    });
}

// Works inside the caller's transaction and opens none, so the removal can join a larger write.
// Both public-facing variants below go through it.
void BoostedOddsCartRealmDataSource::deleteCart(platform::WriteTransaction& realm) const {
    realm.removeAll<CombiBonusCartRealmModel>();
    if (m_deleteHelper) m_deleteHelper->deleteBoostedOddsChildren(realm);
}

BoostedOddsCartRealmDataSource::WriteResult BoostedOddsCartRealmDataSource::deleteCart() {
    // Without a realm there is no cart to remove, which counts as success, not as an error.
    if (!RealmDB::realm()) return platform::ok();
    return RealmDB::write([&](platform::WriteTransaction& realm) { deleteCart(realm); });
}

BoostedOddsCartRealmDataSource::WriteResult BoostedOddsCartRealmDataSource::deleteCart(
    const std::function<void(platform::WriteTransaction&)>& body) {
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        // The body runs before the removal, so it can still read the cart, and both belong to one
        // transaction. It must not be empty: calling an empty std::function throws.
        body(realm);
        deleteCart(realm);
    });
}

std::unique_ptr<platform::NotificationToken> BoostedOddsCartRealmDataSource::observeBets(
    std::function<void()> onChange) {
    return observeStoredObjects<CombiBonusCartRealmModel>(std::move(onChange));
}

std::vector<std::int64_t> BoostedOddsCartRealmDataSource::storedCompIds() const {
    std::vector<std::int64_t> ids;
    // Not filtered by cart: the list covers the stored comps whichever bet refers to them.
    for (const auto& comp : storedObjects<CompRealmModel>()) ids.push_back(comp.compId);
    return ids;
}

std::vector<std::int64_t> BoostedOddsCartRealmDataSource::storedSportIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& sport : storedObjects<SportsRealmModel>()) ids.push_back(sport.sportId);
    return ids;
}

std::vector<std::int64_t> BoostedOddsCartRealmDataSource::storedMarketBonusIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& combination : storedObjects<CombiBonusRealmModel>()) ids.push_back(combination.marketBonusId);
    return ids;
}

BoostedOddsCartRealmDataSource::WriteResult BoostedOddsCartRealmDataSource::updateBets(
    const std::vector<CompDataModel>& comps, const std::vector<SportsDataModel>& sports,
    const std::vector<OfferBonusDataModel>& offerBonus, const std::vector<BoostedOddsDataModel>& boostedOdds) {
    // With four empty lists there is nothing to write, so no transaction is opened.
    if (comps.empty() && sports.empty() && offerBonus.empty() && boostedOdds.empty()) return platform::ok();
    if (!RealmDB::realm()) return platform::ok();
    // One transaction for all four lists, so that a reader does not find new odds beside old
    // comps. The cart and its list of bets are not written here, only the rows they share.
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        for (const auto& row : comps) realm.add(toRealmModel(row));
        for (const auto& row : sports) realm.add(toRealmModel(row));
        for (const auto& row : offerBonus) realm.add(BoostedOddsCartBetMapping::realmModel(row));
        for (const auto& row : boostedOdds) realm.add(BoostedOddsCartBetMapping::realmModel(row));
    });
}

}  // namespace quorva
