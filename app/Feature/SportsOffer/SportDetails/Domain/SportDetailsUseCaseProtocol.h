#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"
#include "app/Feature/OddsBettingOffer/Domain/OfferListUseCase.h"
#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quorva {

// The offer of one sport or of a set of competitions, with the player's favourites and
// selections on its events. A failed read is logged and reads as empty.
class SportDetailsUseCaseProtocol {
public:
    using CompIds = std::optional<std::set<std::int64_t>>;

    virtual ~SportDetailsUseCaseProtocol() = default;

    virtual std::vector<EventDomainModel> getAllEvents(std::optional<std::int64_t> sportId, const CompIds& compIds,
                                                       std::optional<std::int64_t> marketTypeId) = 0;
    virtual std::vector<MarketTypeDomainModel> getMarketTypeFilters(std::optional<std::int64_t> sportId,
                                                                    const CompIds& compIds) = 0;
    virtual std::optional<EventSportDomainModel> getSport(std::int64_t sportId) = 0;
    virtual std::optional<EventCompetitionDomainModel> getCompetition(std::int64_t compId) = 0;
    // The same events as the offer list reads them: favourites and cart taken at each load.
    virtual std::shared_ptr<const OfferListUseCase> eventsList(std::optional<std::int64_t> sportId,
                                                               const CompIds& compIds,
                                                               std::optional<std::int64_t> marketTypeId) = 0;
};

}  // namespace quorva
