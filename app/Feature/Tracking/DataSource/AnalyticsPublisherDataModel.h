#pragma once

#include <optional>
#include <string>

namespace quorva {

// One advert impression as a feature describes it.
struct AnalyticsPublisherDataModel {
    std::string campaignId;
    std::string creation;
    std::string variant;
    std::optional<std::string> format;
    std::optional<std::string> generalPlacement;
    std::optional<std::string> detailedPlacement;

    bool operator==(const AnalyticsPublisherDataModel&) const = default;
};

}  // namespace quorva
