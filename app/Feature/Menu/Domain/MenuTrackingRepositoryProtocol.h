#pragma once

#include <string>
#include <vector>

namespace quorva {

// Sends the menu's navigation clicks (level 2 is 7).
class MenuTrackingRepositoryProtocol {
public:
    virtual ~MenuTrackingRepositoryProtocol() = default;
    virtual void trackClick(const std::vector<std::string>& chapters, const std::string& name) = 0;
};

}  // namespace quorva
