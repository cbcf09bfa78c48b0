/*
 * Gives the use cases one object to ask, and forwards each call to one of four sources: the push
 * profile for the choices, the bundled list for the defaults, the user defaults for the set-up
 * flag, and the system for its permission. It adds no cache, check or thread change, so answers
 * arrive on whatever thread the source uses.
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Data/Source/UserNotification/UserNotificationDataSourceProtocol.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsJsonDataSourceProtocol.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsRepositoryProtocol.h"

#include <memory>

namespace quorva {

class LiveNotificationsRepository final : public LiveNotificationsRepositoryProtocol {
public:
    // Changing this text would leave a flag saved under the old key unread.
    static constexpr const char* kHasConfiguredKey = "liveNotificationsHasConfiguredKey";

    // The methods use the sources without testing them, so all four must be non-null.
    LiveNotificationsRepository(std::shared_ptr<LiveNotificationsDataSourceProtocol> liveNotificationsDataSource,
                                std::shared_ptr<LiveNotificationsJsonDataSourceProtocol> liveNotificationsJsonDataSource,
                                std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaultsDataSource,
                                std::shared_ptr<UserNotificationDataSourceProtocol> userNotificationDataSource)
        : m_dataSource(std::move(liveNotificationsDataSource)),
          m_jsonDataSource(std::move(liveNotificationsJsonDataSource)),
          m_userDefaults(std::move(userDefaultsDataSource)),
          m_userNotifications(std::move(userNotificationDataSource)) {}

    bool hasConfigured() const override { return m_userDefaults->boolForKey(kHasConfiguredKey); }
    // The set-up writes false too, when push adaptation is not accepted, so that a later
    // acceptance configures the app again.
    void setHasConfigured(bool value) override { m_userDefaults->set(value, kHasConfiguredKey); }
    // With LiveNotificationsJsonDataSource behind it, each call reads and parses the file anew;
    // keep the result rather than calling in a loop.
    std::optional<std::vector<LiveNotificationsSportDataModel>> getDefaultNotificationsBySport() const override {
        return m_jsonDataSource->getDefaultNotificationsBySport();
    }
    // This answer is about the system's permission and is independent of the choice read by
    // getIsOptinLivescore.
    void systemNotificationsStatus(std::function<void(bool)> completion) override {
        m_userNotifications->areSystemNotificationsAuthorized(std::move(completion));
    }

    void getIsOptinLivescore(BoolCompletion completion) override { m_dataSource->getIsOptinLivescore(std::move(completion)); }
    // An empty completion is passed on as it is.
    void setIsOptinLivescore(bool value, WriteCompletion completion) override {
        m_dataSource->setIsOptinLivescore(value, std::move(completion));
    }
    void getOptinSports(TagsCompletion completion) override { m_dataSource->getOptinSports(std::move(completion)); }
    // The tag edits report no outcome: when LiveNotificationsDataSource has no push service, the
    // caller is not told.
    void addOptinSports(const std::set<std::string>& tags) override { m_dataSource->addOptinSports(tags); }
    void removeOptinSports(const std::set<std::string>& tags) override { m_dataSource->removeOptinSports(tags); }
    void getOptinEvents(TagsCompletion completion) override { m_dataSource->getOptinEvents(std::move(completion)); }
    void addOptinEvents(const std::set<std::string>& tags) override { m_dataSource->addOptinEvents(tags); }
    void removeOptinEvents(const std::set<std::string>& tags) override { m_dataSource->removeOptinEvents(tags); }

private:
    std::shared_ptr<LiveNotificationsDataSourceProtocol> m_dataSource;
    std::shared_ptr<LiveNotificationsJsonDataSourceProtocol> m_jsonDataSource;
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_userDefaults;
    std::shared_ptr<UserNotificationDataSourceProtocol> m_userNotifications;
};

}  // namespace quorva
