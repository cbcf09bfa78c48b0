#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/TombraSportsValidatedBetSlipDomainModel.h"
#include "app/Feature/TombraSports/Presentation/TombraSportsGridPresentationMapping.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsUIModels.h"

namespace quorva {

// A validated pool-game slip as the my-bets pages show it.
class TombraSportsMyBetsPresentationMapping {
public:
    using Clock = TombraSportsGridPresentationMapping::Clock;

    static TombraSportsMyBetsUIModel map(const TombraSportsValidatedBetSlipDomainModel& slip, const Clock& clock);
    static std::vector<TombraSportsMyBetsBetUImodel> mapBets(const std::vector<TombraSportsBetSlipBetDomainModel>& bets,
                                                             const TombraSportsValidatedBetSlipDomainModel& betSlip,
                                                             const Clock& clock);
    static TombraSportsMyBetsBetUImodel mapBet(const TombraSportsBetSlipBetDomainModel& bet,
                                               const TombraSportsValidatedBetSlipDomainModel& betSlip,
                                               TombraSportsGridRowsContext status, const Clock& clock);
    // "<correct picks> / <entries of the line>": a cancelled market result counts for every
    // line, even one without an entry for it; a match without a result counts for none.
    static std::string winnerCount(const TombraSportsBetSlipBetDomainModel& bet, const TombraSportsGridDomainModel& grid);
    static TombraSportsGridStatusUIModel status(TombraSportsGridStatusDomainModel status);
};

}  // namespace quorva
