/*
 * Declares the in-memory form of a stored pool-game slip, which adds the creation date, draw and
 * lines to the common slip data. Instances come from fromRealmModel or the constructor and go back
 * to storage through toRealmModel.
 */
#pragma once

#include "app/Data/Source/Store/TombraSportsBetSlipRealmModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BaseBetSlipDataModel.h"
#include "app/Feature/TombraSports/Data/TombraSportsBetDataModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quorva {

// A stored pool-game slip: the played lines of one draw; its validity date is stored.
class TombraSportsBetSlipDataModel final : public BaseBetSlipDataModel {
public:
    // Hands out a pointer to this object without ownership, so the result must not be used after
    // the slip is destroyed.
    BetSlipDataKind kind() const override { return this; }
    TombraSportsBetSlipDataModel(std::string id, platform::Date validityDate, std::optional<std::string> serviceCartUId,
                                 std::optional<ImageData> qrCodeImageData, platform::Date creationDate,
                                 std::int64_t numtirInterne, std::vector<TombraSportsBetDataModel> bets);

    static std::shared_ptr<TombraSportsBetSlipDataModel> fromRealmModel(const TombraSportsBetSlipRealmModel& realmModel);
    TombraSportsBetSlipRealmModel toRealmModel() const;

    platform::Date creationDate;
    // Being const, the draw is fixed at construction, and one slip cannot be assigned to another.
    const std::int64_t numtirInterne;
    std::vector<TombraSportsBetDataModel> bets;
};

}  // namespace quorva
