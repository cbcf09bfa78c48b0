#pragma once

#include "app/Feature/Promos/Domain/PromosDomainModel.h"
#include "app/Utils/Navigation/Destinations/PromoCategory.h"
#include "app/Feature/Promos/Presentation/PromosFilterUIModel.h"
#include "app/Feature/Promos/Presentation/PromosListUIModels.h"

#include <string>
#include <vector>

namespace quorva {

struct PromosPresentationMapping {
    // The five filters in order, the category's one selected.
    static std::vector<PromosFilterUIModel> filters(PromoCategory selected);
    // The current promotions' section (its header, then its rows or the empty row), then the
    // past ones' only when there are some. Shimmer offsets run on across both.
    static std::vector<PromosListSection> sections(const PromosDomainModel& promos, PromoCategory category);

    static std::string activeTitle(PromoCategory category);
    static std::string inactiveTitle(PromoCategory category);
};

}  // namespace quorva
