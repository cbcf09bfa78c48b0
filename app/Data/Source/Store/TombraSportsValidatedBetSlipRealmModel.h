/*
 * Declares a plain value record for one slip: a number, the bets it holds by value, a cart
 * identifier, two dates and a flag, on top of the inherited id. Copying a slip therefore copies
 * its bets too.
 */
#pragma once

#include "app/Data/Source/Store/TombraSportsBetRealmModel.h"
#include "app/Data/Source/Store/UuidRealmObject.h"
#include "platform/core/Clock.h"
#include "platform/objectstore/ObjectClass.h"
#include "platform/objectstore/StoreValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// A validated pool-game slip; its lines may be shared with a draft or a code slip.
struct TombraSportsValidatedBetSlipRealmModel : UuidRealmObject {
    std::int64_t numtirInterne = -1;
    std::vector<TombraSportsBetRealmModel> bets;
    std::string serviceCartUId;
    platform::Date validationDate{};
    // Empty in a default-built slip, unlike validationDate, which then holds the epoch.
    std::optional<platform::Date> resultedDate;
    bool isServiceCartValidated = false;

    TombraSportsValidatedBetSlipRealmModel() = default;
    TombraSportsValidatedBetSlipRealmModel(
        std::string id, std::int64_t numtirInterne, std::vector<TombraSportsBetRealmModel> bets,
        std::string serviceCartUId, platform::Date validationDate,
        std::optional<platform::Date> resultedDate, bool isServiceCartValidated);

    static const platform::ObjectClass& objectClass();
    // The defaulted comparison includes the base, hence the id: two default-built slips differ, as
    // each generates its own.
    bool operator==(const TombraSportsValidatedBetSlipRealmModel&) const = default;
};

}  // namespace quorva
