#pragma once

#include "platform/reactive/Cancellable.h"
#include "platform/storage/JsonValue.h"

#include <functional>
#include <string>

namespace platform {

// A realtime database: a tree of keyed values whose nodes can be observed.
class RealtimeDatabaseClientProtocol {
public:
    using OnValue = std::function<void(const JsonValue& value)>;
    using OnCancel = std::function<void(const std::string& error)>;

    virtual ~RealtimeDatabaseClientProtocol() = default;

    // The node's whole value ("/"-separated path below the root) when the observation starts
    // and after changes below it; changes that come faster than they are delivered may be
    // delivered together, as the value the last one left. A failed observation calls
    // `onCancel` once and ends; nothing is delivered after it, nor after the token is cancelled.
    [[nodiscard]] virtual Cancellable observe(const std::string& path, OnValue onValue, OnCancel onCancel) = 0;
};

}  // namespace platform
