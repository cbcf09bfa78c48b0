/*
 * Answers questions about notification permission and passes pending requests to and from the
 * notification centre. The player's own switch is asked before the centre, and the yes-or-no query
 * is derived from the full status, so both follow the same rule. Results go to the caller's
 * completion before the method returns.
 */
#include "app/Data/Source/UserNotification/UserNotificationDataSource.h"

#include <nlohmann/json.hpp>

namespace quorva {

void UserNotificationDataSource::systemNotificationsStatus(std::function<void(SystemNotificationsStatus)> completion) {
    // The player's switch wins: when it is off the answer is denied, even if the centre would say
    // authorized. An empty function counts as not turned off, and must be tested because calling
    // it would throw.
    if (m_isTurnedOffByPlayer && m_isTurnedOffByPlayer()) {
        completion(SystemNotificationsStatus::denied);
        return;
    }
    switch (m_center->authorizationStatus()) {
    case platform::NotificationAuthorizationStatus::notDetermined:
        completion(SystemNotificationsStatus::notDetermined);
        return;
    case platform::NotificationAuthorizationStatus::denied:
        completion(SystemNotificationsStatus::denied);
        return;
    case platform::NotificationAuthorizationStatus::authorized:
        break;
    }
    // Reached through the break of the authorized case, the other cases having returned after
    // their own single call.
    completion(SystemNotificationsStatus::authorized);
}

void UserNotificationDataSource::areSystemNotificationsAuthorized(std::function<void(bool)> completion) {
    systemNotificationsStatus([completion = std::move(completion)](SystemNotificationsStatus status) {
        completion(status == SystemNotificationsStatus::authorized);
    });
}

void UserNotificationDataSource::getPendingNotificationRequests(
    std::function<void(std::vector<UserNotificationRequest>)> completion) {
    completion(m_center->pendingRequests());
}

void UserNotificationDataSource::addNotificationRequest(const UserNotificationRequest& request,
                                                        AddCompletion completion) {
    auto error = m_center->add(request);
    // The centre has already handled the request here, so an empty completion loses the error
    // report but does not stop the add.
    if (!completion) return;
    if (error)
        completion(UserNotificationDataSourceError{UserNotificationDataSourceError::Kind::center, std::move(*error)});
    else
        completion(std::nullopt);
}

void UserNotificationDataSource::removePendingNotificationRequests(const std::vector<std::string>& identifiers) {
    m_center->remove(identifiers);
}

}  // namespace quorva
