#pragma once

#include "app/Feature/Menu/Domain/DarkModeRepositoryProtocol.h"

namespace quorva {

// What the settings screen changes on the shared appearance use case: the stored choice, and
// the announcement of a new one to those who observe the raw mode.
class DarkModeSettingUseCaseProtocol {
public:
    virtual ~DarkModeSettingUseCaseProtocol() = default;
    virtual void setRawMode(DarkModeSetting setting) = 0;
    virtual DarkModeRepositoryProtocol& darkModeRepository() = 0;
};

}  // namespace quorva
