#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBet.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BetStatus.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetResultDomainModel.h"
#include "platform/core/Clock.h"

#include <cstdint>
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
    template <class Bet>
    static std::optional<platform::Date> resultedDate(const std::vector<Bet>& bets) {
        platform::Date latest{};
        for (const auto& bet : bets) {
            if (!bet.result) return std::nullopt;
            if (bet.result->lastUpdated > latest) latest = bet.result->lastUpdated;
        }
        return latest;
    }

    // The bets' stakes summed.
    template <class Bet>
    static std::int64_t stakes(const std::vector<Bet>& bets) {
        std::int64_t total = 0;
        for (const auto& bet : bets) total += bet.stake;
        return total;
    }

    template <class Bet>
    static std::vector<BetStatus> statuses(const std::vector<Bet>& bets) {
        std::vector<BetStatus> result;
        result.reserve(bets.size());
        for (const auto& bet : bets) result.push_back(bet.status());
        return result;
    }

    template <class Bet>
    static std::vector<BaseValidatedBet> baseBets(const std::vector<Bet>& bets) {
        std::vector<BaseValidatedBet> result;
        result.reserve(bets.size());
        for (const auto& bet : bets) result.push_back({bet.result, bet.status()});
        return result;
    }

    // Played before the hard limit, or resulted before the keeping period; limits are exclusive.
    static bool isExpired(platform::Date validationDate, std::optional<platform::Date> resultedDate, platform::Date now,
                          double betSaveTimeInterval, double maxValidationTimeInterval);
};

}  // namespace quorva
