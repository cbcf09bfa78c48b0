/*
 * Declares the object-store access behind the boosted-odds cart: reading it whole, replacing it,
 * deleting it, watching it, and refreshing the rows it shares with other stored bets. The public
 * writes report their outcome as a WriteResult, which callers have to check before they treat a
 * change as stored.
 */
#pragma once

#include "app/Data/Source/Store/DeleteRealmBetChildrenHelper.h"
#include "app/Feature/Deruv/CartFeature/Data/BoostedOddsCartRealmDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The boosted-odds cart in the object store, through RealmDB.
class BoostedOddsCartRealmDataSource final : public BoostedOddsCartRealmDataSourceProtocol {
public:
    explicit BoostedOddsCartRealmDataSource(std::shared_ptr<const DeleteRealmBetChildrenHelper> deleteHelper);

    std::optional<CombiBonusCartRealmModel> storedCart() const override;
    WriteResult saveCart(const CombiBonusCartRealmModel& cart) override;
    WriteResult deleteCart() override;
    WriteResult deleteCart(const std::function<void(platform::WriteTransaction&)>& body) override;
    std::unique_ptr<platform::NotificationToken> observeBets(std::function<void()> onChange) override;
    std::vector<std::int64_t> storedCompIds() const override;
    std::vector<std::int64_t> storedSportIds() const override;
    std::vector<std::int64_t> storedMarketBonusIds() const override;
    WriteResult updateBets(const std::vector<CompDataModel>& comps, const std::vector<SportsDataModel>& sports,
                           const std::vector<OfferBonusDataModel>& offerBonus,
                           const std::vector<BoostedOddsDataModel>& boostedOdds) override;

private:
    // Works inside a write that is already open and returns no result, so the outcome is known
    // only to whoever opened the transaction.
    void deleteCart(platform::WriteTransaction& realm) const;

    // Held as shared and const: this class can call the helper but not change it.
    std::shared_ptr<const DeleteRealmBetChildrenHelper> m_deleteHelper;
};

}  // namespace quorva
