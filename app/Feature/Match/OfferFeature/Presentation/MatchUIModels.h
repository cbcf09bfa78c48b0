#pragma once

#include "app/Feature/OddsBettingOffer/Presentation/OfferListRow.h"
#include "app/Utils/Lists/ExpandableArraySection.h"

#include "platform/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// The event as the markets tab shows it above its sections. Never diffed: the header is
// filled again on each display.
struct EventMatchUIModel {
    std::int64_t eventId = 0;
    std::int64_t sportId = 0;
    std::string sportName;
    std::string match;
    std::string competition;
    platform::Date end{};
    bool shouldDisplayCombiBoost = false;
    bool isFavorite = false;
    // The event's editorial text as HTML; none when the event has none.
    std::optional<std::string> edito;

    bool operator==(const EventMatchUIModel&) const = default;

    // "Fin de valid. dd/MM HH'h'mm" in the device's time zone.
    std::string validityEndText() const;
};

// One market type of the event: its header row and first rows, the rows shown once expanded,
// then the show-more row and, in one section, the promotion banner.
using MatchMarketSection = ExpandableArraySection<MarketSectionHeaderUIModel, OfferListRow>;

}  // namespace quorva
