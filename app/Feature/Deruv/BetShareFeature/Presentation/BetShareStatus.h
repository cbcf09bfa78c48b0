#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/BaseValidatedBetSlipDomainModel.h"

#include <optional>
#include <string_view>

namespace quorva {

// The look of a shared odds-betting or boosted-odds slip: how big the win was, or its state.
enum class BetShareStatus {
    winHigh,
    winMedium,
    winLow,
    // Won with lost or cancelled bets: the low-win look without the figure.
    winLight,
    inProgress,
    lost,
};

// Ongoing, lost, or won with a look picked from the win score; none for a cancelled slip.
std::optional<BetShareStatus> betShareStatus(const BaseValidatedBetSlipDomainModel& slip);

// How much a win is worth showing off: odds times winnings, averaged over the bets. Not a
// number for a slip averaged over no bets.
double betShareWinScore(const BaseValidatedBetSlipDomainModel& slip);

// The resources of each look.
std::string_view indicatorColor(BetShareStatus status);
std::string_view backgroundImage(BetShareStatus status);
std::string_view titleImage(BetShareStatus status);
// A key of the "BetShare" table; none for a lost slip.
std::optional<std::string_view> catchPhraseKey(BetShareStatus status);

}  // namespace quorva
