#pragma once

#include <string>
#include <vector>

namespace quorva {

// The analytics clicks of the tab bar and its pop-ins; the app hands them to its analytics
// data source.
class TabBarClickTrackingProtocol {
public:
    virtual ~TabBarClickTrackingProtocol() = default;
    virtual void sendClick(const std::vector<std::string>& chapters, int level2, const std::string& name) = 0;
};

}  // namespace quorva
