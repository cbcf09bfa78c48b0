#pragma once

#include "platform/core/Url.h"

namespace quorva {

// Tracks the home-screen widgets: the links opened from them, and those added or removed.
class WidgetTrackingUseCaseProtocol {
public:
    virtual ~WidgetTrackingUseCaseProtocol() = default;
    // Other links are ignored.
    virtual void handleWidgetUrl(const platform::Url& url) = 0;
    // The widgets added or removed since the last start. Runs on its own; nothing waits for it.
    virtual void trackWidgetUnInstallations() = 0;
};

}  // namespace quorva
