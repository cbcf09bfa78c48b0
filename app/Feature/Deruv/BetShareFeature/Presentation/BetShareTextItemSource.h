#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/ShareActivityType.h"

#include <optional>
#include <string>

namespace quorva {

// The short text that may come with a shared ticket: only the social posts take it.
class BetShareTextItemSource {
public:
    std::string placeholderItem() const;
    std::optional<std::string> item(std::optional<ShareActivityType> activityType) const;
};

}  // namespace quorva
