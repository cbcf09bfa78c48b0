#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "widgetshared/AppConstants.h"

namespace quorva {

bool SportsTopFootUseCase::shouldShowTopFootCompetitions() {
    const auto competitions = m_sportsOfferRepository->getTopFootCompetitions(m_configurationUseCase->topFootCompIds());
    if (!competitions) {
        DLog::warning(competitions.error().description(),
                      LogCallSite{__FILE__, "shouldShowTopFootCompetitions()", static_cast<std::uint32_t>(__LINE__)});
        return false;
    }
    return competitions.value().size() > 1;
}

std::optional<CompetDomainModel> SportsTopFootUseCase::getTopFootCompet() {
    if (!shouldShowTopFootCompetitions()) return std::nullopt;
    const auto sport = m_sportsOfferRepository->getSport(ZNTWidgetCommon::AppConstants::topFootSportId);
    if (!sport) {
        DLog::error(LogErrorDomain::sportsDataCompetition, sport.error().description(),
                    LogCallSite{__FILE__, "getTopFootCompet()", static_cast<std::uint32_t>(__LINE__)});
        return std::nullopt;
    }
    if (!sport.value()) return std::nullopt;
    const auto& found = *sport.value();
    return CompetDomainModel{TopFootCompetitionId{m_configurationUseCase->topFootCompIds()},
                             R::string::sports::topEuropeanName(),
                             0,
                             R::string::sports::topEuropeanFlag(),
                             EventSportDomainModel{ZNTWidgetCommon::AppConstants::topFootSportId, found.sport,
                                                   found.sportShortName},
                             m_favoriteCompetitionsRepository->hasFavoriteCompetition(FavoriteCompetitionType::topFoot)};
}

}  // namespace quorva
