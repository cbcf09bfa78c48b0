#pragma once

#include "app/Utils/Navigation/Destinations/CompetUIModel.h"
#include "app/Feature/SportsOffer/Presentation/SportsViewProtocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What the sports screen tells its presenter.
class SportsPresenterProtocol {
public:
    virtual ~SportsPresenterProtocol() = default;

    // The screen will appear: the presenter holds it and follows the favourite-events count.
    virtual void viewWillAppear(SportsViewProtocol* view) = 0;
    // Without ids, the first sections open.
    virtual void loadData(const std::optional<std::vector<std::int64_t>>& expandedSportSectionsIds,
                          bool isTrackingEnabled) = 0;
    virtual void viewDidDisappear() = 0;
    virtual void didSelectCompetition(const CompetUIModel& compet) = 0;
    virtual void didTapAllOffer(std::int64_t sportId, const std::string& sport) = 0;
    virtual void didTapFavoriteEvents() = 0;
    virtual void didChangeFavoriteCompetition(bool isFavorite, const CompetitionId& compIds, const std::string& sport,
                                              const std::string& comp,
                                              const std::vector<std::int64_t>& expandedSportSectionsIds) = 0;
};

}  // namespace quorva
