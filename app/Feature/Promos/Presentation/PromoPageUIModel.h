#pragma once

#include "app/Feature/Promos/Domain/PromoActionType.h"
#include "app/Feature/Promos/Domain/PromoDomainModel.h"

#include <optional>
#include <string>

namespace quorva {

// A promotion-page banner among the markets or events of a list. Empty texts stand for the
// absent title and link.
struct PromoPageUIModel {
    std::string id;
    std::string title;
    std::string imageUrl;
    std::string actionUrl;
    std::optional<PromoActionType> actionType;
    double initialShimmerOffset = 0;

    // All six fields: a banner whose shimmer phase alone changed is redrawn, not moved.
    bool operator==(const PromoPageUIModel&) const = default;
    std::string differenceIdentifier() const { return "PromoPageUIModel_" + id; }

    // The banner of a promotion page as the pages' use case gives it.
    static PromoPageUIModel make(const PromoDomainModel& page) {
        return {page.id, page.title.value_or(""), page.imageUrl.absoluteString(),
                page.actionURL ? page.actionURL->absoluteString() : "", page.actionType, 0};
    }
};

}  // namespace quorva
