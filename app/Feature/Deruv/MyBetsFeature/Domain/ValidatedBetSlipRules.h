#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BetStatus.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetResultDomainModel.h"
#include "platform/core/Clock.h"

#include <optional>
#include <vector>

namespace quorva {

// The rules the slip kinds share: statuses from their bets, and when a slip may be purged.
class ValidatedBetSlipRules {
public:
    // The status a result gives; none without result.
    static std::optional<BetStatus> status(const std::optional<ValidatedBetResultDomainModel>& result);

    // Each bet settled on its own: no bet is lost; any unresolved bet keeps the slip ongoing;
    // then won beats cancelled beats lost.
    static BetSlipResultStatus independentBetsStatus(const std::vector<BetStatus>& statuses);

    // A won slip with at least one lost or cancelled bet.
    static bool isWonWithLostOrCanceledBets(BetSlipResultStatus slipStatus, const std::vector<BetStatus>& statuses);

    // The latest result date, none while a bet has no result; 1970 for a slip without bets.
    static std::optional<platform::Date> resultedDate(
        const std::vector<std::optional<ValidatedBetResultDomainModel>>& results);

    // Played before the hard limit, or resulted before the keeping period; limits are exclusive.
    static bool isExpired(platform::Date validationDate, std::optional<platform::Date> resultedDate, platform::Date now,
                          double betSaveTimeInterval, double maxValidationTimeInterval);
};

}  // namespace quorva
