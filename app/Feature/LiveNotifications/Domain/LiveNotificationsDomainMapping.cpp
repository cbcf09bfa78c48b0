/*
 * Joins the bundled sports with the stored tags into the switches to show. The initializer builds
 * its tags with the same tag(), so what it stores is found again here.
 */
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainMapping.h"

namespace quorva {

std::string LiveNotificationsDomainMapping::tag(const std::string& typeId, std::int64_t sportId) {
    return typeId + "_" + std::to_string(sportId);
}

std::vector<LiveNotificationsSportDomainModel> LiveNotificationsDomainMapping::map(
    const std::set<std::string>& optinSports, const std::vector<LiveNotificationsSportDataModel>& defaultSports) {
    std::vector<LiveNotificationsSportDomainModel> sports;
    sports.reserve(defaultSports.size());
    for (const auto& sport : defaultSports) {
        LiveNotificationsSportDomainModel mapped{sport.sportId, sport.sportName, {}};
        for (const auto& type : sport.notifications) {
            // Type "goal" in sport 1 gives "goal_1"; a stored "goal_10" does not turn it on.
            // isEnabledByDefault plays no part here.
            auto id = tag(type.id, sport.sportId);
            const bool isOptIn = optinSports.count(id) > 0;
            mapped.notificationTypes.push_back({type.label, std::move(id), type.icon, isOptIn});
        }
        sports.push_back(std::move(mapped));
    }
    return sports;
}

}  // namespace quorva
