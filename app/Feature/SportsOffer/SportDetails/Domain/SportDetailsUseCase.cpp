/*
 * Reads the offer of a sport or of some competitions through the repository and turns data models
 * into domain models. Events go through an OfferListUseCase that carries the queries with it,
 * while filters, sport and competition are read on the spot. Failures end here: they are logged
 * and the caller gets an empty list or no value, so it cannot tell a failed read from an empty
 * offer.
 */
#include "app/Feature/SportsOffer/SportDetails/Domain/SportDetailsUseCase.h"

#include "app/Data/Source/Sqlite/DBErrorDescription.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

namespace {

EventSportDomainModel sportModel(const EventSportDataModel& sport) {
    return {sport.sportId, sport.sport, sport.sportShortName};
}

}  // namespace

SportDetailsUseCase::SportDetailsUseCase(std::shared_ptr<SportsOfferRepositoryProtocol> sportsOfferRepository,
                                         std::shared_ptr<CartRepositoryProtocol> cartRepository,
                                         std::shared_ptr<FavoriteEventsUseCaseProtocol> favoriteEventsUseCase)
    : m_sportsOfferRepository(std::move(sportsOfferRepository)),
      m_cartRepository(std::move(cartRepository)),
      m_favoriteEventsUseCase(std::move(favoriteEventsUseCase)) {}

std::shared_ptr<const OfferListUseCase> SportDetailsUseCase::eventsList(std::optional<std::int64_t> sportId,
                                                                        const CompIds& compIds,
                                                                        std::optional<std::int64_t> marketTypeId) {
    // The queries capture the repository and the arguments by value, not this object, so a list
    // can go on loading after the use case is gone.
    auto query = [repository = m_sportsOfferRepository, sportId, compIds, marketTypeId] {
        auto events = repository->getEvents(sportId, compIds, marketTypeId);
        // A cancelled read was called off on purpose and is no error to log; the failure is still
        // returned, so the list can tell it from an empty offer.
        if (events.isFailure() && events.error().kind != DBError::Kind::cancelled) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::sportsDataEvents, describe(events.error()));
        }
        return events;
    };
    // A failed first page is not logged: the whole list's read follows and tells.
    auto firstEvents = [repository = m_sportsOfferRepository, sportId, compIds, marketTypeId] {
        return repository->getFirstEvents(sportId, compIds, marketTypeId, kFirstEvents);
    };
    return std::make_shared<OfferListUseCase>(
        std::move(query), m_cartRepository, [favorites = m_favoriteEventsUseCase] { return favorites->favoriteEventIds(); },
        std::move(firstEvents));
}

std::vector<EventDomainModel> SportDetailsUseCase::getAllEvents(std::optional<std::int64_t> sportId,
                                                                const CompIds& compIds,
                                                                std::optional<std::int64_t> marketTypeId) {
    // Builds the same list as eventsList and runs its load at once on the calling thread, so both
    // give events with the same favourites and cart selections. A failed load gives an empty
    // vector.
    return eventsList(sportId, compIds, marketTypeId)->eventsLoad()().value_or(std::vector<EventDomainModel>{});
}

std::vector<MarketTypeDomainModel> SportDetailsUseCase::getMarketTypeFilters(std::optional<std::int64_t> sportId,
                                                                            const CompIds& compIds) {
    const auto types = m_sportsOfferRepository->getMarketTypeFilters(sportId, compIds);
    if (types.isFailure()) {
        // A cancelled read also returns an empty list, without a log line. A caller that cancels
        // must check its own token before it takes the result as an offer without market types.
        if (types.error().kind != DBError::Kind::cancelled) {
            DLOG_ERROR_MESSAGE(LogErrorDomain::sportsDataFilters, describe(types.error()));
        }
        return {};
    }
    std::vector<MarketTypeDomainModel> filters;
    filters.reserve(types.value().size());
    for (const auto& type : types.value()) filters.push_back({type.id, type.type});
    return filters;
}

// Gives no value in two cases: a failed read, which is logged, and a read that worked but found no
// such sport, which is not.
std::optional<EventSportDomainModel> SportDetailsUseCase::getSport(std::int64_t sportId) {
    const auto sport = m_sportsOfferRepository->getSport(sportId);
    if (sport.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::sportsDataSport, describe(sport.error()));
        return std::nullopt;
    }
    if (!sport.value()) return std::nullopt;
    return sportModel(*sport.value());
}

// Follows getSport: a failed read is logged, an unknown id is silent.
std::optional<EventCompetitionDomainModel> SportDetailsUseCase::getCompetition(std::int64_t compId) {
    const auto competition = m_sportsOfferRepository->getCompetition(compId);
    if (competition.isFailure()) {
        DLOG_ERROR_MESSAGE(LogErrorDomain::sportsDataCompetition, describe(competition.error()));
        return std::nullopt;
    }
    if (!competition.value()) return std::nullopt;
    const auto& found = *competition.value();
    // The competition's own sport is converted along with it, so no second read is needed.
    return EventCompetitionDomainModel{found.compId, found.comp, found.compFlag, sportModel(found.sport)};
}

}  // namespace quorva
