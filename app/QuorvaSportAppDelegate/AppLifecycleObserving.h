#pragma once

namespace quorva {

// Objects that pause when the app leaves the foreground and refresh when it returns. They
// register with the app's notification broadcaster; the application delegate calls them.
class AppLifecycleObserving {
public:
    virtual ~AppLifecycleObserving() = default;
    virtual void appWillResignActive() = 0;
    virtual void appDidBecomeActive() = 0;
};

}  // namespace quorva
