/*
 * Builds the general settings screen with its view model, and pushes a sport's screen over it. The
 * view model gets the coordinator weakly and the screen gets it strongly, so the coordinator can
 * reach the screen without keeping it alive. A sport can be shown only after start, while that
 * screen still exists and sits in a navigation controller.
 */
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSettingsCoordinator.h"

#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsGeneralView.h"
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSportDetailView.h"

#include "platform/ui/NavigationController.h"

namespace quorva {

std::shared_ptr<platform::ui::ViewController> LiveNotificationsSettingsCoordinator::start(std::optional<std::int64_t> sportId) {
    // shared_from_this throws if no shared_ptr owns the coordinator. The two factories are called
    // unchecked, so they must be set, unlike the two functions that open settings.
    auto viewModel = std::make_shared<LiveNotificationsGeneralViewModel>(
        sportId, m_services.makeSettingsUseCase(), m_services.makeTrackingUseCase(),
        std::weak_ptr<LiveNotificationsSettingsCoordinatorProtocol>(shared_from_this()), m_services.mainQueue);
    auto screen = std::make_shared<LiveNotificationsGeneralView>(std::move(viewModel), m_services.broadcaster);
    screen->keepCoordinator(shared_from_this());
    // A second start replaces this, and sports are then pushed over the newer screen.
    m_generalScreen = screen;
    return screen;
}

void LiveNotificationsSettingsCoordinator::showSportDetail(std::int64_t sportId, const std::string& sportName,
                                                          const std::vector<LiveNotificationTypeDomainModel>& notificationTypes) {
    const auto general = m_generalScreen.lock();
    auto* navigation = general ? general->navigationController() : nullptr;
    // Without a live screen on a stack there is nowhere to push, and the request is dropped
    // silently.
    if (!navigation) return;
    // The settings factory itself is passed, not a use case, because the view model makes one for
    // each notification type.
    auto viewModel = std::make_shared<LiveNotificationsSportDetailViewModel>(sportId, sportName, notificationTypes,
                                                                             m_services.makeTrackingUseCase(),
                                                                             m_services.makeSettingsUseCase);
    navigation->pushViewController(std::make_shared<LiveNotificationsSportDetailView>(std::move(viewModel)), true);
}

}  // namespace quorva
