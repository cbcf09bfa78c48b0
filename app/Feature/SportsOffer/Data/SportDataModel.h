#pragma once

#include "app/Feature/SportsOffer/Data/CompetitionDataModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorva {

// A sport of the sports tab with its competitions that still have events.
struct SportDataModel {
    std::int64_t id = 0;
    std::string sport;
    std::string sportShortName;
    std::vector<CompetitionDataModel> competitions;

    bool operator==(const SportDataModel&) const = default;
};

}  // namespace quorva
