#pragma once

#include <string>

namespace quorva {

// What the statistics tabs screen can be told.
class StatsWidgetTabsViewProtocol {
public:
    virtual ~StatsWidgetTabsViewProtocol() = default;
    virtual void setNavigationHeader(const std::string& event, const std::string& competition,
                                     const std::string& flag) = 0;
};

}  // namespace quorva
