#pragma once

#include "app/Feature/Home/Domain/HomeDarkModeTracking.h"

#include <cstdint>
#include <string>

namespace quorva {

// The home screen's own hits.
class HomeTrackingRepositoryProtocol {
public:
    virtual ~HomeTrackingRepositoryProtocol() = default;
    // The page view with the appearance, and the messaging service's page visit.
    virtual void trackScreen(HomeDarkModeTracking darkMode) = 0;
    // The touch of an advert; the format is folded and bracketed on the way out.
    virtual void trackSelfPromotion(std::int64_t adId, const std::string& format, const std::string& productId) = 0;
    // Clicks of the favourites shortcut and of the regulator notice.
    virtual void trackFavoriteEventsClick() = 0;
};

}  // namespace quorva
