#pragma once

#include "app/Data/Source/Sqlite/EventSportDataModel.h"

#include <cstdint>
#include <string>

namespace quorva {

// The competition of an offer event, with its sport.
struct EventCompetitionDataModel {
    std::int64_t compId = 0;
    std::string comp;
    std::string compFlag;
    EventSportDataModel sport;

    bool operator==(const EventCompetitionDataModel&) const = default;
};

}  // namespace quorva
