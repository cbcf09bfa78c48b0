// The pending local notifications file, read back at start.
#include "FuzzDriver.h"
#include "Scratch.h"

#include "platform/notifications/LocalNotificationCenter.h"
#include "platform/notifications/NotificationCalendar.h"

namespace {

void run(const std::string& input) {
    const auto folder = fuzz::Scratch::freshFolder("pendingnotifications");
    fuzz::Scratch::writeFile(folder / "pending.json", input);
    // A fixed zone, rather than the machine's own, makes the same trigger fall on the same instant
    // wherever the target runs.
    auto calendar = std::make_shared<platform::NotificationCalendar>(platform::TimeZone::load("Europe/Paris").value());
    platform::LocalNotificationCenter center(
        folder / "pending.json", std::make_shared<platform::ManualClock>(),
        [calendar](const platform::NotificationTriggerComponents& minute) { return calendar->date(minute); });
    // Taken as a copy before anything is delivered, so it shows what loading alone produced.
    const auto pending = center.pendingRequests();
    if (center.loadError() && !pending.empty()) fuzz::fail("a refused file left requests behind");
    // What was accepted writes out and reads back the same, delivery counts included.
    const auto decoded = platform::LocalNotificationCenter::decode(input);
    // Input that does not decode ends its checks here, as the refused case was covered above. For
    // the rest, the requests the center loaded from the file must equal those decoded directly
    // from the same bytes.
    if (decoded.isSuccess()) {
        if (decoded.value().requests != pending) fuzz::fail("accepted requests were not the pending ones");
        const auto reread = platform::LocalNotificationCenter::decode(platform::LocalNotificationCenter::encode(decoded.value()));
        // The failure test comes first because only a success has a value to compare. The whole
        // decoded value is compared, not just its requests.
        if (reread.isFailure() || !(reread.value() == decoded.value())) fuzz::fail("accepted requests did not read back");
    }
    center.nextDueDate();
    // Delivery comes last, once the comparisons are done, and its outcome is not checked beyond
    // running to the end.
    center.deliverDue();
}

}  // namespace

QUORVA_FUZZ_TARGET("pendingnotifications", fuzz::InputKind::json, 4096, run)
