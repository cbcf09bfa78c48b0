#pragma once

#include "platform/core/Result.h"

#include <string>
#include <vector>

namespace platform {

// The home-screen widget centre: asks the widgets of one kind to rebuild, and lists the
// widgets shown now by their kinds.
class WidgetCenterProtocol {
public:
    virtual ~WidgetCenterProtocol() = default;
    // Nothing comes back: a request that cannot be made is dropped.
    virtual void reloadTimelines(const std::string& kind) = 0;
    // One entry per widget shown, in the widgets' own order.
    virtual Result<std::vector<std::string>, std::string> currentConfigurations() const = 0;
};

}  // namespace platform
