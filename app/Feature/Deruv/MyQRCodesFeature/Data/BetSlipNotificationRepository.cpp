/*
 * Keeps the expiry reminders as pending local notifications, with the ids of the slips they cover
 * in each request's user info. Those pending requests are the only record of the grouping: adding
 * or removing a slip reads them, finds the group by identifier, takes it down and creates it again
 * with the new id list. The list arrives through a callback that holds the repository weakly and
 * changes nothing once the repository is gone. The player's switch lives apart in the user
 * defaults, and adding a reminder does not consult it.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Data/BetSlipNotificationRepository.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Data/Payload/Iso8601DateFormatter.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "designsystem/core/DateFormatter.h"

#include <algorithm>
#include <chrono>

namespace quorva {

namespace {

// An id that cannot be loaded falls back to UTC, so there is still a calendar, but its components
// are then counted in UTC instead of the player's zone.
platform::TimeZone loadZone(const std::string& timeZoneId) {
    auto zone = platform::TimeZone::load(timeZoneId);
    if (zone) return std::move(zone).value();
    return std::move(platform::TimeZone::load("UTC")).value();
}

// A group is found by identifier and category together, so an unrelated notification that
// happens to share the identifier is never rewritten.
const UserNotificationRequest* findGroup(const std::vector<UserNotificationRequest>& pending,
                                         const std::string& identifier) {
    const auto found = std::find_if(pending.begin(), pending.end(), [&](const UserNotificationRequest& request) {
        return request.identifier == identifier &&
               request.contentCategoryIdentifier == BetSlipNotificationRepository::kCategoryIdentifier;
    });
    // The result points into `pending`, so it is valid only while that vector lives unchanged.
    // Both callers use it inside the callback that owns the vector.
    return found == pending.end() ? nullptr : &*found;
}

// Anything but a list of texts counts as no ids.
std::vector<std::string> groupIds(const UserNotificationRequest& group) {
    std::vector<std::string> ids;
    if (!group.contentUserInfo || !group.contentUserInfo->is_object()) return ids;
    const auto found = group.contentUserInfo->find(BetSlipNotificationRepository::kBetSlipIdsKey);
    if (found == group.contentUserInfo->end() || !found->is_array()) return ids;
    for (const auto& id : *found) {
        // One entry that is not text discards the ids already read too: ["a", 3] gives an empty
        // list, not "a".
        if (!id.is_string()) return {};
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

std::string describe(const UserNotificationRequest& request) {
    return "<UserNotificationRequest " + request.identifier + " " + request.contentCategoryIdentifier + " " +
           request.contentBody.value_or("") + ">";
}

}  // namespace

BetSlipNotificationRepository::BetSlipNotificationRepository(
    std::shared_ptr<UserNotificationDataSourceProtocol> userNotificationDataSource, const std::string& timeZoneId,
    std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaultsDataSource)
    : m_userNotificationDataSource(std::move(userNotificationDataSource)),
      m_timeZoneId(timeZoneId),
      m_calendar(loadZone(timeZoneId)),
      m_userDefaultsDataSource(std::move(userDefaultsDataSource)) {}

std::function<bool()> BetSlipNotificationRepository::turnedOffByPlayer(
    std::shared_ptr<UserDefaultsDataSourceProtocol> userDefaults) {
    // The closure shares ownership of the defaults and reads the switch at each call, so it
    // follows later changes and needs no repository to exist.
    return [userDefaults = std::move(userDefaults)] { return userDefaults->boolForKey(kDisabledByUserKey); };
}

bool BetSlipNotificationRepository::areNotificationsDisabledByUser() const {
    return m_userDefaultsDataSource->boolForKey(kDisabledByUserKey);
}

void BetSlipNotificationRepository::setAreNotificationsDisabledByUser(bool disabled) {
    m_userDefaultsDataSource->set(disabled, kDisabledByUserKey);
}

void BetSlipNotificationRepository::areSystemNotificationsAuthorized(std::function<void(bool)> completion) {
    m_userNotificationDataSource->areSystemNotificationsAuthorized(std::move(completion));
}

std::optional<std::string> BetSlipNotificationRepository::notificationIdentifier(
    const platform::NotificationTriggerComponents& components) const {
    // Formatting the date rebuilt from the components, not the original one, is what groups slips:
    // 18:30:10 and 18:30:50 have the same components to the minute, so they get the same
    // identifier and share one reminder.
    const auto date = m_calendar.date(components);
    if (!date) return std::nullopt;
    return std::string(kCategoryIdentifier) + "." + Iso8601DateFormatter::string(*date);
}

void BetSlipNotificationRepository::addNotification(const std::string& betSlipId, platform::Date date,
                                                    platform::Date messageDate, AddCompletion completion) {
    const auto components = m_calendar.components(date);
    const auto identifier = notificationIdentifier(components);
    if (!identifier) {
        DLog::error(LogErrorDomain::cartSystemLocalNotif,
                    "Unable to create notification for date: " + Iso8601DateFormatter::string(date), QUORVA_LOG_SITE);
        return;
    }
    // Weak so that a waiting callback does not keep the repository alive. It is empty if no
    // shared_ptr owns the repository, and the callback would then do nothing.
    std::weak_ptr<BetSlipNotificationRepository> weakSelf = weak_from_this();
    m_userNotificationDataSource->getPendingNotificationRequests(
        [weakSelf, betSlipId, components, identifier = *identifier, messageDate,
         completion = std::move(completion)](std::vector<UserNotificationRequest> pending) mutable {
            auto self = weakSelf.lock();
            if (!self) return;
            // The new id comes first, followed by those of the existing group: adding c to a
            // reminder for a and b gives c, a, b, and the message is rebuilt for three slips.
            std::vector<std::string> ids{betSlipId};
            if (const auto* group = findGroup(pending, identifier)) {
                const auto kept = groupIds(*group);
                ids.insert(ids.end(), kept.begin(), kept.end());
                // The old request must go before the new one is added, as both have the same
                // identifier; in the other order this removal would take the new one away.
                self->m_userNotificationDataSource->removePendingNotificationRequests({identifier});
            }
            self->createNotificationRequest(identifier, components, ids, messageDate, std::move(completion));
        });
}

void BetSlipNotificationRepository::removeNotification(const std::string& betSlipId, platform::Date date,
                                                       platform::Date messageDate) {
    const auto components = m_calendar.components(date);
    const auto identifier = notificationIdentifier(components);
    if (!identifier) return;
    std::weak_ptr<BetSlipNotificationRepository> weakSelf = weak_from_this();
    m_userNotificationDataSource->getPendingNotificationRequests(
        [weakSelf, betSlipId, components, identifier = *identifier, messageDate](std::vector<UserNotificationRequest> pending) {
            auto self = weakSelf.lock();
            if (!self) return;
            const auto* group = findGroup(pending, identifier);
            if (!group) return;
            auto remaining = groupIds(*group);
            // Takes out each occurrence of the id; an id the group does not hold leaves the list
            // as it was.
            remaining.erase(std::remove(remaining.begin(), remaining.end(), betSlipId), remaining.end());
            self->m_userNotificationDataSource->removePendingNotificationRequests({identifier});
            // The reminder is set again only for the slips that are left. With a and b in the
            // group, removing a leaves a reminder for b alone, and removing b after that leaves
            // none. No completion is passed, so a failure here is only logged.
            if (!remaining.empty()) self->createNotificationRequest(identifier, components, remaining, messageDate, nullptr);
        });
}

void BetSlipNotificationRepository::removeAllNotifications() {
    std::weak_ptr<BetSlipNotificationRepository> weakSelf = weak_from_this();
    m_userNotificationDataSource->getPendingNotificationRequests([weakSelf](std::vector<UserNotificationRequest> pending) {
        // The data source removes by identifier, so the category is used here to pick out which
        // pending identifiers are reminders.
        std::vector<std::string> identifiers;
        for (const auto& request : pending)
            if (request.contentCategoryIdentifier == kCategoryIdentifier) identifiers.push_back(request.identifier);
        if (auto self = weakSelf.lock()) self->m_userNotificationDataSource->removePendingNotificationRequests(identifiers);
    });
}

void BetSlipNotificationRepository::createNotificationRequest(const std::string& identifier,
                                                              const platform::NotificationTriggerComponents& components,
                                                              const std::vector<std::string>& betSlipIds,
                                                              platform::Date messageDate, AddCompletion completion) {
    // Uses the zone id given to the constructor, so the hour in the message is the player's local
    // one.
    const auto& formatter = ZNTDesignSystem::DateFormatter::hourMinute(m_timeZoneId);

    UserNotificationRequest request;
    request.identifier = identifier;
    // `messageDate` is the time the player reads, while `components` decide when the reminder
    // fires; the two may differ.
    request.contentBody = R::string::deruv::myQRCodesAlertMessage(betSlipIds.size()) + formatter.string(messageDate);
    // groupIds reads this list back at the next add or remove. If the key or the shape changed,
    // reminders already pending would count as holding no ids.
    request.contentUserInfo = platform::JsonValue{{kBetSlipIdsKey, betSlipIds}};
    request.contentCategoryIdentifier = kCategoryIdentifier;
    request.triggerDateComponents = components;
    // The callback keeps its own copy of the request for the log text, since it may run after this
    // method has returned.
    m_userNotificationDataSource->addNotificationRequest(
        request, [request, completion = std::move(completion)](std::optional<UserNotificationDataSourceError> error) {
            if (error)
                DLog::error(LogErrorDomain::cartSystemLocalNotif,
                            "Failed to add local notif " + describe(request) + ", error: " + error->message,
                            QUORVA_LOG_SITE);
            // Called on success too, with an empty error. It may be null, as it is when the call
            // comes from removeNotification.
            if (completion) completion(std::move(error));
        });
}

}  // namespace quorva
