/*
 * Reads the page's title, sport and ids out of whichever of the two models the variant holds, so
 * callers need not unpack it themselves.
 */
#include "app/Feature/SportsOffer/SportDetails/Presentation/SportDetailsType.h"

namespace quorva {

std::string pageTitle(const SportDetailsType& detailsType) {
    if (const auto* sport = std::get_if<SportUIModel>(&detailsType)) return sport->sport;
    return std::get<CompetUIModel>(detailsType).comp;
}

// Differs from pageTitle() only for a competition: "Ligue 1" under "Football" is titled "Ligue 1"
// but gives "Football" here.
std::string sportName(const SportDetailsType& detailsType) {
    if (const auto* sport = std::get_if<SportUIModel>(&detailsType)) return sport->sport;
    return std::get<CompetUIModel>(detailsType).sport;
}

std::optional<std::int64_t> sportId(const SportDetailsType& detailsType) {
    if (const auto* sport = std::get_if<SportUIModel>(&detailsType)) return sport->sportId;
    return std::nullopt;
}

// No value means a sport page, which is not the same as an empty set; id 4 gives {4}, a group its
// own ids.
std::optional<std::set<std::int64_t>> competitionIds(const SportDetailsType& detailsType) {
    const auto* compet = std::get_if<CompetUIModel>(&detailsType);
    if (!compet) return std::nullopt;
    if (const auto* actual = std::get_if<ActualCompetitionId>(&compet->compIds)) return std::set<std::int64_t>{actual->id};
    return std::get<TopFootCompetitionId>(compet->compIds).ids;
}

bool isCompetition(const SportDetailsType& detailsType) { return std::holds_alternative<CompetUIModel>(detailsType); }

}  // namespace quorva
