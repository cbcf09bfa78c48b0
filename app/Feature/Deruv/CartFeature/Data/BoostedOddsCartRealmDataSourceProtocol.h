#pragma once

#include "app/Data/Source/Store/CombiBonusCartRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CompDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/BoostedOddsDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/OfferDB/OfferBonusDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/SportsDataModel.h"

#include "platform/core/Result.h"
#include "platform/objectstore/NotificationToken.h"
#include "platform/objectstore/ObjectStoreError.h"
#include "platform/objectstore/WriteTransaction.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

// The object-store side of the boosted-odds cart. One stored cart at most; its combinations,
// lines, sports and competitions are shared, by key, with the stored codes (and, for sports
// and competitions, with the odds-betting bets).
class BoostedOddsCartRealmDataSourceProtocol {
public:
    using WriteResult = platform::Result<platform::Unit, platform::ObjectStoreError>;

    virtual ~BoostedOddsCartRealmDataSourceProtocol() = default;

    // The first stored cart; none without a store or a cart.
    virtual std::optional<CombiBonusCartRealmModel> storedCart() const = 0;
    // Adds or updates the cart and everything it reaches, in place of any other stored cart,
    // then drops what nothing uses any more.
    virtual WriteResult saveCart(const CombiBonusCartRealmModel& cart) = 0;
    // Deletes the stored cart and its orphans; nothing to delete is a success.
    virtual WriteResult deleteCart() = 0;
    // Runs `body` and then the cart's deletion in one write: both or neither are kept.
    virtual WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) = 0;
    // An empty signal at once and after every change of the stored cart.
    virtual std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) = 0;

    // Keys of every stored competition, sport and combination, in store order.
    virtual std::vector<std::int64_t> storedCompIds() const = 0;
    virtual std::vector<std::int64_t> storedSportIds() const = 0;
    virtual std::vector<std::int64_t> storedMarketBonusIds() const = 0;

    // Rewrites the stored copies with fresh offer rows; deletes nothing.
    virtual WriteResult updateBets(const std::vector<CompDataModel>& comps, const std::vector<SportsDataModel>& sports,
                                   const std::vector<OfferBonusDataModel>& offerBonus,
                                   const std::vector<BoostedOddsDataModel>& boostedOdds) = 0;
};

}  // namespace quorva
