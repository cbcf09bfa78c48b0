#pragma once

#include <string>

namespace ZNTWidgetCommon {

// The one setting the app hands to the widgets: the address of the top-events endpoint.
class WidgetConfigRepositoryProtocol {
public:
    virtual ~WidgetConfigRepositoryProtocol() = default;
    virtual std::string topEventsUrlString() const = 0;
    virtual void setTopEventsUrlString(const std::string& url) = 0;
};

}  // namespace ZNTWidgetCommon
