#pragma once

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// The event an event header stands for, as the match screen and the favourites need it.
struct EventInformationsModel {
    std::int64_t eventId = 0;
    std::string eventName;
    std::optional<platform::Date> eventValidityDate;
    std::int64_t sportId = 0;
    std::string sportName;
    std::string competitionName;

    bool operator==(const EventInformationsModel&) const = default;
};

// Told by an event header row.
class EventDetailsTableViewCellDelegate {
public:
    virtual ~EventDetailsTableViewCellDelegate() = default;
    virtual void didTapMoreMarkets(std::int64_t eventId) = 0;
    virtual void didChangeFavorite(const EventInformationsModel& event, bool isFavorite) = 0;
};

}  // namespace quorva
