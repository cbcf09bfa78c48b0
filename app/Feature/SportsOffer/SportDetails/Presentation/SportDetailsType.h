#pragma once

#include "app/Utils/Navigation/Destinations/CompetUIModel.h"
#include "app/Feature/SportsOffer/Presentation/SportUIModel.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace quorva {

// The mode of a sport details page: every event of one sport, or those of one competition or
// of the top-football group.
using SportDetailsType = std::variant<SportUIModel, CompetUIModel>;

// The page's title: the sport's or the competition's name.
std::string pageTitle(const SportDetailsType& detailsType);
// The sport's name in both modes.
std::string sportName(const SportDetailsType& detailsType);
std::optional<std::int64_t> sportId(const SportDetailsType& detailsType);
// The competition page's ids as a set: the one competition, or the group.
std::optional<std::set<std::int64_t>> competitionIds(const SportDetailsType& detailsType);
bool isCompetition(const SportDetailsType& detailsType);

}  // namespace quorva
