#pragma once

#include "app/Data/Source/Store/CartBetRealmModel.h"
#include "app/Feature/Deruv/CartFeature/Data/ButtonDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/CompDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/MarketDataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/Offer1N2DataModel.h"
#include "app/Feature/Deruv/CartFeature/Data/SportsDataModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One bet of the cart or of an odds-betting slip: its stake and the offer rows it was taken from.
struct CartBetDataModel {
    std::string id;
    std::int64_t stake = 0;
    Offer1N2DataModel offer;
    MarketDataModel market;
    ButtonDataModel button;
    std::optional<CompDataModel> comp;
    std::optional<SportsDataModel> sport;

    // None when the stored bet lacks its event, market or outcome snapshot.
    static std::optional<CartBetDataModel> fromRealmModel(const CartBetRealmModel& realmModel);
    CartBetRealmModel toRealmModel() const;

    bool operator==(const CartBetDataModel&) const = default;
};

Offer1N2DataModel offerDataModel(const Offer1N2RealmModel& realmModel);
MarketDataModel marketDataModel(const MarketRealmModel& realmModel);
ButtonDataModel buttonDataModel(const ButtonRealmModel& realmModel);
CompDataModel compDataModel(const CompRealmModel& realmModel);
SportsDataModel sportsDataModel(const SportsRealmModel& realmModel);

Offer1N2RealmModel toRealmModel(const Offer1N2DataModel& model);
MarketRealmModel toRealmModel(const MarketDataModel& model);
ButtonRealmModel toRealmModel(const ButtonDataModel& model);
CompRealmModel toRealmModel(const CompDataModel& model);
SportsRealmModel toRealmModel(const SportsDataModel& model);

}  // namespace quorva
