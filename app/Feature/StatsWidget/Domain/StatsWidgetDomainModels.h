#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// The provider's widgets the app knows; the raw value is the offer database's widget id.
enum class WidgetType : std::int64_t {
    headToHeadOld = 1,
    matchLineups = 2,
    liveTable = 3,
    nbaPlayerStats = 4,
    headToHeadNew = 5,
    teamLeaderboard = 6,
};

std::optional<WidgetType> widgetTypeFromRawValue(std::int64_t rawValue);

// What the tab rows, pages and analytics read of a widget type.
struct WidgetTypeAttributes {
    const char* trackingTabName;
    const char* tabTitleKey;         // table "StatsWidget"
    const char* tabIcon;             // image asset
    const char* unavailableMessageKey;  // table "StatsWidget"
};

const WidgetTypeAttributes& attributes(WidgetType type);

// Analytics labels of one statistics page.
struct WidgetTrackingInfo {
    std::string tabName;
    std::string event;
    std::string competition;
    std::string sport;
    std::optional<std::string> tombraSportType;

    bool operator==(const WidgetTrackingInfo&) const = default;
};

// One statistics page of the sports-data provider.
struct WidgetParams {
    WidgetType type = WidgetType::headToHeadOld;
    std::string baseUrl;
    std::string widgetKey;
    std::string statId;
    WidgetTrackingInfo trackingInfo;

    bool operator==(const WidgetParams&) const = default;
};

}  // namespace quorva
