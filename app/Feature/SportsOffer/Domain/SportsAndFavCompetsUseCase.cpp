/*
 * Builds the sections of the sports list from the stored offer, the stored favourites and the
 * top-football entry. getSportsAndFavCompets reads the offer and hands it to
 * makeSportsAndFavCompets, which sorts the favourites by age, gives each a slot and fills the
 * slots while it walks the sports. The top-football entry goes in after the competitions are
 * sorted, and the favourite section is put in front last, once no slot can change any more.
 */
#include "app/Feature/SportsOffer/Domain/SportsAndFavCompetsUseCase.h"

#include "app/Data/Source/Sqlite/DBErrorDescription.h"
#include "app/Feature/SportsOffer/Domain/SportsTopFootUseCase.h"

#include "app/Utils/Logging/DLog.h"
#include "app/Utils/Resources/R.h"
#include "widgetshared/AppConstants.h"

#include <algorithm>

namespace quorva {

std::vector<SportCompetDomainModel> SportsAndFavCompetsUseCase::getSportsAndFavCompets() {
    const auto sports = m_sportsOfferRepository->getSportsAndCompetitions();
    if (!sports) {
        DLog::warning(describe(sports.error()),
                      LogCallSite{__FILE__, "getSportsAndFavCompets()", static_cast<std::uint32_t>(__LINE__)});
        return {};
    }
    return makeSportsAndFavCompets(sports.value());
}

std::vector<SportCompetDomainModel> SportsAndFavCompetsUseCase::makeSportsAndFavCompets(
    const std::vector<SportDataModel>& sports) {
    auto favorites = m_favoriteCompetitionsRepository->getFavoriteCompetitions();
    // The position in this sorted list is also the index into slots, so the order must not change
    // after this line. Favourites of the same date keep the repository's order.
    std::stable_sort(favorites.begin(), favorites.end(),
                     [](const auto& a, const auto& b) { return a.creationDate < b.creationDate; });
    std::vector<std::optional<CompetDomainModel>> slots(favorites.size());

    std::vector<SportCompetDomainModel> result;
    for (const auto& sport : sports) {
        std::vector<CompetDomainModel> competitions;
        for (const auto& competition : sport.competitions) {
            // A favourite without a compId matches no competition here; the test also guards the
            // dereference.
            const auto favorite = std::find_if(favorites.begin(), favorites.end(), [&](const auto& f) {
                return f.compId && *f.compId == competition.id;
            });
            CompetDomainModel model{ActualCompetitionId{competition.id},
                                    competition.comp,
                                    competition.compOrder,
                                    competition.compFlag,
                                    EventSportDomainModel{sport.id, sport.sport, sport.sportShortName},
                                    favorite != favorites.end()};
            // The copy must come before the move below, which may empty the model. If the same id
            // is on offer twice, the later one takes the slot.
            if (favorite != favorites.end()) slots[static_cast<std::size_t>(favorite - favorites.begin())] = model;
            competitions.push_back(std::move(model));
        }
        // A sport left out here cannot take the top-football entry either.
        if (competitions.empty()) continue;
        result.push_back({sport.id, sport.sport, sport.sportShortName, sortedCompetitions(std::move(competitions))});
    }

    if (const auto topFoot = m_sportsTopFootUseCase->getTopFootCompet(); topFoot && !result.empty()) {
        const auto sport = std::find_if(result.begin(), result.end(),
                                        [&](const auto& s) { return s.id == topFoot->sport.sportId; });
        if (sport != result.end()) {
            // Put in front after sorting, since its order of 0 would otherwise send it among the
            // competitions sorted by name.
            sport->competitions.insert(sport->competitions.begin(), *topFoot);
            const auto favorite = std::find_if(favorites.begin(), favorites.end(),
                                               [](const auto& f) { return f.type == FavoriteCompetitionType::topFoot; });
            if (favorite != favorites.end()) slots[static_cast<std::size_t>(favorite - favorites.begin())] = *topFoot;
        }
    }

    if (!slots.empty()) {
        SportCompetDomainModel section{ZNTWidgetCommon::AppConstants::allItemsId,
                                       R::string::favoriteCompetitions::myCompetitions(),
                                       R::string::favoriteCompetitions::myCompetitions(),
                                       {}};
        // An empty slot is a favourite not on offer: with three stored and the second missing, the
        // section shows the first and the third.
        for (auto& slot : slots) {
            if (slot) section.competitions.push_back(std::move(*slot));
        }
        result.insert(result.begin(), std::move(section));
    }
    return result;
}

std::vector<CompetDomainModel> SportsAndFavCompetsUseCase::sortedCompetitions(std::vector<CompetDomainModel> competitions) {
    // The partition returns the first competition of order 0, which bounds both sorts. Orders 0
    // (B), 2 (X), 0 (A), 1 (Y) come out as Y, X, A, B.
    const auto unordered = std::stable_partition(competitions.begin(), competitions.end(),
                                                 [](const auto& c) { return c.compOrder != 0; });
    std::stable_sort(competitions.begin(), unordered,
                     [](const auto& a, const auto& b) { return a.compOrder < b.compOrder; });
    // Byte order of UTF-8 text is the order of its scalar values.
    std::stable_sort(unordered, competitions.end(), [](const auto& a, const auto& b) { return a.comp < b.comp; });
    return competitions;
}

}  // namespace quorva
