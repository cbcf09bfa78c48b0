#pragma once

#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// One row of two competitions side by side; the last row of an odd count has no right one.
struct CompetitionsUIModel {
    std::optional<CompetDomainModel> competitionLeft;
    std::optional<CompetDomainModel> competitionRight;
    std::int64_t sportId = 0;  // the section's sport, 0 in the favourite section
    std::string sport;         // the section's title

    bool operator==(const CompetitionsUIModel&) const = default;
    // "7_A_B", or "7_A": two rows may share it, which the list diffing tolerates.
    std::string differenceIdentifier() const {
        std::string identifier = std::to_string(sportId);
        if (competitionLeft) identifier += "_" + competitionLeft->comp;
        if (competitionRight) identifier += "_" + competitionRight->comp;
        return identifier;
    }
};

}  // namespace quorva
