/*
 * Declares the consent use case, which works only through the collaborators handed over in one
 * structure. It keeps no consent state of its own: each question is answered from the repository,
 * the configuration and the consent service at that moment. It must be owned by a shared_ptr,
 * because the tracking prompt's callback finds it again through a weak pointer and would otherwise
 * do nothing.
 */
#pragma once

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsInitializerUseCaseProtocol.h"
#include "app/Feature/Privacy/Data/PrivacyRepositoryProtocol.h"
#include "app/Feature/Privacy/Domain/NotificationAuthorizationRequesterProtocol.h"
#include "app/Feature/Privacy/Domain/PrivacyUseCaseProtocol.h"
#include "app/Feature/Tracking/Service/TagCommanderServiceProtocol.h"
#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "app/Utils/Configuration/Configurations.h"
#include "platform/concurrency/DispatchQueueProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// Reads and saves the player's consent and applies it to the tracking vendors and the
// live-score set-up.
class PrivacyUseCase final : public PrivacyUseCaseProtocol, public std::enable_shared_from_this<PrivacyUseCase> {
public:
    struct Dependencies {
        std::shared_ptr<PrivacyRepositoryProtocol> privacyRepository;
        std::shared_ptr<TagCommanderServiceProtocol> tagCommanderService;
        std::shared_ptr<TrackingServiceProtocol> trackingService;
        std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase;
        std::shared_ptr<LiveNotificationsInitializerUseCaseProtocol> liveNotificationsInitializerUseCase;
        std::shared_ptr<NotificationAuthorizationRequesterProtocol> notificationAuthorization;
        // Called at each check and each save, so a changed configuration counts at once.
        TagCommanderConfigurationReader tagCommanderConfiguration;
        // Remote notification registration is queued here, whichever thread the permission answer
        // arrives on.
        std::shared_ptr<platform::DispatchQueueProtocol> mainQueue;
        // Compared with "14.5" to decide whether the tracking prompt applies.
        std::string systemVersion;  // e.g. "17.2"
    };

    explicit PrivacyUseCase(Dependencies dependencies);

    PrivacyOptins getOptins() const override;
    bool hasValidConsent() const override;
    void saveConsent(const PrivacyOptins& optins, ConsentSource source, ConsentAction action) override;
    void requestPermissions(std::function<void()> completion) override;
    void initializeTracking() override;
    void updateTracking() override;

private:
    // Last step of requestPermissions, reached directly or after the tracking prompt.
    void requestNotificationPermission(std::function<void()> completion);

    Dependencies m_dependencies;
};

}  // namespace quorva
