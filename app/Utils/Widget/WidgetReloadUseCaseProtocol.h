#pragma once

namespace quorva {

// Reloads the home-screen widgets when what they show changes.
class WidgetReloadUseCaseProtocol {
public:
    virtual ~WidgetReloadUseCaseProtocol() = default;
    virtual void stopObservingChanges() = 0;
    // Starts afresh: earlier observations end first.
    virtual void startObservingChanges() = 0;
};

}  // namespace quorva
