/*
 * Declares the repository of expiry reminders, which works on three things: the notification
 * source holding the pending requests, the user defaults holding the player's switch, and a
 * calendar that turns dates into trigger components. It keeps no list of reminders itself.
 * Instances must be owned by a shared_ptr, because the callbacks reach back through
 * weak_from_this().
 */
#pragma once

#include "app/Data/Source/UserDefaults/UserDefaultsDataSourceProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepositoryProtocol.h"
#include "platform/notifications/NotificationCalendar.h"

#include <functional>
#include <memory>
#include <string>

namespace quorva {

class BetSlipNotificationRepository final : public BetSlipNotificationRepositoryProtocol,
                                            public std::enable_shared_from_this<BetSlipNotificationRepository> {
public:
    // Serves both as the category of a reminder and as the start of its identifier. Reminders
    // already pending under another value would no longer be found when adding or removing.
    static constexpr const char* kCategoryIdentifier = "com.krx.quorvasport.betslip";
    static constexpr const char* kDisabledByUserKey = "com.krx.quorvasport.betslip.areNotificationsDisabledByUser";
    static constexpr const char* kBetSlipIdsKey = "betSlipIds";

    // `timeZoneId` is the player's zone: reminder minutes and the time in the message are in it.
    BetSlipNotificationRepository(std::shared_ptr<UserNotificationDataSourceProtocol> userNotificationDataSource,
                                  const std::string& timeZoneId,
                                  std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaultsDataSource);

    // Reads, from these defaults, whether the player turned the reminders off: the refusal the
    // notification access reports on the desktop, which has no system setting of its own.
    static std::function<bool()> turnedOffByPlayer(std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaults);

    bool areNotificationsDisabledByUser() const override;
    void setAreNotificationsDisabledByUser(bool disabled) override;
    void areSystemNotificationsAuthorized(std::function<void(bool)> completion) override;
    void addNotification(const std::string& betSlipId, platform::Date date, platform::Date messageDate,
                         AddCompletion completion) override;
    void removeNotification(const std::string& betSlipId, platform::Date date, platform::Date messageDate) override;
    void removeAllNotifications() override;
    std::optional<std::string> notificationIdentifier(const platform::NotificationTriggerComponents& components) const override;

    // Does not look for an existing group: the caller removes the one under `identifier` first and
    // passes the full list of ids, not just the one that changed.
    void createNotificationRequest(const std::string& identifier, const platform::NotificationTriggerComponents& components,
                                   const std::vector<std::string>& betSlipIds, platform::Date messageDate,
                                   AddCompletion completion);

private:
    std::shared_ptr<UserNotificationDataSourceProtocol> m_userNotificationDataSource;
    // Kept beside the calendar because the message's formatter is looked up by zone id for each
    // request.
    std::string m_timeZoneId;
    platform::NotificationCalendar m_calendar;
    std::shared_ptr<UserDefaultsDataSourceProtocol> m_userDefaultsDataSource;
};

}  // namespace quorva
