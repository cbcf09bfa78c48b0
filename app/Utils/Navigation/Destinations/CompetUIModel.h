#pragma once

#include "app/Utils/Models/CompetitionId.h"

#include <string>

namespace quorva {

// A competition as the sports list shows it (one competition or the top-football group): what
// a tap on it hands to the navigation.
struct CompetUIModel {
    std::string comp;
    CompetitionId compIds;
    std::string sport;

    bool operator==(const CompetUIModel&) const = default;
};

}  // namespace quorva
