/*
 * Interface for reporting a view of the dark-mode screen and the setting picked there.
 */
#pragma once

#include "app/Feature/Menu/Domain/DarkModeSetting.h"

namespace quorva {

class DarkModeTrackingUseCaseProtocol {
public:
    virtual ~DarkModeTrackingUseCaseProtocol() = default;
    virtual void trackScreen() = 0;
    virtual void trackClick(DarkModeSetting mode) = 0;
};

}  // namespace quorva
