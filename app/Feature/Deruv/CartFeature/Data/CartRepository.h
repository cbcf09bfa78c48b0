#pragma once

#include "app/Feature/Deruv/CartFeature/Data/CartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSourceProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/OfferDBDataSource.h"

#include <memory>

namespace quorva {

// Holds the working copy of the cart; not locked, used from one thread at a time.
class CartRepository final : public CartRepositoryProtocol {
public:
    // Competitions and sports are read through the boosted-odds reader, which owns those queries.
    CartRepository(std::shared_ptr<CartDataSourceProtocol> cartDataSource,
                   std::shared_ptr<OfferDBDataSource> offerDBDataSource,
                   std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> boostedOddsDbDataSource);

    std::shared_ptr<CartDataModel> getCart() override;
    std::shared_ptr<CartDataModel> cachedCart() const override { return m_cachedCart; }
    void setCachedCart(std::shared_ptr<CartDataModel> cart) override {
        m_cachedCart = std::move(cart);
        ++m_revision;
    }
    std::uint64_t revision() const override { return m_revision; }
    WriteResult saveCart() override;
    WriteResult deleteCart() override;
    WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) override;
    std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) override;

    std::vector<Offer1N2DataModel> offers1N2(const std::vector<std::int64_t>& identifiers) override;
    std::vector<MarketDataModel> markets(const std::vector<std::int64_t>& identifiers) override;
    std::vector<ButtonDataModel> buttons(const std::vector<std::string>& identifiers) override;
    std::vector<CompDataModel> comps(const std::vector<std::int64_t>& identifiers) override;
    std::vector<SportsDataModel> sports(const std::vector<std::int64_t>& identifiers) override;

    std::vector<std::int64_t> storedEventIds() const override { return m_cartDataSource->storedEventIds(); }
    std::vector<std::int64_t> storedMarketIds() const override { return m_cartDataSource->storedMarketIds(); }
    std::vector<std::string> storedButtonIds() const override { return m_cartDataSource->storedButtonIds(); }
    std::vector<std::int64_t> storedCompIds() const override { return m_cartDataSource->storedCompIds(); }
    std::vector<std::int64_t> storedSportIds() const override { return m_cartDataSource->storedSportIds(); }

    void updateBets(const std::vector<Offer1N2DataModel>& offers, const std::vector<MarketDataModel>& markets,
                    const std::vector<ButtonDataModel>& buttons, const std::vector<CompDataModel>& comps,
                    const std::vector<SportsDataModel>& sports) override;

    // None when the stored type selection is unknown; a bet missing a snapshot is left out.
    static std::optional<CartDataModel> map(const CartRealmModel& cartRealmModel);

private:
    std::shared_ptr<CartDataSourceProtocol> m_cartDataSource;
    std::shared_ptr<OfferDBDataSource> m_offerDBDataSource;
    std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> m_boostedOddsDbDataSource;
    std::shared_ptr<CartDataModel> m_cachedCart;
    std::uint64_t m_revision = 0;
};

}  // namespace quorva
