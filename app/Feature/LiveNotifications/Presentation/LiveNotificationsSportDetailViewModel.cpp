/*
 * Builds the view model of one sport, with a row model for each notification type in the order
 * given.
 */
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsSportDetailViewModel.h"

#include "designsystem/core/TextCase.h"

namespace quorva {

// The upper-case name is the only one kept, so the header and the page tracking both use it.
LiveNotificationsSportDetailViewModel::LiveNotificationsSportDetailViewModel(
    std::int64_t sportId, const std::string& sportName, const std::vector<LiveNotificationTypeDomainModel>& notificationTypes,
    std::shared_ptr<LiveNotificationsTrackingUseCaseProtocol> trackingUseCase, const SettingsUseCaseFactory& makeSettingsUseCase)
    : m_sportName(ZNTDesignSystem::uppercased(sportName, "fr_FR")),
      m_sportId(sportId),
      m_trackingUseCase(std::move(trackingUseCase)) {
    for (const auto& type : notificationTypes) {
        // The factory is called once per type: four types give four use cases, and an empty list
        // gives no rows and no call.
        m_rows.push_back(std::make_shared<LiveNotificationsEventTypeRowViewModel>(type.id, type.name, type.iconName,
                                                                                   type.isOptIn, makeSettingsUseCase()));
    }
}

}  // namespace quorva
