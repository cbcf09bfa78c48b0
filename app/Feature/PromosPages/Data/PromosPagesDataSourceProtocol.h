#pragma once

#include "app/Feature/Promos/Data/PromosDataError.h"
#include "app/Feature/PromosPages/Data/PromotionPageDataModel.h"

#include "platform/core/Result.h"

#include <functional>
#include <string>
#include <vector>

namespace quorva {

using PromosPagesResult = platform::Result<std::vector<PromotionPageDataModel>, PromosDataError>;

// The promotion pages of the backend; completes exactly once, on the main queue.
class PromosPagesDataSourceProtocol {
public:
    virtual ~PromosPagesDataSourceProtocol() = default;
    virtual void fetchPromosPages(const std::string& appVersion, std::function<void(PromosPagesResult)> completion) = 0;
};

}  // namespace quorva
