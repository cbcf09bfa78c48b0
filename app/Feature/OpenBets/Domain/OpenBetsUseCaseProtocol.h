#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"
#include "app/Feature/OddsBettingOffer/Domain/OfferListUseCase.h"
#include "app/Feature/OddsBettingOffer/Domain/SportsOfferDomainModels.h"

#include "platform/core/Clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

// The open bets' reads of the offer: every event still open (sports or competitions, both
// empty for all), the offer's last day and the sports that still have events. Failures are
// logged and read as empty.
class OpenBetsUseCaseProtocol {
public:
    virtual ~OpenBetsUseCaseProtocol() = default;
    virtual std::vector<EventDomainModel> getAllEvents(const std::vector<std::int64_t>& sportIds,
                                                       const std::vector<CompetitionId>& competitionIds) = 0;
    virtual std::optional<platform::Date> getLastDateFromOffer() = 0;
    virtual std::vector<EventSportDomainModel> getSportFilters() = 0;
    // The same events as the offer list reads them: favourites and cart taken at each load.
    virtual std::shared_ptr<const OfferListUseCase> eventsList(const std::vector<std::int64_t>& sportIds,
                                                               const std::vector<CompetitionId>& competitionIds) = 0;
};

}  // namespace quorva
