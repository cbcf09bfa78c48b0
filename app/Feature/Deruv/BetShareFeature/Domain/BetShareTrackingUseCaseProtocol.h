#pragma once

#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingModel.h"
#include "app/Feature/Deruv/BetShareFeature/Domain/TombraSportsBetShareTrackingModel.h"

namespace quorva {

// The share screen shown and the share tap, to web analytics and push messaging.
class BetShareTrackingUseCaseProtocol {
public:
    virtual ~BetShareTrackingUseCaseProtocol() = default;
    virtual void trackBetShareScreen(const BetShareTrackingModel& tracking) = 0;
    virtual void trackBetShareShare(const BetShareTrackingModel& tracking) = 0;
    virtual void trackTombraSportsBetShareScreen(const TombraSportsBetShareTrackingModel& tracking) = 0;
    virtual void trackTombraSportsBetShareShare(const TombraSportsBetShareTrackingModel& tracking) = 0;
};

// The repository offers the same operations under the same names.
using BetShareTrackingRepositoryProtocol = BetShareTrackingUseCaseProtocol;

}  // namespace quorva
