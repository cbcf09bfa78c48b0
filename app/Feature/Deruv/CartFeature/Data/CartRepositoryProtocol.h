#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CartDataSourceProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// The shared entry to the cart: a working copy in memory and its stored counterpart.
class CartRepositoryProtocol {
public:
    using WriteResult = CartDataSourceProtocol::WriteResult;

    virtual ~CartRepositoryProtocol() = default;

    // The working copy, else the stored cart (then kept as the working copy); none without one.
    virtual std::shared_ptr<CartDataModel> getCart() = 0;
    virtual std::shared_ptr<CartDataModel> cachedCart() const = 0;
    // Setting none makes the next getCart() read the store again.
    virtual void setCachedCart(std::shared_ptr<CartDataModel> cart) = 0;
    // Grows whenever the working copy is read, set, dropped or refreshed from the offer here:
    // what was worked out from a copy still holds while this stays the same, stakes aside.
    virtual std::uint64_t revision() const = 0;
    // Stores the working copy (nothing to do without one).
    virtual WriteResult saveCart() = 0;
    // Deletes the stored cart and drops the working copy (kept when the write fails).
    virtual WriteResult deleteCart() = 0;
    // Runs `body` and deletes the cart in the same write; the working copy goes only when it succeeded.
    virtual WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) = 0;
    virtual std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) = 0;

    // Offer rows by identifier; a failed read is logged and gives no rows.
    virtual std::vector<Offer1N2DataModel> offers1N2(const std::vector<std::int64_t>& identifiers) = 0;
    virtual std::vector<MarketDataModel> markets(const std::vector<std::int64_t>& identifiers) = 0;
    virtual std::vector<ButtonDataModel> buttons(const std::vector<std::string>& identifiers) = 0;
    virtual std::vector<CompDataModel> comps(const std::vector<std::int64_t>& identifiers) = 0;
    virtual std::vector<SportsDataModel> sports(const std::vector<std::int64_t>& identifiers) = 0;

    // Identifiers of every stored snapshot (cart and stored slips share them).
    virtual std::vector<std::int64_t> storedEventIds() const = 0;
    virtual std::vector<std::int64_t> storedMarketIds() const = 0;
    virtual std::vector<std::string> storedButtonIds() const = 0;
    virtual std::vector<std::int64_t> storedCompIds() const = 0;
    virtual std::vector<std::int64_t> storedSportIds() const = 0;

    // Rewrites the stored snapshots and the working copy's bets from fresh offer rows.
    virtual void updateBets(const std::vector<Offer1N2DataModel>& offers, const std::vector<MarketDataModel>& markets,
                            const std::vector<ButtonDataModel>& buttons, const std::vector<CompDataModel>& comps,
                            const std::vector<SportsDataModel>& sports) = 0;
};

}  // namespace quorva
