#pragma once

#include "app/Feature/Menu/Domain/DarkModeSetting.h"

namespace quorva {

// Sends the dark-mode screen's view and the player's picks.
class DarkModeTrackingRepositoryProtocol {
public:
    virtual ~DarkModeTrackingRepositoryProtocol() = default;
    virtual void trackScreen() = 0;
    virtual void trackClick(DarkModeSetting mode) = 0;
};

}  // namespace quorva
