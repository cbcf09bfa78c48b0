#pragma once

#include "app/Feature/Promos/Data/LinkApp.h"
#include "app/Feature/Promos/Data/PromoAsset.h"

#include "platform/core/Result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// One promotion of the promotions list.
struct PromotionDataModel {
    std::string id;
    std::string title;
    // "offers", "products", "news" or "partners", compared as text.
    std::optional<std::string> category;
    // Kept as text: nothing reads them.
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    // Absent means current.
    std::optional<bool> active;
    std::optional<LinkApp> linkApp;
    std::optional<PromoAsset> asset;

    bool operator==(const PromotionDataModel&) const = default;

    // Bounds of an answer; anything past them refuses it.
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr std::size_t kMaxPromotions = 1000;

    // The "promotions" array of the list's body, in order; one bad promotion refuses it all.
    static platform::Result<std::vector<PromotionDataModel>, std::string> decodeResponse(std::string_view body);
};

}  // namespace quorva
