#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsAppCustomVar.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorva {

// A screen-level custom value as the features hand it over; only some kinds are sent.
using AnalyticsCustomValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, platform::Date>;

// One screen view as a feature describes it.
struct AnalyticsScreenDataModel {
    int level2 = 0;  // the level-2 number sent (the section's position plus one)
    std::vector<std::string> chapters;
    std::string name;
    std::optional<std::vector<AnalyticsCustomValue>> screenCustomVars;
    std::optional<std::string> pageType;
    std::map<AnalyticsAppCustomVar, std::string> appCustomVars;

    AnalyticsScreenDataModel() = default;
    // Each name that is given is kept under its site variable.
    AnalyticsScreenDataModel(int level2, std::vector<std::string> chapters, std::string name,
                             std::optional<std::vector<AnalyticsCustomValue>> screenCustomVars = std::nullopt,
                             std::optional<std::string> pageType = std::nullopt,
                             const std::optional<std::string>& sport = std::nullopt,
                             const std::optional<std::string>& competition = std::nullopt,
                             const std::optional<std::string>& event = std::nullopt)
        : level2(level2),
          chapters(std::move(chapters)),
          name(std::move(name)),
          screenCustomVars(std::move(screenCustomVars)),
          pageType(std::move(pageType)) {
        if (sport) appCustomVars[AnalyticsAppCustomVar::sport] = *sport;
        if (competition) appCustomVars[AnalyticsAppCustomVar::competition] = *competition;
        if (event) appCustomVars[AnalyticsAppCustomVar::event] = *event;
    }

    bool operator==(const AnalyticsScreenDataModel&) const = default;
};

}  // namespace quorva
