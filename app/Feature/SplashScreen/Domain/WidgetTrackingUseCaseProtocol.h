#pragma once

namespace quorva {

// Tracks the home-screen widgets added or removed since the last start.
class WidgetTrackingUseCaseProtocol {
public:
    virtual ~WidgetTrackingUseCaseProtocol() = default;
    // Runs on its own; nothing waits for it.
    virtual void trackWidgetUnInstallations() = 0;
};

}  // namespace quorva
