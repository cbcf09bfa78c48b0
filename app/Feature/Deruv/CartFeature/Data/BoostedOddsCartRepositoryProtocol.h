#pragma once

#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSourceProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorva {

// The boosted-odds cart: one cached copy in memory, shared by every caller, and its stored form.
class BoostedOddsCartRepositoryProtocol {
public:
    using WriteResult = BoostedOddsCartRealmDataSourceProtocol::WriteResult;

    virtual ~BoostedOddsCartRepositoryProtocol() = default;

    // The cached cart, else the stored one (then cached); none without a stored cart.
    virtual std::shared_ptr<BoostedOddsCartDataModel> getCart() = 0;
    virtual std::shared_ptr<BoostedOddsCartDataModel> cachedCart() const = 0;
    // Setting none makes the next getCart() read the store again.
    virtual void setCachedCart(std::shared_ptr<BoostedOddsCartDataModel> cart) = 0;
    // Stores the cart; it becomes the cached cart once the write succeeded.
    virtual WriteResult save(std::shared_ptr<BoostedOddsCartDataModel> cart) = 0;
    // Deletes the stored cart and drops the cached one (kept when the write fails).
    virtual WriteResult deleteCart() = 0;
    // Runs `body` and deletes the cart in the same write; the cached cart goes only on success.
    virtual WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) = 0;
    virtual std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) = 0;

    // Offer rows by identifier; a failed read is logged and gives no rows.
    virtual std::vector<CompDataModel> comps(const std::vector<std::int64_t>& identifiers) = 0;
    virtual std::vector<SportsDataModel> sports(const std::vector<std::int64_t>& identifiers) = 0;
    virtual std::vector<OfferBonusDataModel> listOfferBonus(const std::vector<std::int64_t>& identifiers) = 0;
    virtual std::vector<BoostedOddsDataModel> boostedOdds(const std::vector<std::int64_t>& identifiers) = 0;

    // Keys of the stored copies, which the cart and the stored codes share.
    virtual std::vector<std::int64_t> storedCompIds() const = 0;
    virtual std::vector<std::int64_t> storedSportIds() const = 0;
    virtual std::vector<std::int64_t> storedMarketBonusIds() const = 0;

    // Rewrites the stored copies and patches the cached cart's bets; removes nothing.
    virtual void updateBets(const std::vector<CompDataModel>& comps, const std::vector<SportsDataModel>& sports,
                            const std::vector<OfferBonusDataModel>& offerBonus,
                            const std::vector<BoostedOddsDataModel>& boostedOdds) = 0;
};

}  // namespace quorva
