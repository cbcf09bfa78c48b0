/*
 * Builds a cart store on top of an in-memory repository, so that pictures can be drawn without a
 * database. The repository holds one cart for its whole life, answers writes with success and
 * lookups with empty lists. What is shown therefore depends on the use case passed in.
 */
#include "app/Feature/Deruv/CartFeature/GalleryCartStore.h"

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Domain/CartStoreUseCase.h"

namespace quorva {

namespace {

// A stored cart that is never stored: the use case computes what the pictures show.
class GalleryCartRepository final : public CartRepositoryProtocol {
public:
    std::shared_ptr<CartDataModel> getCart() override { return m_cart; }
    std::shared_ptr<CartDataModel> cachedCart() const override { return m_cart; }
    // The replacement is ignored, so both getters keep returning the same cart object.
    void setCachedCart(std::shared_ptr<CartDataModel>) override {}
    // A constant, since the repository itself never replaces or reloads its cart.
    std::uint64_t revision() const override { return 1; }
    // Writes claim success so that callers do not take their path for a refused change.
    WriteResult saveCart() override { return WriteResult::success({}); }
    WriteResult deleteCart() override { return WriteResult::success({}); }
    WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>&) override { return WriteResult::success({}); }
    // The completion runs inside this call, before it returns, so the caller must be ready for its
    // answer by then. An empty completion is skipped, because calling an empty std::function
    // throws.
    void queueSave(QueuedWriteCompletion done) override {
        if (done) done(QueuedWrite::stored);
    }
    void queueDelete(QueuedWriteCompletion done) override {
        if (done) done(QueuedWrite::stored);
    }
    // The callback is dropped and there is no token to hold: no change of bets is ever announced.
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

private:
    // Created with the repository, so the getters never return null.
    std::shared_ptr<CartDataModel> m_cart = std::make_shared<CartDataModel>();
};

}  // namespace

// Each call makes a new repository, so two gallery stores do not share a cart object.
std::shared_ptr<CartStoreUseCase> makeGalleryCartStore(std::shared_ptr<const CartUseCaseProtocol> cartUseCase) {
    return std::make_shared<CartStoreUseCase>(std::make_shared<GalleryCartRepository>(), std::move(cartUseCase));
}

}  // namespace quorva
