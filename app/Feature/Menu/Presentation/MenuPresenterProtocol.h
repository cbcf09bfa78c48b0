/*
 * Contract between the side menu's view and the logic behind it. The view hands itself over
 * through setView and asks for a build, and the sections arrive through MenuViewProtocol, not as a
 * return value, so setView has to come first.
 */
#pragma once

#include "app/Feature/Menu/Presentation/MenuViewProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"

#include <memory>

namespace quorva {

class MenuPresenterProtocol {
public:
    virtual ~MenuPresenterProtocol() = default;
    virtual void setView(std::weak_ptr<MenuViewProtocol> view) = 0;
    virtual void setCoordinator(std::weak_ptr<AppCoordinatorProtocol> coordinator) = 0;
    virtual void buildSections(bool isNewPromoAvailable) = 0;
    // At once without the promotions badge, then again with the promotions' answer.
    virtual void refreshMenu() = 0;
    virtual void didSelect(MenuTableViewItem item) = 0;
    virtual void didSelect(const MenuTableViewSection& section) = 0;
    virtual void openNewsletter() = 0;
    virtual void openTwitter() = 0;
    virtual void openFacebook() = 0;
};

}  // namespace quorva
