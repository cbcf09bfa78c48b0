#pragma once

#include <functional>

namespace quorva {

// Whether the player lets the app use a position. The callback hears each real change of the
// status (allowed or not), and stays installed after it is called.
class LocationAuthorizationProtocol {
public:
    virtual ~LocationAuthorizationProtocol() = default;
    virtual bool isAllowed() const = 0;
    virtual void requestWhenInUse(std::function<void(bool allowed)> onChange) = 0;
};

}  // namespace quorva
