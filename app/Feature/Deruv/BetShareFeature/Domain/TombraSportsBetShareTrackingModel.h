#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsScreenDataModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// What the share hits say of a shared pool-game slip, computed with the screen's model.
struct TombraSportsBetShareTrackingModel {
    enum class State { lost, win };
    enum class Visual { lost, win };

    State state = State::lost;
    Visual visual = Visual::lost;
    // The grid type's deeplink.
    std::string type;
    // Whole euros.
    std::int64_t stake = 0;
    // Correct picks over the grid's events, as the ticket's title reads.
    std::string rank;

    static const char* label(State state);
    static const char* label(Visual visual);

    // The seven screen values, at positions 1 to 7.
    std::vector<AnalyticsCustomValue> screenCustomVars() const;

    bool operator==(const TombraSportsBetShareTrackingModel&) const = default;
};

}  // namespace quorva
