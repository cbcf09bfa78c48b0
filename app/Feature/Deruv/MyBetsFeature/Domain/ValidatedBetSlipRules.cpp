/*
 * Holds rules shared by slip models: turning a result into a bet status, folding independent bets
 * into a slip status, and telling when a slip is too old to keep. They hold no state and take the
 * current time as an argument, so equal inputs give equal answers.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRules.h"

#include <algorithm>
#include <chrono>

namespace quorva {

namespace {

bool isUnresolved(BetStatus status) {
    return status == BetStatus::ongoing || status == BetStatus::live || status == BetStatus::finishedWithoutResult;
}

bool contains(const std::vector<BetStatus>& statuses, BetStatus status) {
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

// `seconds` before `date`. Beyond about a century either way the result is held at the
// clock's ends, so that a keeping period of billions of days keeps everything instead of
// wrapping around.
platform::Date before(platform::Date date, double seconds) {
    constexpr double kLongest = 4e9;
    // Written as a negation so that NaN also lands here: the limit becomes the earliest date, no
    // date lies before it, and the slip is kept.
    if (!(seconds < kLongest)) return platform::Date::min();
    if (!(seconds > -kLongest)) return platform::Date::max();
    return date - std::chrono::duration_cast<platform::Date::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

std::optional<BetStatus> ValidatedBetSlipRules::status(const std::optional<ValidatedBetResultDomainModel>& result) {
    // No result gives no status, which leaves the caller to fall back on something else, such as a
    // live score.
    if (!result) return std::nullopt;
    switch (result->outcomeResult) {
    case OutcomeResult::lost: return BetStatus::lost;
    case OutcomeResult::won: return BetStatus::won;
    case OutcomeResult::canceled: return BetStatus::canceled;
    }
    return std::nullopt;
}

BetSlipResultStatus ValidatedBetSlipRules::independentBetsStatus(const std::vector<BetStatus>& statuses) {
    if (statuses.empty()) return BetSlipResultStatus::lost;
    // The order of these tests is the rule: won with ongoing gives ongoing, won with lost gives
    // won, and canceled with lost gives canceled.
    if (std::any_of(statuses.begin(), statuses.end(), isUnresolved)) return BetSlipResultStatus::ongoing;
    if (contains(statuses, BetStatus::won)) return BetSlipResultStatus::won;
    if (contains(statuses, BetStatus::canceled)) return BetSlipResultStatus::canceled;
    return BetSlipResultStatus::lost;
}

bool ValidatedBetSlipRules::isWonWithLostOrCanceledBets(BetSlipResultStatus slipStatus,
                                                        const std::vector<BetStatus>& statuses) {
    return slipStatus == BetSlipResultStatus::won &&
           (contains(statuses, BetStatus::lost) || contains(statuses, BetStatus::canceled));
}

bool ValidatedBetSlipRules::isExpired(platform::Date validationDate, std::optional<platform::Date> resultedDate,
                                      platform::Date now, double betSaveTimeInterval,
                                      double maxValidationTimeInterval) {
    // This limit applies with or without a result, so a slip that is never resulted still expires.
    if (validationDate < before(now, maxValidationTimeInterval)) return true;
    if (!resultedDate) return false;
    // Strictly before: a slip resulted exactly betSaveTimeInterval seconds ago is still kept.
    return *resultedDate < before(now, betSaveTimeInterval);
}

}  // namespace quorva
