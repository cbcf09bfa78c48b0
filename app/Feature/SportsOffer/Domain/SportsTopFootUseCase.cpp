/*
 * Builds the top-football entry that makeSportsAndFavCompets puts at the head of football's
 * competitions. getTopFootCompet first asks shouldShowTopFootCompetitions whether enough
 * configured competitions are on offer, then reads the sport's names for the entry. Database
 * errors in either step are logged and end in no entry, so callers cannot tell an error from
 * nothing to show.
 */
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"

#include "app/Data/Source/Sqlite/DBErrorDescription.h"
#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

namespace {

// The entry stands among football's competitions.
constexpr std::int64_t kTopFootSportId = ZNTWidgetCommon::AppConstants::footballSportId;

}  // namespace

bool SportsTopFootUseCase::shouldShowTopFootCompetitions() {
    const auto competitions = m_sportsOfferRepository->getTopFootCompetitions(m_configurationUseCase->topFootCompIds());
    if (!competitions) {
        DLog::warning(describe(competitions.error()),
                      LogCallSite{__FILE__, "shouldShowTopFootCompetitions()", static_cast<std::uint32_t>(__LINE__)});
        return false;
    }
    // One competition found gives false, two give true, so the entry never stands for a single
    // competition on offer.
    return competitions.value().size() > 1;
}

std::optional<CompetDomainModel> SportsTopFootUseCase::getTopFootCompet() {
    if (!shouldShowTopFootCompetitions()) return std::nullopt;
    const auto sport = m_sportsOfferRepository->getSport(kTopFootSportId);
    if (!sport) {
        DLog::error(LogErrorDomain::sportsDataCompetition, describe(sport.error()),
                    LogCallSite{__FILE__, "getTopFootCompet()", static_cast<std::uint32_t>(__LINE__)});
        return std::nullopt;
    }
    // The result holds an optional: a query that succeeds without finding the sport is not an
    // error and is not logged.
    if (!sport.value()) return std::nullopt;
    const auto& found = *sport.value();
    return CompetDomainModel{TopFootCompetitionId{m_configurationUseCase->topFootCompIds()},
                             R::string::sports::topEuropeanName(),
                             0,
                             R::string::sports::topEuropeanFlag(),
                             EventSportDomainModel{kTopFootSportId, found.sport,
                                                   found.sportShortName},
                             m_favoriteCompetitionsRepository->hasFavoriteCompetition(FavoriteCompetitionType::topFoot)};
}

}  // namespace quorva
