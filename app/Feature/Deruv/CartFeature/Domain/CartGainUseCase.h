/*
 * Implements the winnings rules for combined and multiple bets; the single-bet rule and the
 * roundings are inherited from the protocol. The price and win limits are arguments, so a caller
 * can read getLimits() once and use the same values for several computations. Results come back by
 * value, and the odds passed in are not modified.
 */
#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CartGainUseCaseProtocol.h"

#include <cstddef>

namespace quorva {

// Computes and stores nothing: callers put the results where they belong.
class CartGainUseCase final : public CartGainUseCaseProtocol {
public:
    CartGainUseCase(std::shared_ptr<const CombiBoostGridUseCaseProtocol> combiBoostGridUseCase,
                    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    Limits getLimits() const override;
    CombinedWinnings computeCombinedWinnings(std::int64_t stake, const std::vector<double>& odds, double minPrice,
                                             double maxPrice, double maxWin) const override;
    MultipleWinnings computeMultipleWinnings(std::int64_t stake, const std::vector<double>& odds,
                                             std::int64_t multipleType, double minPrice, double maxPrice,
                                             double maxWin) const override;
    // The products of every combination of `size` odds from `start` on, in lexicographic order.
    static std::vector<double> combinationOdds(const std::vector<double>& odds, std::size_t start, std::int64_t size);

    // Both accessors return a reference to this object's own pointer, so a caller that may outlive
    // the object must copy the shared_ptr.
    const std::shared_ptr<const CombiBoostGridUseCaseProtocol>& combiBoostGridUseCase() const override {
        return m_combiBoostGridUseCase;
    }
    const std::shared_ptr<const ConfigurationUseCaseProtocol>& configurationUseCase() const override {
        return m_configurationUseCase;
    }

private:
    std::shared_ptr<const CombiBoostGridUseCaseProtocol> m_combiBoostGridUseCase;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
