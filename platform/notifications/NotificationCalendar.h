#pragma once

#include "platform/core/Clock.h"
#include "platform/notifications/LocalNotificationRequest.h"
#include "platform/time/TimeZone.h"

#include <optional>

namespace platform {

// Wall-clock minutes of one zone, both ways.
class NotificationCalendar {
public:
    explicit NotificationCalendar(TimeZone zone) : m_zone(std::move(zone)) {}

    // The minute holding the instant; the seconds are dropped.
    NotificationTriggerComponents components(Date instant) const;
    // The first instant of that minute; none for fields that name no real day or a minute
    // past the clock's range. A minute skipped by a clock change reads as the instant the
    // clock jumped past it.
    std::optional<Date> date(const NotificationTriggerComponents& components) const;

private:
    TimeZone m_zone;
};

}  // namespace platform
