#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"

#include "designsystem/core/FrenchDecimalWriter.h"

#include <cmath>

namespace quorva {

std::optional<std::string> OutcomeUIModel::formatOdds(double odds) {
    if (!std::isfinite(odds)) return std::nullopt;
    // Written without the C library's number formatting, which follows the process locale.
    std::string text = odds >= 10 && std::fmod(odds, 1.0) < 0.001
                           ? ZNTDesignSystem::FrenchDecimalWriter::write(odds, 0, 0, " ")
                           // The French formatters' own separator between thousands.
                           : ZNTDesignSystem::FrenchDecimalWriter::write(odds, 2, 2, "\u202f");
    if (text.empty()) return std::nullopt;
    return text;
}

OutcomeUIModel OutcomeUIModel::from(const OutcomeDomainModel& outcome) {
    std::optional<OutcomePercentUIModel> percent;
    if (outcome.percentage) {
        percent = OutcomePercentUIModel{std::to_string(*outcome.percentage) + "%", *outcome.percentage == 0,
                                        *outcome.percentage};
    }
    return {formatOdds(outcome.odds).value_or(""), outcome.lib,        outcome.pos, outcome.isValid,
            outcome.isSelected,                    outcome.winner, std::move(percent)};
}

}  // namespace quorva
