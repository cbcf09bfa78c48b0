#pragma once

namespace platform {

// Keeps an observation alive; invalidating or destroying it stops the deliveries, including
// those already queued.
class NotificationToken {
public:
    virtual ~NotificationToken() = default;
    virtual void invalidate() = 0;
};

}  // namespace platform
