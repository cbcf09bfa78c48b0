/*
 * Holds a slip with its grid lines, its two dates and the code data that may accompany it. The
 * lines are held by value, so copying a slip copies them too.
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

// A pool-game slip turned into a point-of-sale code.
struct TombraSportsBetSlipRealmModel : UuidRealmObject {
    std::int64_t numtirInterne = -1;
    std::vector<TombraSportsBetRealmModel> bets;
    // This and the image below are real optionals, so absence is distinct from empty text or empty
    // data, unlike the fields that use an undefined value.
    std::optional<std::string> serviceCartUId;
    std::optional<platform::StoreBytes> qrCodeImageData;
    platform::Date creationDate{};
    platform::Date validityDate{};

    TombraSportsBetSlipRealmModel() = default;
    TombraSportsBetSlipRealmModel(
        std::string id, std::int64_t numtirInterne, platform::Date validityDate,
        std::vector<TombraSportsBetRealmModel> bets, std::optional<std::string> serviceCartUId,
        std::optional<platform::StoreBytes> qrCodeImageData, platform::Date creationDate);

    static const platform::ObjectClass& objectClass();
    bool operator==(const TombraSportsBetSlipRealmModel&) const = default;
};

}  // namespace quorva
