/*
 * Abstract interface through which the match tab screen drives its presenter: the view attaches
 * itself, reports that it has loaded, then passes on favourite taps.
 */
#pragma once

#include "app/Feature/Match/OfferFeature/Domain/MatchUseCaseProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsInnerCoordinatorProtocol.h"
#include "app/Feature/Match/OfferFeature/Presentation/MatchTabsViewProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quorva {

// What the match tab screen and its opening ask of its presenter.
class MatchTabsPresenterProtocol {
public:
    virtual ~MatchTabsPresenterProtocol() = default;
    virtual const std::shared_ptr<MatchUseCaseProtocol>& matchUseCase() const = 0;
    // Takes no ownership, so a view must pass null before it is destroyed.
    virtual void setView(MatchTabsViewProtocol* view) = 0;
    virtual MatchTabsViewProtocol* view() const = 0;
    virtual void setInnerCoordinator(std::shared_ptr<MatchTabsInnerCoordinatorProtocol> innerCoordinator) = 0;
    virtual void viewDidLoad(std::int64_t eventId, std::optional<std::int64_t> marketId,
                             std::optional<std::int64_t> tabIndex) = 0;
    virtual void loadEventHeader(std::int64_t eventId) = 0;
    // isFavorite is the wanted state, not the current one: the view controller passes the opposite
    // of what it shows.
    virtual void updateFavorite(bool isFavorite, const EventInformationsModel& event) = 0;
};

}  // namespace quorva
