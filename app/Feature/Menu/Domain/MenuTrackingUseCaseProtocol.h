#pragma once

#include <string>
#include <vector>

namespace quorva {

// The menu's navigation clicks (level 2 is 7).
class MenuTrackingUseCaseProtocol {
public:
    virtual ~MenuTrackingUseCaseProtocol() = default;
    virtual void trackClick(const std::vector<std::string>& chapters, const std::string& name) = 0;
};

}  // namespace quorva
