#pragma once

namespace quorva {

// Objects that pause or refresh when the app leaves or regains the foreground; they register
// with the notification broadcaster and the application delegate calls them all.
class AppLifecycleObserving {
public:
    virtual ~AppLifecycleObserving() = default;
    virtual void appWillResignActive() = 0;
    virtual void appDidBecomeActive() = 0;
};

}  // namespace quorva
