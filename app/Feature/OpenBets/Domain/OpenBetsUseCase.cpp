/*
 * Reads the open bets from the offer repository and logs failures before turning them into empty
 * answers. An events read first flattens the competition ids, then wraps two queries, whole list
 * and first events, in an `OfferListUseCase` that runs them on demand. `getAllEvents` goes through
 * that same object, so both ways of reading share one query and its logging.
 */
#include "app/Feature/OpenBets/Domain/OpenBetsUseCase.h"

#include "app/Data/Source/Sqlite/DBErrorDescription.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

OpenBetsUseCase::OpenBetsUseCase(std::shared_ptr<OddsBettingOfferDataSourceProtocol> offerRepository,
                                 std::shared_ptr<CartRepositoryProtocol> cartRepository,
                                 std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase)
    : m_offerRepository(std::move(offerRepository)),
      m_cartRepository(std::move(cartRepository)),
      m_favoriteEventsUseCase(std::move(favoriteEventsUseCase)) {}

// Keeps the given order and does not remove duplicates: an actual id 4 followed by a top-football
// group of 7 and 9 gives 4, 7, 9. An empty input stays empty, which the query reads as no
// restriction.
std::vector<std::int64_t> OpenBetsUseCase::expandedCompetitionIds(const std::vector<CompetitionId>& competitionIds) {
    std::vector<std::int64_t> ids;
    for (const auto& id : competitionIds) {
        if (const auto* actual = std::get_if<ActualCompetitionId>(&id)) {
            ids.push_back(actual->id);
        } else {
            for (const auto member : std::get<TopFootCompetitionId>(id).ids) ids.push_back(member);
        }
    }
    return ids;
}

std::shared_ptr<const OfferListUseCase> OpenBetsUseCase::eventsList(const std::vector<std::int64_t>& sportIds,
                                                                    const std::vector<CompetitionId>& competitionIds) {
    const auto competitions = expandedCompetitionIds(competitionIds);
    // Captures copies of the ids and a share of the repository, not `this`, so the query can run
    // after this use case is gone.
    auto query = [repository = m_offerRepository, sportIds, competitions] {
        auto events = repository->getEvents(std::nullopt, std::nullopt, sportIds, competitions);
        // A cancelled read is no error worth a log line, but it is still returned as a failure for
        // the caller to handle.
        if (events.isFailure() && events.error().kind != DBError::Kind::cancelled) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::openBetsDataEvents, describe(events.error()));
        }
        return events;
    };
    // The same statement's first events: the tab shows them while the whole list is read. A failed
    // start is not logged: the whole list's read follows and tells.
    auto firstEvents = [repository = m_offerRepository, sportIds, competitions] {
        return repository->getEvents(kFirstEvents, std::nullopt, sportIds, competitions);
    };
    // Favourites are passed as a function, not as a list of ids, so a later load does not work
    // with ids taken here.
    return std::make_shared<OfferListUseCase>(
        std::move(query), m_cartRepository, [favorites = m_favoriteEventsUseCase] { return favorites->favoriteEventIds(); },
        std::move(firstEvents));
}

std::vector<EventDomainModel> OpenBetsUseCase::getAllEvents(const std::vector<std::int64_t>& sportIds,
                                                            const std::vector<CompetitionId>& competitionIds) {
    // The first call builds the load and the second runs it. A failure becomes an empty list,
    // already logged by the query unless it was a cancellation.
    return eventsList(sportIds, competitionIds)->eventsLoad()().value_or(std::vector<EventDomainModel>{});
}

std::optional<platform::Date> OpenBetsUseCase::getLastDateFromOffer() {
    auto last = m_offerRepository->getLastDateFromOffer();
    if (last.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::openBetsDataEvents, describe(last.error()));
        return std::nullopt;
    }
    return last.value();
}

std::vector<EventSportDomainModel> OpenBetsUseCase::getSportFilters() {
    const auto sports = m_offerRepository->getSportsWithEvents();
    if (sports.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::openBetsDataSportsFilter, describe(sports.error()));
        return {};
    }
    std::vector<EventSportDomainModel> filters;
    filters.reserve(sports.value().size());
    // The order of the repository's sports is kept.
    for (const auto& sport : sports.value()) filters.push_back({sport.sportId, sport.sport, sport.sportShortName});
    return filters;
}

}  // namespace quorva
