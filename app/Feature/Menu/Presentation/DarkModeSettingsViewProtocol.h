#pragma once

#include "app/Feature/Menu/Domain/DarkModeSetting.h"

namespace quorva {

class DarkModeSettingsViewProtocol {
public:
    virtual ~DarkModeSettingsViewProtocol() = default;
    // Marks the mode's row, and only it, as selected.
    virtual void select(DarkModeSetting mode) = 0;
};

}  // namespace quorva
