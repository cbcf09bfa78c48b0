#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// The sport of an offer event.
struct EventSportDataModel {
    std::int64_t sportId = 0;
    std::string sport;
    std::string sportShortName;

    bool operator==(const EventSportDataModel&) const = default;
};

}  // namespace quorva
