#pragma once

#include "app/Feature/Promos/Data/LastPromoDataModel.h"
#include "app/Feature/Promos/Data/PromosDataError.h"
#include "app/Feature/Promos/Data/PromotionDataModel.h"

#include "platform/core/Result.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

using PromosResult = platform::Result<std::vector<PromotionDataModel>, PromosDataError>;
using LastPromoResult = platform::Result<LastPromoDataModel, PromosDataError>;

// The promotions list and the newest promotion of the backend. Each call sends one request
// and completes exactly once, on the main queue.
class PromosDataSourceProtocol {
public:
    virtual ~PromosDataSourceProtocol() = default;
    // The preview id is sent unchanged when given.
    virtual void fetchPromos(const std::optional<std::string>& previewId, std::function<void(PromosResult)> completion) = 0;
    virtual void fetchLastPromo(std::function<void(LastPromoResult)> completion) = 0;
};

}  // namespace quorva
