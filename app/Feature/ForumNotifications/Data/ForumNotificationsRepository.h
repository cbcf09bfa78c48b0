#pragma once

#include "app/Data/Source/UserNotification/UserNotificationDataSourceProtocol.h"
#include "app/Feature/ForumNotifications/Data/ForumNotificationsRepositoryProtocol.h"
#include "app/Feature/Tracking/Service/BatchServiceProtocol.h"

#include <memory>

namespace quorva {

class ForumNotificationsRepository final : public ForumNotificationsRepositoryProtocol {
public:
    static constexpr const char* kIsOptinForumKey = "is_optin_forum";

    // The push service exists only while push adaptation is accepted.
    ForumNotificationsRepository(std::function<std::shared_ptr<BatchServiceProtocol>()> batch,
                                 std::shared_ptr<UserNotificationDataSourceProtocol> userNotificationDataSource)
        : m_batch(std::move(batch)), m_userNotificationDataSource(std::move(userNotificationDataSource)) {}

    void setForumNotifications(bool isOptin) override;
    void getForumNotifications(std::function<void(bool)> completion) override;
    void isSystemNotificationsAuthorized(std::function<void(bool)> completion) override {
        m_userNotificationDataSource->areSystemNotificationsAuthorized(std::move(completion));
    }

private:
    std::function<std::shared_ptr<BatchServiceProtocol>()> m_batch;
    std::shared_ptr<UserNotificationDataSourceProtocol> m_userNotificationDataSource;
};

}  // namespace quorva
