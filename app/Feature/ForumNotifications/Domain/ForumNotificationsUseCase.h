#pragma once

#include "app/Feature/ForumNotifications/Data/ForumNotificationsRepositoryProtocol.h"
#include "app/Utils/Consent/PrivacyOptinsReadingProtocol.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorva {

// Why switching forum notifications on did not take effect.
enum class ForumNotificationsError { systemNotificationsDisabled, pushAdaptationOff };

class ForumNotificationsUseCaseProtocol {
public:
    virtual ~ForumNotificationsUseCaseProtocol() = default;
    // True only with the consent, the system's permission and a stored choice that is not off.
    virtual void getIsOptin(std::function<void(bool)> completion) = 0;
    // No error: the choice is in force. Completions may run on any thread.
    virtual void setIsOptin(bool isOptin, std::function<void(std::optional<ForumNotificationsError>)> completion) = 0;
};

class ForumNotificationsUseCase final : public ForumNotificationsUseCaseProtocol,
                                        public std::enable_shared_from_this<ForumNotificationsUseCase> {
public:
    ForumNotificationsUseCase(std::shared_ptr<ForumNotificationsRepositoryProtocol> repository,
                              std::shared_ptr<PrivacyOptinsReadingProtocol> privacyUseCase)
        : m_repository(std::move(repository)), m_privacyUseCase(std::move(privacyUseCase)) {}

    void getIsOptin(std::function<void(bool)> completion) override;
    void setIsOptin(bool isOptin, std::function<void(std::optional<ForumNotificationsError>)> completion) override;

private:
    bool hasPushConsent() const { return m_privacyUseCase->getOptins().pushAdaptation == OptinState::optin; }

    std::shared_ptr<ForumNotificationsRepositoryProtocol> m_repository;
    std::shared_ptr<PrivacyOptinsReadingProtocol> m_privacyUseCase;
};

}  // namespace quorva
