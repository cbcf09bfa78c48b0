/*
 * Implements the whole cart interface with fixed answers: reads give null or empty results, writes
 * report success, and arguments are not kept. The class can be used as it stands, and a subclass
 * replaces just the methods it needs. The methods share no state, so overriding one does not
 * change what another returns.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"

namespace quorva {

// A cart that holds nothing and stores nothing, every write a success: the base of the carts
// that only show or read (the gallery's, tests' offer readers), which override what they give.
class InertCartRepository : public CartRepositoryProtocol {
public:
    std::shared_ptr<CartDataModel> getCart() override { return nullptr; }
    std::shared_ptr<CartDataModel> cachedCart() const override { return nullptr; }
    void setCachedCart(std::shared_ptr<CartDataModel>) override {}
    // A subclass whose cart can change should override this too, since callers take an unchanged
    // revision as proof that earlier results still hold.
    std::uint64_t revision() const override { return 0; }
    WriteResult saveCart() override { return WriteResult::success({}); }
    WriteResult deleteCart() override { return WriteResult::success({}); }
    // The body is not run, although the result is a success.
    WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>&) override { return WriteResult::success({}); }
    // The completion runs inside the call, before it returns; an empty one is skipped.
    void queueSave(QueuedWriteCompletion done) override {
        if (done) done(QueuedWrite::stored);
    }
    void queueDelete(QueuedWriteCompletion done) override {
        if (done) done(QueuedWrite::stored);
    }
    // The callback is never called and the token is null, so callers must not dereference it
    // unchecked.
    std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()>) override { return nullptr; }
    std::vector<Offer1N2DataModel> offers1N2(const std::vector<std::int64_t>&) override { return {}; }
    std::vector<MarketDataModel> markets(const std::vector<std::int64_t>&) override { return {}; }
    std::vector<ButtonDataModel> buttons(const std::vector<std::string>&) override { return {}; }
    std::vector<CompDataModel> comps(const std::vector<std::int64_t>&) override { return {}; }
    std::vector<SportsDataModel> sports(const std::vector<std::int64_t>&) override { return {}; }
    std::vector<std::int64_t> storedEventIds() const override { return {}; }
    std::vector<std::int64_t> storedMarketIds() const override { return {}; }
    std::vector<std::string> storedButtonIds() const override { return {}; }
    std::vector<std::int64_t> storedCompIds() const override { return {}; }
    std::vector<std::int64_t> storedSportIds() const override { return {}; }
    void updateBets(const std::vector<Offer1N2DataModel>&, const std::vector<MarketDataModel>&,
                    const std::vector<ButtonDataModel>&, const std::vector<CompDataModel>&,
                    const std::vector<SportsDataModel>&) override {}
};

}  // namespace quorva
