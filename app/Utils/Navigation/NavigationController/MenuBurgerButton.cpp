/*
 * Builds a bar button from the 24 by 24 menu image and sets it as the controller's left item; the
 * tap handler locks a weak delegate, so a tap after the delegate is gone does nothing.
 */
#include "app/Utils/Navigation/NavigationController/MenuBurgerButton.h"

#include "app/Utils/DesignSystem/ResourceLookup.h"
#include "app/Utils/Resources/R.h"

#include "platform/ui/BarButtonItem.h"

#include <QtGui/QPixmap>

namespace quorva {

void addMenuBurgerButton(platform::ui::ViewController& controller, std::weak_ptr<ViewControllerMenuDelegate> target) {
    // Stays a null icon when the lookup gives no image; the button is added all the same.
    QIcon icon;
    if (auto image = ResourceLookup::image(R::image::navigationBurgerMenu(), QSize(24, 24))) {
        icon = QIcon(QPixmap::fromImage(*image));
    }
    auto item = std::make_shared<platform::ui::BarButtonItem>(icon, [target] {
        if (auto delegate = target.lock()) delegate->onTapMenu();
    });
    item->setAccessibilityIdentifier(kMenuBurgerButtonIdentifier);
    controller.navigationItem().setLeftBarButtonItem(item, false);
}

}  // namespace quorva
