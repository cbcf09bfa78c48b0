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
    // What became of a change queued for the store. When the store refuses one, the changes
    // queued after it before the refusal came back are not written (`dropped`): they were made
    // on top of the refused one, and undoing that one undoes them too.
    enum class QueuedWrite { stored, refused, dropped };
    using QueuedWriteCompletion = std::function<void(QueuedWrite)>;

    virtual ~CartRepositoryProtocol() = default;

    // The working copy, else the stored cart (then kept as the working copy); none without one.
    virtual std::shared_ptr<CartDataModel> getCart() = 0;
    virtual std::shared_ptr<CartDataModel> cachedCart() const = 0;
    // Setting none makes the next getCart() read the store again.
    virtual void setCachedCart(std::shared_ptr<CartDataModel> cart) = 0;
    // Grows whenever the working copy is read, set, dropped or refreshed from the offer here:
    // what was worked out from a copy still holds while this stays the same, stakes aside.
    virtual std::uint64_t revision() const = 0;
    // Every write of the cart keeps the order it was given in, whether the caller waits or not,
    // and every read of the store sees the writes given before it.

    // Stores the working copy (nothing to do without one), before returning.
    virtual WriteResult saveCart() = 0;
    // Deletes the stored cart and drops the working copy (kept when the write fails), before returning.
    virtual WriteResult deleteCart() = 0;
    // Runs `body` and deletes the cart in the same write; the working copy goes only when it succeeded.
    virtual WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) = 0;
    // Queues the working copy for the store and returns at once; `done` (may be empty) runs on
    // the main queue once the store has answered, before observers hear of the refusal.
    virtual void queueSave(QueuedWriteCompletion done) = 0;
    // Drops the working copy at once and queues the deletion of the stored cart; a refused
    // deletion makes the dropped copy the working copy again before `done` runs.
    virtual void queueDelete(QueuedWriteCompletion done) = 0;
    // A signal after every change of the stored cart, and on the main queue as soon as a change
    // is queued or undone, so that what shows the cart need not wait for the disk.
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
