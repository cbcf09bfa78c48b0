#pragma once

#include "app/Feature/Deruv/BetShareFeature/Presentation/BetShareStatus.h"
#include "app/Feature/Deruv/CartFeature/Domain/CombinedBoostDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"
#include "app/Feature/Tracking/DataSource/AnalyticsScreenDataModel.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorva {

// What the share hits say of the shared slip: computed once with the screen's model, so the
// share tap sends the values of the ticket on screen.
struct BetShareTrackingModel {
    enum class State { lost, inProgress, winLight, win };
    enum class Visual { lost, inProgress, winLow, winMedium, winHigh };
    enum class Type { simple, combined, multiple, boostedOdds };

    State state = State::lost;
    Visual visual = Visual::lost;
    Type type = Type::simple;
    std::int64_t betsCount = 0;
    // Whole euros.
    std::int64_t stake = 0;
    std::optional<double> winnings;
    std::optional<CombinedBoostDomainModel> combinedBoost;

    static BetShareTrackingModel make(const BaseValidatedBetSlipDomainModel& slip, BetShareStatus status);

    static const char* label(State state);
    static const char* label(Visual visual);
    static const char* label(Type type);

    // The ten screen values, at positions 1 to 10; absent ones stay in their place.
    std::vector<AnalyticsCustomValue> screenCustomVars() const;

    bool operator==(const BetShareTrackingModel&) const = default;
};

}  // namespace quorva
