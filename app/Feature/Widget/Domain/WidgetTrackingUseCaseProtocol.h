#pragma once

#include "platform/core/Url.h"

namespace quorva {

// Tracks the links opened from the home-screen widgets.
class WidgetTrackingUseCaseProtocol {
public:
    virtual ~WidgetTrackingUseCaseProtocol() = default;
    // Other links are ignored.
    virtual void handleWidgetUrl(const platform::Url& url) = 0;
};

}  // namespace quorva
