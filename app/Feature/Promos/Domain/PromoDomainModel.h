#pragma once

#include "app/Feature/Promos/Domain/PromoActionType.h"

#include "platform/core/Url.h"

#include <optional>
#include <string>

namespace quorva {

// A promotion, or a promotion page, ready for display.
struct PromoDomainModel {
    std::string id;
    bool active = true;
    platform::Url imageUrl;
    std::optional<platform::Url> actionURL;
    std::optional<PromoActionType> actionType;
    std::optional<std::string> title;

    bool operator==(const PromoDomainModel&) const = default;
};

}  // namespace quorva
