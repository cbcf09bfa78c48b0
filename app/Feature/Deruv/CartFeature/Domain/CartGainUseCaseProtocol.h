#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartDomainError.h"
#include "app/Feature/CombiBoost/Domain/CombiBoostGridUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Result.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorva {

// What a bet offers to the winnings rules.
template <class Bet>
concept CartGainBet = requires(Bet& bet) {
    { bet.id } -> std::convertible_to<std::string>;
    { bet.odds } -> std::convertible_to<double>;
    { bet.stake } -> std::convertible_to<std::int64_t>;
    { bet.isBoostEnabled } -> std::convertible_to<bool>;
    bet.winnings = std::optional<double>{};
};

// The potential-winnings rules of the three bet types and the limits that apply to them.
// The single-bet rule and the roundings use no state: they are written here once for every
// implementation.
class CartGainUseCaseProtocol {
public:
    struct Limits {
        double minPrice = 1.1;
        double maxPrice = 100000;
        double maxWin = 200000;
    };
    struct CombinedWinnings {
        double totalOdds = 1.0;
        // Absent when the total odds are out of range.
        std::optional<double> winnings;
        std::optional<CartDomainError> error;
    };
    struct MultipleWinnings {
        std::int64_t totalStake = 0;
        // Absent when a combination's odds are out of range.
        std::optional<double> winnings;
        std::vector<CartDomainError> errors;
    };

    virtual ~CartGainUseCaseProtocol() = default;

    virtual Limits getLimits() const = 0;

    // Sets each bet's winnings; the total, or betOdds naming the bets out of range (the bets in
    // range keep their winnings).
    template <CartGainBet Bet>
    platform::Result<double, CartDomainError> computeSingleWinnings(std::vector<Bet>& bets, double minPrice,
                                                                    double maxPrice) const {
        double total = 0;
        std::vector<std::string> failing;
        for (auto& bet : bets) {
            if (bet.odds < minPrice || bet.odds > maxPrice) {
                bet.winnings = std::nullopt;
                failing.push_back(bet.id);
            } else {
                bet.winnings = winningsOf(bet.odds, bet.stake);
                total += *bet.winnings;
            }
        }
        if (!failing.empty()) return platform::err(CartDomainError::betOdds(std::move(failing), minPrice, maxPrice));
        return platform::ok(total);
    }

    virtual CombinedWinnings computeCombinedWinnings(std::int64_t stake, const std::vector<double>& odds, double minPrice,
                                                     double maxPrice, double maxWin) const = 0;
    virtual MultipleWinnings computeMultipleWinnings(std::int64_t stake, const std::vector<double>& odds,
                                                     std::int64_t multipleType, double minPrice, double maxPrice,
                                                     double maxWin) const = 0;

    // Odds to hundredths, halves up: a product of 2.344999999 already gives 2.35.
    static double roundOdds(double odds) { return std::floor(odds * 100 + 0.5000001) / 100; }
    // Amounts to the nearest 0.05, halves up.
    static double roundToFiveCents(double amount) { return std::floor(amount * 20 + 0.5) / 20; }
    static double winningsOf(double odds, std::int64_t stake) {
        return roundToFiveCents(odds * static_cast<double>(stake));
    }

    virtual const std::shared_ptr<const CombiBoostGridUseCaseProtocol>& combiBoostGridUseCase() const = 0;
    virtual const std::shared_ptr<const ConfigurationUseCaseProtocol>& configurationUseCase() const = 0;
};

}  // namespace quorva
