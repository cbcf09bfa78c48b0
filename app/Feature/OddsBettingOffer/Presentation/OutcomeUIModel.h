#pragma once

#include "app/Feature/OddsBettingOffer/Domain/OddsBettingOfferDomainModels.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorva {

// The repartition of bets on an outcome, as shown under its button.
struct OutcomePercentUIModel {
    std::string label;  // "30%"
    bool isZero = false;
    std::int64_t percent = 0;

    bool operator==(const OutcomePercentUIModel&) const = default;
};

// One outcome button's content.
struct OutcomeUIModel {
    std::string odds;
    std::string lib;
    std::int64_t pos = 0;
    bool isValid = false;
    bool isSelected = false;
    OutcomeWinner winner = OutcomeWinner::other;
    std::optional<OutcomePercentUIModel> percent;

    bool operator==(const OutcomeUIModel&) const = default;

    // Whole odds from 10 up as "1 500", others as "12,50"; thousands are always grouped with a
    // plain blank, whatever the machine's locale. None for a value that is not a number.
    static std::optional<std::string> formatOdds(double odds);
    static OutcomeUIModel from(const OutcomeDomainModel& outcome);
};

}  // namespace quorva
