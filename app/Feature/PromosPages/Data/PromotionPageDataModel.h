#pragma once

#include "app/Feature/Promos/Data/LinkApp.h"
#include "app/Feature/Promos/Data/PromoAsset.h"

#include "platform/core/Clock.h"
#include "platform/core/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// A promotion banner tied to events and competitions.
struct PromotionPageDataModel {
    std::string id;
    std::string title;
    std::optional<platform::Date> startDate;
    // Absent: the page never ends.
    std::optional<platform::Date> endDate;
    std::optional<LinkApp> linkApp;
    std::optional<PromoAsset> asset;
    std::optional<std::set<std::int64_t>> eventIds;
    std::optional<std::set<std::int64_t>> competitionIds;
    std::optional<std::string> minAppVersion;

    bool operator==(const PromotionPageDataModel&) const = default;

    static constexpr std::size_t kMaxBodyBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kMaxDepth = 32;
    static constexpr std::size_t kMaxPages = 1000;
    static constexpr std::size_t kMaxIdsPerPage = 10000;

    // The body's top-level array, in order; one bad page refuses it all.
    static platform::Result<std::vector<PromotionPageDataModel>, std::string> decodeList(std::string_view body);
};

}  // namespace quorva
