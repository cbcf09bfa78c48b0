#pragma once

#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"

#include <cstdint>
#include <map>
#include <string>

namespace quorva {

// Orders competition ids as map keys: a single competition and a group holding only it stay
// different keys.
struct CompetitionIdLess {
    bool operator()(const CompetitionId& left, const CompetitionId& right) const;
};

// "actual(7)" or "topFoot(241,243)": the id inside row identifiers.
std::string competitionIdText(const CompetitionId& id);

// One competition of the open bets' filter, with the player's check.
struct CompetitionFilter {
    bool isChecked = false;
    // The competition's own sport (it differs from the entry's key among the favourites).
    std::int64_t sportId = 0;
    std::string competitionName;
    CompetitionId competitionId = ActualCompetitionId{};
    std::string competitionFlag;
    // Its position in its sport's list when the filter was built.
    std::int64_t sortOrder = 0;

    bool operator==(const CompetitionFilter&) const = default;
};

using CompetitionFilters = std::map<CompetitionId, CompetitionFilter, CompetitionIdLess>;

}  // namespace quorva
