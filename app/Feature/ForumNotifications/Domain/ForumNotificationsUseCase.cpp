#include "app/Feature/ForumNotifications/Domain/ForumNotificationsUseCase.h"

namespace quorva {

void ForumNotificationsUseCase::getIsOptin(std::function<void(bool)> completion) {
    if (!hasPushConsent()) return completion(false);
    m_repository->isSystemNotificationsAuthorized([weak = weak_from_this(), completion = std::move(completion)](bool isAuthorized) {
        if (!isAuthorized) return completion(false);
        const auto self = weak.lock();
        if (!self) return;
        self->m_repository->getForumNotifications(completion);
    });
}

void ForumNotificationsUseCase::setIsOptin(bool isOptin, std::function<void(std::optional<ForumNotificationsError>)> completion) {
    if (!isOptin) {
        m_repository->setForumNotifications(false);
        return completion(std::nullopt);
    }
    // The profile says "on" only once the player may really receive the notifications: a
    // refused check stores off, so that giving the consent later does not switch them on unasked.
    if (!hasPushConsent()) {
        m_repository->setForumNotifications(false);
        return completion(ForumNotificationsError::pushAdaptationOff);
    }
    m_repository->isSystemNotificationsAuthorized([repository = m_repository, completion = std::move(completion)](bool isAuthorized) {
        repository->setForumNotifications(isAuthorized);
        completion(isAuthorized ? std::nullopt : std::optional(ForumNotificationsError::systemNotificationsDisabled));
    });
}

}  // namespace quorva
