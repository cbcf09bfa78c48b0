/*
 * Turns an outcome of the domain into the strings and flags its button shows.
 */
#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"

#include "designsystem/core/NumberFormatter.h"

#include <cmath>

namespace quorva {

std::optional<std::string> OutcomeUIModel::formatOdds(double odds) {
    if (!std::isfinite(odds)) return std::nullopt;
    using ZNTDesignSystem::NumberFormatter;
    // 1500.0 and 10.0005 take the whole-number format; 12.5 has a fraction and 9.0 is under 10, so
    // both get two decimals.
    return odds >= 10 && std::fmod(odds, 1.0) < 0.001 ? NumberFormatter::integerGrouped().string(odds)
                                                      : NumberFormatter::decimalTwoDigitsGrouped().string(odds);
}

OutcomeUIModel OutcomeUIModel::from(const OutcomeDomainModel& outcome) {
    std::optional<OutcomePercentUIModel> percent;
    if (outcome.percentage) {
        percent = OutcomePercentUIModel{std::to_string(*outcome.percentage) + "%", *outcome.percentage == 0,
                                        *outcome.percentage};
    }
    // Odds that are infinite or not a number become an empty string here, not an absent outcome.
    return {formatOdds(outcome.odds).value_or(""), outcome.lib,        outcome.pos, outcome.isValid,
            outcome.isSelected,                    outcome.winner, std::move(percent)};
}

}  // namespace quorva
