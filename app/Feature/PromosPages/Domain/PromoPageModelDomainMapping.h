#pragma once

#include "app/Feature/Promos/Domain/PromoDomainModel.h"
#include "app/Feature/PromosPages/Data/PromotionPageDataModel.h"

#include <optional>

namespace quorva {

struct PromoPageModelDomainMapping {
    // Absent, with a warning, when the page has no usable image.
    static std::optional<PromoDomainModel> map(const PromotionPageDataModel& dataModel);
};

}  // namespace quorva
