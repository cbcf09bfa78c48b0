/*
 * Reads, replaces, deletes and watches the stored cart, and refreshes the offer snapshots its bets
 * point to. The overloads that take a transaction do the work inside a write that is already open;
 * the others open one through RealmDB and return its result. Changes to the cart are followed, in
 * the same write, by the delete helper, which has to see the store as the change leaves it.
 */
#include "app/Feature/Deruv/CartFeature/Data/CartDataSource.h"

#include "app/Data/Source/Store/RealmDB.h"
#include "app/Feature/Deruv/CartFeature/Data/CartBetDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/StoredObjects.h"

namespace quorva {

CartDataSource::CartDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper)
    : m_deleteHelper(std::move(deleteHelper)) {}

std::vector<CartRealmModel> CartDataSource::storedCarts() const { return storedObjects<CartRealmModel>(); }

// With cart "A" stored, saving "B" removes "A" because its id differs, then adds "B". Saving "A"
// again matches nothing to remove and goes straight to the add.
void CartDataSource::save(const CartRealmModel& cart, platform::WriteTransaction& realm) {
    // One cart only: a cart stored under another id (an older one) goes in the same write,
    // found by its key alone rather than by reading every stored cart whole.
    realm.removeAll<CartRealmModel>(platform::Query::where(
        platform::Predicate::compare("id", platform::Predicate::Operator::notEqual, platform::StoreValue(cart.id))));
    realm.add(cart);
    // Has to come after the add: before it, the children of the cart being saved would not yet be
    // held by that cart. Without a helper this step is skipped.
    if (m_deleteHelper) m_deleteHelper->deleteOddsBettingChildren(realm);
}

// Opens the write itself; use the overload with a transaction to save the cart along with other
// changes.
CartDataSource::WriteResult CartDataSource::save(const CartRealmModel& cart) {
    return RealmDB::write([&](platform::WriteTransaction& realm) { save(cart, realm); });
}

// Removes the stored carts whatever their id, then lets the helper deal with the children they
// leave behind.
void CartDataSource::deleteCart(platform::WriteTransaction& realm) {
    realm.removeAll<CartRealmModel>();
    if (m_deleteHelper) m_deleteHelper->deleteOddsBettingChildren(realm);
}

CartDataSource::WriteResult CartDataSource::deleteCart() {
    // Without a store there is no cart to delete, which counts as success.
    if (!RealmDB::realm()) return platform::ok();
    return RealmDB::write([&](platform::WriteTransaction& realm) { deleteCart(realm); });
}

CartDataSource::WriteResult CartDataSource::deleteCart(const std::function<void(platform::WriteTransaction&)>& body) {
    // There is no early return for a missing store here, since body has work of its own that must
    // not be skipped silently. Body runs first and so still finds the cart in place.
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        body(realm);
        deleteCart(realm);
    });
}

CartDataSource::WriteResult CartDataSource::deleteCarts(const std::vector<std::string>& ids) {
    // Returns before a transaction is opened, so an empty list costs no write.
    if (ids.empty()) return platform::ok();
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        for (const auto& id : ids) realm.remove<CartRealmModel>(platform::StoreValue(id));
        // Runs once after the loop, when the listed carts are all gone, rather than once per cart.
        if (m_deleteHelper) m_deleteHelper->deleteOddsBettingChildren(realm);
    });
}

std::unique_ptr<platform::NotificationToken> CartDataSource::observeBets(std::function<void()> onChange) {
    return observeStoredObjects<CartRealmModel>(std::move(onChange));
}

std::vector<std::int64_t> CartDataSource::storedEventIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& offer : storedObjects<Offer1N2RealmModel>()) ids.push_back(offer.eventId);
    return ids;
}

std::vector<std::int64_t> CartDataSource::storedMarketIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& market : storedObjects<MarketRealmModel>()) ids.push_back(market.marketId);
    return ids;
}

std::vector<std::string> CartDataSource::storedButtonIds() const {
    std::vector<std::string> ids;
    for (const auto& button : storedObjects<ButtonRealmModel>()) ids.push_back(button.buttonId);
    return ids;
}

// Taken from the events' compRef, not from the stored competitions, so a competition is listed
// even if its own row is not stored. Repeats are kept: events with compRef 5, 5 and 9 give 5, 5,
// 9.
std::vector<std::int64_t> CartDataSource::storedCompIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& offer : storedObjects<Offer1N2RealmModel>()) ids.push_back(offer.compRef);
    return ids;
}

// Follows the events in the same way, with one entry per stored event and repeats kept.
std::vector<std::int64_t> CartDataSource::storedSportIds() const {
    std::vector<std::int64_t> ids;
    for (const auto& offer : storedObjects<Offer1N2RealmModel>()) ids.push_back(offer.sportId);
    return ids;
}

CartDataSource::WriteResult CartDataSource::updateSnapshots(const std::vector<Offer1N2DataModel>& offers,
                                                            const std::vector<MarketDataModel>& markets,
                                                            const std::vector<ButtonDataModel>& buttons,
                                                            const std::vector<CompDataModel>& comps,
                                                            const std::vector<SportsDataModel>& sports) {
    // Both checks come before the write: no rows, or no store to hold them, is a success with
    // nothing done.
    if (offers.empty() && markets.empty() && buttons.empty() && comps.empty() && sports.empty()) return platform::ok();
    if (!RealmDB::realm()) return platform::ok();
    // The five kinds of row go into one write. The row type selects the toRealmModel overload, and
    // nothing is removed here, so the delete helper is not called.
    return RealmDB::write([&](platform::WriteTransaction& realm) {
        for (const auto& row : offers) realm.add(toRealmModel(row));
        for (const auto& row : markets) realm.add(toRealmModel(row));
        for (const auto& row : buttons) realm.add(toRealmModel(row));
        for (const auto& row : comps) realm.add(toRealmModel(row));
        for (const auto& row : sports) realm.add(toRealmModel(row));
    });
}

}  // namespace quorva
