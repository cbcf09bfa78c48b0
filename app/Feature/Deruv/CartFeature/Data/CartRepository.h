#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSourceProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/OfferDBDataSource.h"
#include "platform/concurrency/OrderedWriter.h"
#include "platform/core/Result.h"
#include "platform/reactive/PassthroughSubject.h"

#include <memory>

namespace quorva {

// Holds the working copy of the cart; not locked, used from the main thread. The store's
// writes go through one ordered writer.
class CartRepository final : public CartRepositoryProtocol, public std::enable_shared_from_this<CartRepository> {
public:
    // Competitions and sports are read through the boosted-odds reader, which owns those queries.
    // Queued writes answer on `mainQueue`; without a writer every write runs inside its call.
    CartRepository(std::shared_ptr<CartDataSourceProtocol> cartDataSource,
                   std::shared_ptr<OfferDBDataSource> offerDBDataSource,
                   std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> boostedOddsDbDataSource,
                   std::shared_ptr<platform::OrderedWriter> writer = nullptr,
                   std::shared_ptr<platform::DispatchQueueProtocol> mainQueue = nullptr);

    std::shared_ptr<CartDataModel> getCart() override;
    std::shared_ptr<CartDataModel> cachedCart() const override { return m_cachedCart; }
    void setCachedCart(std::shared_ptr<CartDataModel> cart) override {
        m_cachedCart = std::move(cart);
        m_storeEmptied = false;
        ++m_revision;
    }
    std::uint64_t revision() const override { return m_revision; }
    WriteResult saveCart() override;
    WriteResult deleteCart() override;
    WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) override;
    void queueSave(QueuedWriteCompletion done) override;
    void queueDelete(QueuedWriteCompletion done) override;
    std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) override;

    std::vector<Offer1N2DataModel> offers1N2(const std::vector<std::int64_t>& identifiers) override;
    std::vector<MarketDataModel> markets(const std::vector<std::int64_t>& identifiers) override;
    std::vector<ButtonDataModel> buttons(const std::vector<std::string>& identifiers) override;
    std::vector<CompDataModel> comps(const std::vector<std::int64_t>& identifiers) override;
    std::vector<SportsDataModel> sports(const std::vector<std::int64_t>& identifiers) override;

    std::vector<std::int64_t> storedEventIds() const override;
    std::vector<std::int64_t> storedMarketIds() const override;
    std::vector<std::string> storedButtonIds() const override;
    std::vector<std::int64_t> storedCompIds() const override;
    std::vector<std::int64_t> storedSportIds() const override;

    void updateBets(const std::vector<Offer1N2DataModel>& offers, const std::vector<MarketDataModel>& markets,
                    const std::vector<ButtonDataModel>& buttons, const std::vector<CompDataModel>& comps,
                    const std::vector<SportsDataModel>& sports) override;

    // None when the stored type selection is unknown; a bet missing a snapshot is left out.
    static std::optional<CartDataModel> map(const CartRealmModel& cartRealmModel);

    // The last refusal of a write, shared with the writes on the writer's thread.
    struct Refusal;

private:

    // Runs `body` in the writers' order; a write given after a refused one of the same run is
    // dropped. `answer` gets the outcome on the main queue (inside the call without a writer).
    void queueWrite(std::function<WriteResult()> body, std::function<void(QueuedWrite)> answer);
    // Runs `body` in the writers' order before returning.
    WriteResult writeInOrder(const std::function<WriteResult()>& body);
    // Lets the observers know the working copy changed ahead of the store.
    void signalQueuedChange();

    std::shared_ptr<CartDataSourceProtocol> m_cartDataSource;
    std::shared_ptr<OfferDBDataSource> m_offerDBDataSource;
    std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> m_boostedOddsDbDataSource;
    std::shared_ptr<platform::OrderedWriter> m_writer;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::shared_ptr<Refusal> m_refusal;
    // The changes queued or undone here, told on the main queue.
    std::shared_ptr<platform::PassthroughSubject<platform::Unit>> m_queuedChanges =
        std::make_shared<platform::PassthroughSubject<platform::Unit>>();
    std::shared_ptr<CartDataModel> m_cachedCart;
    std::uint64_t m_revision = 0;
    // Numbers the runs of writes between two refusals answered here.
    std::uint64_t m_run = 0;
    // A deletion is queued and nothing saved since: the store is as good as empty.
    bool m_storeEmptied = false;
};

}  // namespace quorva
