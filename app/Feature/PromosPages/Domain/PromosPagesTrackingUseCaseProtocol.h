#pragma once

#include "app/Feature/Tracking/DataSource/PromoPageTrackingModel.h"

#include <optional>
#include <string>

namespace quorva {

// The promotion banner's display and taps on match and competition screens; the event's name
// only on a match screen.
class PromosPagesTrackingUseCaseProtocol {
public:
    virtual ~PromosPagesTrackingUseCaseProtocol() = default;
    virtual void trackImpression(const PromoPageTrackingModel& promoPage, const std::optional<std::string>& eventName) = 0;
    virtual void trackClick(const PromoPageTrackingModel& promoPage, const std::optional<std::string>& eventName) = 0;
};

}  // namespace quorva
