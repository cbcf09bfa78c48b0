/*
 * Declares the implementation behind the open-grids page, which combines the pool-game repository,
 * the odds-betting offer and a callback about stored slips. All three are injected through the
 * constructor, and the callback runs only when the question is asked.
 */
#pragma once

#include "app/Feature/OddsBettingOffer/Data/OddsBettingOfferRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsOpenGridsUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsRepositoryProtocol.h"

#include <functional>
#include <memory>

namespace quorva {

class TombraSportsOpenGridsUseCase final : public TombraSportsOpenGridsUseCaseProtocol {
public:
    // Both repositories are dereferenced without a null check, so neither may be null; the
    // callback may be empty.
    TombraSportsOpenGridsUseCase(std::shared_ptr<TombraSportsRepositoryProtocol> repository,
                                 std::shared_ptr<OddsBettingOfferRepositoryProtocol> oddsBettingRepository,
                                 std::function<bool()> hasValidatedPoolSlips)
        : m_repository(std::move(repository)),
          m_oddsBettingRepository(std::move(oddsBettingRepository)),
          m_hasValidatedPoolSlips(std::move(hasValidatedPoolSlips)) {}

    std::vector<TombraSportsGridDomainModel> getOpenGrids() override;
    std::vector<TombraSportsSportDomainModel> getSports() override;
    // Searches the open grids only; empty when none of them has this deeplink.
    std::optional<std::int64_t> getNumTirInterne(const std::string& tombraTypeDeeplinkId) override;
    std::optional<TombraSportsGridStatusDomainModel> getGridStatus(std::int64_t numTirInterne) override;
    bool hasValidatedBetSlips() override;

private:
    std::shared_ptr<TombraSportsRepositoryProtocol> m_repository;
    // Used only to list the sports.
    std::shared_ptr<OddsBettingOfferRepositoryProtocol> m_oddsBettingRepository;
    // Whether a validated pool-game slip is stored; the slips belong to my bets.
    std::function<bool()> m_hasValidatedPoolSlips;
};

}  // namespace quorva
