#pragma once

#include "app/Feature/Promos/Domain/PromosDomainModel.h"
#include "app/Utils/Navigation/Destinations/PromoCategory.h"

#include "platform/core/Result.h"

#include <functional>
#include <optional>
#include <string>

namespace quorva {

using PromosDomainResult = platform::Result<PromosDomainModel, PromosDomainError>;

class PromosUseCaseProtocol {
public:
    virtual ~PromosUseCaseProtocol() = default;
    // The promotions of one category; a refresh downloads again, otherwise the kept list is
    // filtered anew.
    virtual void getPromos(PromoCategory category, bool refresh, const std::optional<std::string>& previewId,
                           std::function<void(PromosDomainResult)> completion) = 0;
    // Whether a promotion newer than the last one seen exists; false on any failure.
    virtual void hasNewPromo(std::function<void(bool)> completion) = 0;
    // Marks the newest promotion as seen; nothing changes when its request fails.
    virtual void saveLastPromoId() = 0;
};

}  // namespace quorva
