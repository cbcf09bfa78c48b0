/*
 * Declares the repository that joins three things: a cached cart, the object store and the offer
 * database. Cart reads and writes go to the store and keep the cache in line with it, while the
 * four row lookups go to the offer database and leave the cache alone. The cache belongs to the
 * instance, so callers see the same cart only if they share that instance.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRepositoryProtocol.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsCartDbDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The one boosted-odds cart of the app (a shared instance): its cache, its store and the
// offer rows it is built and refreshed from.
class BoostedOddsCartRepository final : public BoostedOddsCartRepositoryProtocol {
public:
    BoostedOddsCartRepository(std::shared_ptr<BoostedOddsCartRealmDataSourceProtocol> boostedOddsCartRealmDataSource,
                              std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> boostedOddsDbDataSource);

    std::shared_ptr<BoostedOddsCartDataModel> getCart() override;
    // Returns the cache as it is, without a store read: null here does not mean that no cart is
    // stored. Use getCart() for that question.
    std::shared_ptr<BoostedOddsCartDataModel> cachedCart() const override { return m_cachedCart; }
    // Changes memory only. A cart set here is returned by getCart() in preference to the stored
    // one, until a save or a deletion succeeds or another cart is set.
    void setCachedCart(std::shared_ptr<BoostedOddsCartDataModel> cart) override { m_cachedCart = std::move(cart); }
    WriteResult save(std::shared_ptr<BoostedOddsCartDataModel> cart) override;
    WriteResult deleteCart() override;
    WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) override;
    std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) override;
    std::vector<CompDataModel> comps(const std::vector<std::int64_t>& identifiers) override;
    std::vector<SportsDataModel> sports(const std::vector<std::int64_t>& identifiers) override;
    std::vector<OfferBonusDataModel> listOfferBonus(const std::vector<std::int64_t>& identifiers) override;
    std::vector<BoostedOddsDataModel> boostedOdds(const std::vector<std::int64_t>& identifiers) override;
    std::vector<std::int64_t> storedCompIds() const override;
    std::vector<std::int64_t> storedSportIds() const override;
    std::vector<std::int64_t> storedMarketBonusIds() const override;
    void updateBets(const std::vector<CompDataModel>& comps, const std::vector<SportsDataModel>& sports,
                    const std::vector<OfferBonusDataModel>& offerBonus,
                    const std::vector<BoostedOddsDataModel>& boostedOdds) override;

private:
    std::shared_ptr<BoostedOddsCartRealmDataSourceProtocol> m_realmDataSource;
    std::shared_ptr<BoostedOddsCartDbDataSourceProtocol> m_dbDataSource;
    // Null until a cart has been read, saved or set, and again after a successful deletion.
    std::shared_ptr<BoostedOddsCartDataModel> m_cachedCart;
};

}  // namespace quorva
