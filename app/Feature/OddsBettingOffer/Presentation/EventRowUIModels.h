#pragma once

#include "app/Feature/Promos/Presentation/PromoPageUIModel.h"
#include "app/Utils/Lists/ModelIdentity.h"

#include "platform/core/Clock.h"

#include <cstdint>
#include <string>

namespace quorva {

// What an event's header row shows.
struct EventDetails {
    std::int64_t eventId = 0;
    std::int64_t sportId = 0;
    std::string match;
    std::string handicap;  // of the first market, may be empty
    std::string sport;
    std::string competition;
    std::string compFlag;
    platform::Date end{};
    std::int64_t index = 0;
    std::string templateName;  // label of the first market
    std::int64_t moreMarketCount = 0;
    bool isFavorite = false;
    // The list shows market title rows, so the details line leaves the market out.
    bool isMarketLabelSeparated = false;

    bool operator==(const EventDetails&) const = default;

    // "N°12 1N2 +1 | Fin de valid. 03/07 21h00", or the validity alone.
    std::string detailsText() const;
    // "Afficher" for one market, "+<n-1> paris" for more.
    std::string moreMarketsText() const;
    // "Fin de valid. dd/MM HH'h'mm" in the device's time zone.
    static std::string validityEndText(platform::Date end);
};

struct EventDetailsUIModel {
    std::int64_t eventId = 0;
    EventDetails eventDetails;

    bool operator==(const EventDetailsUIModel&) const = default;
    std::string differenceIdentifier() const { return modelIdentity("EventDetailsUIModel", {eventId}); }
    bool isContentEqual(const EventDetailsUIModel& other) const { return *this == other; }
};

enum class ShowMoreState { expanded, collapsed };

// The row closing a block whose further rows are hidden until the player expands it.
struct ShowMoreOrLessUIModel {
    std::int64_t id = 0;  // an event id, or a market-type id in the match screen
    ShowMoreState showMoreState = ShowMoreState::collapsed;

    bool operator==(const ShowMoreOrLessUIModel&) const = default;
    std::string differenceIdentifier() const { return modelIdentity("ShowMoreOrLessUIModel", {id}); }
};

// The gap after an event's block.
struct SeparatorUIModel {
    std::int64_t identifier = 0;

    bool operator==(const SeparatorUIModel&) const = default;
    std::string differenceIdentifier() const { return modelIdentity("SeparatorUIModel", {identifier}); }
};

}  // namespace quorva
