#pragma once

#include "app/Data/Source/Store/CartRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/ButtonDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CompDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/MarketDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/Offer1N2DataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/SportsDataModel.h"
#include "platform/core/Result.h"
#include "platform/objectstore/NotificationToken.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The object-store access of the cart. There is one stored cart at most.
class CartDataSourceProtocol {
public:
    using WriteResult = platform::Result<platform::Unit, platform::ObjectStoreError>;

    virtual ~CartDataSourceProtocol() = default;

    // Every stored cart, in store order; none when the store cannot be opened.
    virtual std::vector<CartRealmModel> storedCarts() const = 0;
    // Stores the cart in place of any other, then drops what no longer belongs to anything.
    virtual WriteResult save(const CartRealmModel& cart) = 0;
    virtual void save(const CartRealmModel& cart, platform::WriteTransaction& realm) = 0;
    // Deletes every stored cart (and their orphans); nothing to delete is a success.
    virtual WriteResult deleteCart() = 0;
    virtual void deleteCart(platform::WriteTransaction& realm) = 0;
    // Runs `body` and then the cart deletion in one write: both or neither are kept.
    virtual WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) = 0;
    // Deletes the stored carts with these ids only.
    virtual WriteResult deleteCarts(const std::vector<std::string>& ids) = 0;

    // An empty signal after every change of the stored carts; one signal when it cannot observe.
    virtual std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) = 0;

    virtual std::vector<std::int64_t> storedEventIds() const = 0;
    virtual std::vector<std::int64_t> storedMarketIds() const = 0;
    virtual std::vector<std::string> storedButtonIds() const = 0;
    virtual std::vector<std::int64_t> storedCompIds() const = 0;
    virtual std::vector<std::int64_t> storedSportIds() const = 0;

    virtual WriteResult updateSnapshots(const std::vector<Offer1N2DataModel>& offers,
                                        const std::vector<MarketDataModel>& markets,
                                        const std::vector<ButtonDataModel>& buttons,
                                        const std::vector<CompDataModel>& comps,
                                        const std::vector<SportsDataModel>& sports) = 0;
};

}  // namespace quorva
