#pragma once

namespace quorva {

// Screens that read their state again when the app comes back to the foreground (the player may
// have changed a setting meanwhile); they register with the notification broadcaster while shown.
class AppForegroundObserving {
public:
    virtual ~AppForegroundObserving() = default;
    virtual void appWillEnterForeground() = 0;
};

}  // namespace quorva
