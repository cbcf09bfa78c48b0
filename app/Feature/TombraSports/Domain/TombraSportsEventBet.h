#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quorva {

// The pick of one line for one match: the chosen outcome labels in the order they were
// picked (one: single, two: double, three: triple), or the match was cancelled.
struct TombraSportsEventBet {
    struct Outcomes {
        std::vector<std::string> labels;
        bool operator==(const Outcomes&) const = default;
    };
    struct Canceled {
        bool operator==(const Canceled&) const = default;
    };

    std::variant<Outcomes, Canceled> value;

    static TombraSportsEventBet outcomes(std::vector<std::string> labels) { return {Outcomes{std::move(labels)}}; }
    static TombraSportsEventBet canceled() { return {Canceled{}}; }

    bool isCanceled() const { return std::holds_alternative<Canceled>(value); }
    // The chosen labels; none for a cancelled match.
    const std::vector<std::string>* labels() const {
        const auto* picked = std::get_if<Outcomes>(&value);
        return picked ? &picked->labels : nullptr;
    }

    bool operator==(const TombraSportsEventBet&) const = default;
};

}  // namespace quorva
