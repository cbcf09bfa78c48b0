#pragma once

#include "app/Feature/SportsOffer/Presentation/SportUIModel.h"

#include <string>

namespace quorva {

// The row that opens all the offer of a sport.
struct AllOfferUIModel {
    SportUIModel sport;

    bool operator==(const AllOfferUIModel&) const = default;
    // The sport id alone (an integer identity among text ones).
    std::string differenceIdentifier() const { return std::to_string(sport.sportId); }
};

}  // namespace quorva
