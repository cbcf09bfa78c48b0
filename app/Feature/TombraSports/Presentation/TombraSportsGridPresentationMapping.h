#pragma once

#include "app/Utils/Livescore/LivescoreEventDomainModel.h"
#include "app/Feature/TombraSports/Domain/TombraSportsEventBet.h"
#include "app/Feature/TombraSports/Domain/TombraSportsEventDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowUIModels.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridRowsContext.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The one mapping from a grid's matches to table rows, for every screen that shows a grid.
class TombraSportsGridPresentationMapping {
public:
    using Livescores = std::map<std::int64_t, LivescoreEventDomainModel>;

    // `now` is the server-corrected time and `timeZoneId` the device's: together they decide
    // whether a match still to come shows its hour or its day.
    struct Clock {
        platform::Date now{};
        std::string timeZoneId;
    };

    static std::vector<TombraSportsRowUIModel> mapRows(const std::optional<std::string>& betId,
                                                       const std::optional<std::vector<TombraSportsEventDomainModel>>& events,
                                                       const std::map<std::int64_t, TombraSportsEventBet>& betEvents,
                                                       TombraSportsGridRowsContext status, const std::string& gridType,
                                                       const std::optional<Livescores>& livescores, const Clock& clock);

    static std::optional<RightElementUIModel> rightElement(const TombraSportsEventDomainModel& event,
                                                           TombraSportsGridRowsContext status,
                                                           const LivescoreEventDomainModel* livescore, const Clock& clock);
};

}  // namespace quorva
