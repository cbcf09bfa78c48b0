/*
 * Opens a member's profile from the navigation controller of a screen it holds weakly. If that
 * screen is gone, or sits in no navigation controller, the request is logged and dropped before
 * any profile is created.
 */
#include "app/Feature/Match/ForumFeature/Presentation/ForumCoordinator.h"

#include "app/Feature/Match/ForumFeature/Presentation/ForumProfileViewController.h"
#include "app/Utils/Navigation/NavigationController/ZNTNavigationController.h"
#include "app/Utils/DependencyInjection/ServiceLocator.h"
#include "app/Utils/Logging/DLog.h"

#include "platform/ui/NavigationController.h"

namespace quorva {

void ForumCoordinator::goToForumProfile(std::int64_t userId) {
    // The locked pointer is kept for the whole call, so the screen can't be destroyed while its
    // navigation controller is in use.
    const auto screen = m_screen.lock();
    auto* navigationController = screen ? screen->navigationController() : nullptr;
    if (!navigationController) {
        DLOG_WARNING("No navigation controller to push");
        return;
    }
    auto profile = std::make_shared<ForumProfileViewController>(userId, ServiceLocator::resolve<ForumProfilePresenter>(),
                                                                m_mainQueue);
    navigationController->present(std::make_shared<ZNTNavigationController>(profile), true);
}

}  // namespace quorva
