/*
 * Puts two sources behind one interface: the stored forum choice comes from one, the system's
 * notification permission from the other. Each call goes to a single source with its completion
 * moved along, so timing, thread and default values are the source's own. The two answers are not
 * combined here: ForumNotificationsUseCase asks for the permission first and then for the stored
 * choice.
 */
#pragma once

#include "app/Data/Source/UserNotification/UserNotificationDataSourceProtocol.h"
#include "app/Feature/ForumNotifications/Data/ForumNotificationsDataSourceProtocol.h"
#include "app/Feature/ForumNotifications/Data/ForumNotificationsRepositoryProtocol.h"

#include <memory>

namespace quorva {

class ForumNotificationsRepository final : public ForumNotificationsRepositoryProtocol {
public:
    // Both sources are used without a null check, so neither may be null.
    ForumNotificationsRepository(std::shared_ptr<ForumNotificationsDataSourceProtocol> forumNotificationsDataSource,
                                 std::shared_ptr<UserNotificationDataSourceProtocol> userNotificationDataSource)
        : m_forumNotificationsDataSource(std::move(forumNotificationsDataSource)),
          m_userNotificationDataSource(std::move(userNotificationDataSource)) {}

    void setForumNotifications(bool isOptin) override { m_forumNotificationsDataSource->setForumNotifications(isOptin); }
    void getForumNotifications(std::function<void(bool)> completion) override {
        m_forumNotificationsDataSource->getForumNotifications(std::move(completion));
    }
    void isSystemNotificationsAuthorized(std::function<void(bool)> completion) override {
        m_userNotificationDataSource->areSystemNotificationsAuthorized(std::move(completion));
    }

private:
    std::shared_ptr<ForumNotificationsDataSourceProtocol> m_forumNotificationsDataSource;
    std::shared_ptr<UserNotificationDataSourceProtocol> m_userNotificationDataSource;
};

}  // namespace quorva
