#pragma once

#include "app/Utils/Navigation/Destinations/PromoCategory.h"
#include "app/Utils/Resources/ResourceRecords.h"

#include <string>

namespace quorva {

// One of the five filter buttons above the promotions list.
struct PromosFilterUIModel {
    bool selected = false;
    ImageResource icon;
    std::string title;
    PromoCategory category = PromoCategory::all;

    bool operator==(const PromosFilterUIModel&) const = default;
};

}  // namespace quorva
