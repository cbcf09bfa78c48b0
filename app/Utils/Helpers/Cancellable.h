#pragma once

namespace quorva {

// A request that can be called off, without exposing the HTTP client's own handle.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual bool isCancelled() const = 0;
    virtual void cancel() = 0;
};

}  // namespace quorva
