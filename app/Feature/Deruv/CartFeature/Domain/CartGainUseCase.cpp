/*
 * Computes the potential winnings of bets played as one combination, or as every combination of k
 * bets among them. The price range is tested on rounded odds, and odds outside it leave the
 * winnings unset. Exceeding the maximum win only adds an error: the amount is still returned. The
 * caller passes the limits in, typically those read by getLimits.
 */
#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCase.h"

namespace quorva {

CartGainUseCase::CartGainUseCase(std::shared_ptr<const CombiBoostGridUseCaseProtocol> combiBoostGridUseCase,
                                 std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_combiBoostGridUseCase(std::move(combiBoostGridUseCase)),
      m_configurationUseCase(std::move(configurationUseCase)) {}

// Read from the configuration at each call; nothing is cached here.
CartGainUseCase::Limits CartGainUseCase::getLimits() const {
    return Limits{m_configurationUseCase->betcomponentMinGlobalPrice(),
                  m_configurationUseCase->betcomponentMaxGlobalPrice(),
                  m_configurationUseCase->betcomponentMaxPotentialWin()};
}

CartGainUseCase::CombinedWinnings CartGainUseCase::computeCombinedWinnings(std::int64_t stake,
                                                                           const std::vector<double>& odds,
                                                                           double minPrice, double maxPrice,
                                                                           double maxWin) const {
    double product = 1.0;
    for (double o : odds) product *= o;
    CombinedWinnings result;
    result.totalOdds = roundOdds(product);
    if (result.totalOdds < minPrice || result.totalOdds > maxPrice) {
        result.error = CartDomainError::totalOdds(minPrice, maxPrice);
        return result;
    }
    // Kept unrounded: the boost is added before the one rounding of the shown amount.
    result.winnings = result.totalOdds * static_cast<double>(stake);
    // Only the comparison uses the rounded amount, so the limit applies to the figure as shown.
    if (roundToFiveCents(*result.winnings) > maxWin) result.error = CartDomainError::totalGain(maxWin, false);
    return result;
}

CartGainUseCase::MultipleWinnings CartGainUseCase::computeMultipleWinnings(std::int64_t stake,
                                                                           const std::vector<double>& odds,
                                                                           std::int64_t multipleType, double minPrice,
                                                                           double maxPrice, double maxWin) const {
    auto combinations = combinationOdds(odds, 0, multipleType);
    MultipleWinnings result;
    double total = 0;
    bool rangeFailure = false;
    for (double raw : combinations) {
        const double combinationOdds = roundOdds(raw);
        if (combinationOdds >= minPrice && combinationOdds <= maxPrice) {
            const double winnings = winningsOf(combinationOdds, stake);
            // After one combination out of range the sum is abandoned, but the loop goes on so
            // that a totalGain error in a later combination is still found. addOrReplace keeps one
            // error per case however many combinations fail.
            if (!rangeFailure) total += winnings;
            if (winnings > maxWin) addOrReplace(result.errors, CartDomainError::totalGain(maxWin, false));
        } else {
            rangeFailure = true;
            addOrReplace(result.errors, CartDomainError::totalOdds(minPrice, maxPrice));
        }
    }
    // The stake is paid per combination: three bets with k = 2 make 3 combinations, so a stake of
    // 5 costs 15. It is set even when the winnings are not.
    result.totalStake = stake * static_cast<std::int64_t>(combinations.size());
    if (!rangeFailure) result.winnings = total;
    return result;
}

// Recursively multiplies odds[i] with each product of size - 1 odds taken after i. For odds {a, b,
// c} and size 2 it returns ab, ac, then bc.
std::vector<double> CartGainUseCase::combinationOdds(const std::vector<double>& odds, std::size_t start,
                                                     std::int64_t size) {
    const std::size_t n = odds.size();
    // The size must be smaller than the number of odds left from start; otherwise the result is
    // empty. Testing size < 1 first keeps a negative size from reaching the unsigned cast.
    if (size < 1 || start + static_cast<std::size_t>(size) >= n) return {};
    const std::size_t k = static_cast<std::size_t>(size);
    std::vector<double> result;
    for (std::size_t i = start; i + k + 1 <= n; ++i) {
        auto rest = combinationOdds(odds, i + 1, size - 1);
        // Within the loop bounds, rest is empty only when size is 1, where odds[i] alone is the
        // product.
        if (rest.empty()) {
            result.push_back(odds[i]);
        } else {
            for (double product : rest) result.push_back(odds[i] * product);
        }
    }
    // The loop stops one start early; the last k odds form the one remaining combination,
    // multiplied here directly.
    double last = 1.0;
    for (std::size_t i = n - k; i < n; ++i) last *= odds[i];
    result.push_back(last);
    return result;
}

}  // namespace quorva
