/*
 * Declares the object-store access for the cart and the snapshots under its bets. Saving and
 * deleting come in two forms: one opens its own write and returns a WriteResult, the other joins a
 * transaction the caller already holds and returns nothing. The stored-id methods supply keys for
 * looking up fresh rows, which updateSnapshots then writes back.
 */
#pragma once

#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The cart in the object store, through RealmDB.
class CartDataSource final : public CartDataSourceProtocol {
public:
    explicit CartDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper);

    std::vector<CartRealmModel> storedCarts() const override;
    WriteResult save(const CartRealmModel& cart) override;
    // For callers that store the cart together with other objects; the outcome is that of their
    // own write.
    void save(const CartRealmModel& cart, platform::WriteTransaction& realm) override;
    WriteResult deleteCart() override;
    void deleteCart(platform::WriteTransaction& realm) override;
    WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) override;
    WriteResult deleteCarts(const std::vector<std::string>& ids) override;
    std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) override;
    std::vector<std::int64_t> storedEventIds() const override;
    std::vector<std::int64_t> storedMarketIds() const override;
    std::vector<std::string> storedButtonIds() const override;
    std::vector<std::int64_t> storedCompIds() const override;
    std::vector<std::int64_t> storedSportIds() const override;
    WriteResult updateSnapshots(const std::vector<Offer1N2DataModel>& offers,
                                const std::vector<MarketDataModel>& markets,
                                const std::vector<ButtonDataModel>& buttons, const std::vector<CompDataModel>& comps,
                                const std::vector<SportsDataModel>& sports) override;

private:
    // May be null: it is tested before each use, and the cart is then written or deleted without
    // the clean-up of its children.
    std::shared_ptr<const DeleteRealmBetChildrenHelper> m_deleteHelper;
};

}  // namespace quorva
