#pragma once

#include "widgetshared/WidgetKind.h"

namespace ZNTWidgetCommon {

// Asks for the widgets of one kind to be rebuilt; a burst of requests gives one rebuild.
class WidgetReloadRepositoryProtocol {
public:
    virtual ~WidgetReloadRepositoryProtocol() = default;
    // Returns at once, from any thread.
    virtual void reload(WidgetKind kind) = 0;
};

}  // namespace ZNTWidgetCommon
