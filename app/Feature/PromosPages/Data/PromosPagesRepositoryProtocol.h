#pragma once

#include "app/Feature/PromosPages/Data/PromosPagesDataSourceProtocol.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

using PromosPagesFetchResult = platform::Result<platform::Unit, PromosDataError>;

// The promotion pages of the last successful download, for the whole process.
class PromosPagesRepositoryProtocol {
public:
    virtual ~PromosPagesRepositoryProtocol() = default;
    // Absent until a download succeeded; a failure keeps the previous list.
    virtual const std::optional<std::vector<PromotionPageDataModel>>& promos() const = 0;
    virtual void fetchPromosPages(const std::string& appVersion, std::function<void(PromosPagesFetchResult)> completion) = 0;
};

}  // namespace quorva
