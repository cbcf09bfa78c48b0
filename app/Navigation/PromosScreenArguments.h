#pragma once

#include "app/Utils/Navigation/Destinations/PromoCategory.h"

#include <optional>
#include <string>

namespace quorva {

// The promotions screen's category and preview id, as its screen's detail carries them:
// "offers" or "offers, preview P9".
struct PromosScreenArguments {
    std::optional<PromoCategory> category;
    std::optional<std::string> previewId;

    bool operator==(const PromosScreenArguments&) const = default;

    // An absent category is written "all".
    std::string detail() const;
    static PromosScreenArguments parse(const std::string& detail);
};

}  // namespace quorva
