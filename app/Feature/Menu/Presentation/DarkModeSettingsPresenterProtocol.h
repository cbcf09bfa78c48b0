/*
 * Sets out the appearance screen's calls to its presenter: setView, then viewWillAppear to show
 * the stored mode, and didSelect for each pick.
 */
#pragma once

#include "app/Feature/Menu/Presentation/DarkModeSettingsViewProtocol.h"

#include <memory>

namespace quorva {

class DarkModeSettingsPresenterProtocol {
public:
    virtual ~DarkModeSettingsPresenterProtocol() = default;
    virtual void setView(std::weak_ptr<DarkModeSettingsViewProtocol> view) = 0;
    virtual void viewWillAppear() = 0;
    virtual void didSelect(DarkModeSetting mode) = 0;
};

}  // namespace quorva
