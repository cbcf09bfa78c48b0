// The bundled list of sports offered for live-score notifications, read all or nothing.
#include "FuzzDriver.h"

#include "app/Feature/LiveNotifications/Data/LiveNotificationsJsonDataSource.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainMapping.h"

namespace {

void run(const std::string& input) {
    const auto decoded = quorva::LiveNotificationsJsonDataSource::decode(input);
    if (decoded.isFailure()) return;
    // A usable list maps to as many sports and types, in the same order.
    const auto sports = quorva::LiveNotificationsDomainMapping::map({}, decoded.value());
    if (sports.size() != decoded.value().size()) fuzz::fail("a sport lost in the mapping");
    for (std::size_t index = 0; index < sports.size(); ++index) {
        if (sports[index].notificationTypes.size() != decoded.value()[index].notifications.size()) {
            fuzz::fail("a type lost in the mapping");
        }
    }
}

}  // namespace

QUORVA_FUZZ_TARGET("notifsbysport", fuzz::InputKind::json, 8192, run)
