#pragma once

#include <string>
#include <utility>
#include <variant>

namespace quorva {

// The result of a pool-game match: the winning outcome label with the final score, or the
// match was cancelled.
struct TombraSportsMarketResult {
    struct Outcome {
        std::string label;
        std::string score;
        bool operator==(const Outcome&) const = default;
    };
    struct Canceled {
        bool operator==(const Canceled&) const = default;
    };

    std::variant<Outcome, Canceled> value;

    static TombraSportsMarketResult outcome(std::string label, std::string score) {
        return {Outcome{std::move(label), std::move(score)}};
    }
    static TombraSportsMarketResult canceled() { return {Canceled{}}; }

    bool isCanceled() const { return std::holds_alternative<Canceled>(value); }
    const Outcome* winningOutcome() const { return std::get_if<Outcome>(&value); }

    bool operator==(const TombraSportsMarketResult&) const = default;
};

}  // namespace quorva
