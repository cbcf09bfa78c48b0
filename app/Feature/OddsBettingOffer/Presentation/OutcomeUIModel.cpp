#include "app/Feature/OddsBettingOffer/Presentation/OutcomeUIModel.h"

#include <cmath>
#include <cstdio>

namespace quorva {

namespace {

// "1234567" -> "1 234 567"; a leading minus stays in front.
std::string grouped(const std::string& digits) {
    const std::size_t start = !digits.empty() && digits.front() == '-' ? 1 : 0;
    std::string out = digits.substr(0, start);
    const std::size_t count = digits.size() - start;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out += ' ';
        out += digits[start + i];
    }
    return out;
}

}  // namespace

std::optional<std::string> OutcomeUIModel::formatOdds(double odds) {
    if (!std::isfinite(odds)) return std::nullopt;
    char buffer[64];
    if (odds >= 10 && std::fmod(odds, 1.0) < 0.001) {
        std::snprintf(buffer, sizeof buffer, "%.0f", odds);
        return grouped(buffer);
    }
    std::snprintf(buffer, sizeof buffer, "%.2f", odds);
    const std::string text = buffer;
    const auto point = text.find('.');
    return grouped(text.substr(0, point)) + "," + text.substr(point + 1);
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
