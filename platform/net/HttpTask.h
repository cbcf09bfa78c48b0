#pragma once

namespace platform {

// Handle on one exchange in flight.
class HttpTask {
public:
    virtual ~HttpTask() = default;
    // Ends the exchange; unless it had already completed, its completion receives the
    // cancellation error. Safe from any thread, any number of times.
    virtual void cancel() = 0;
};

}  // namespace platform
