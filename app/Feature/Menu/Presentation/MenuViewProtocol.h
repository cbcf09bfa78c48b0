/*
 * Decouples whatever prepares the menu's sections from the widget that shows them: one call
 * delivers the complete list.
 */
#pragma once

#include "app/Feature/Menu/Domain/MenuTableViewSection.h"

#include <vector>

namespace quorva {

class MenuViewProtocol {
public:
    virtual ~MenuViewProtocol() = default;
    virtual void display(const std::vector<MenuTableViewSection>& sections) = 0;
};

}  // namespace quorva
