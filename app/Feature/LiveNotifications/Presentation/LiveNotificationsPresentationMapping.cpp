/*
 * Turns the sports of the domain into list rows, working out each row's count text and its on/off
 * flag from the opt-ins of its notification types.
 */
#include "app/Feature/LiveNotifications/Presentation/LiveNotificationsPresentationMapping.h"

#include "app/Utils/Resources/R.h"

#include <algorithm>

namespace quorva {

std::vector<LiveNotificationsGeneralSportRowUIModel> LiveNotificationsPresentationMapping::mapSportRows(
    const std::vector<LiveNotificationsSportDomainModel>& sports) {
    // The order must stay that of the input: the view model uses a row's number as an index into
    // the same sports.
    std::vector<LiveNotificationsGeneralSportRowUIModel> rows;
    rows.reserve(sports.size());
    for (const auto& sport : sports) {
        const auto enabled = std::count_if(sport.notificationTypes.begin(), sport.notificationTypes.end(),
                                           [](const LiveNotificationTypeDomainModel& type) { return type.isOptIn; });
        const auto total = static_cast<std::int64_t>(sport.notificationTypes.size());
        // With three of four types on, the text is built from 3 and 4 and the flag is true. A
        // sport without types gives 0 and 0, and the flag is false.
        rows.push_back({sport.sportId, sport.sportName,
                        R::string::liveNotifications::sportsRowEnableNotificationsCount(enabled, total), enabled != 0});
    }
    return rows;
}

}  // namespace quorva
