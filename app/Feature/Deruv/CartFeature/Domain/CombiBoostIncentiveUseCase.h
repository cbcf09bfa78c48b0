#pragma once

#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCaseProtocol.h"
#include "app/Feature/CombiBoost/Data/CombiBoostRepositoryProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Tells the player how many more boost-eligible selections reach the next combi-boost level.
// It reads the grid's own rows, not the level list padded from 2 for the grid screen, so a
// row at level 1 counts and a level the grid lacks is never offered.
class CombiBoostIncentiveUseCase final : public CombiBoostIncentiveUseCaseProtocol {
public:
    CombiBoostIncentiveUseCase(std::shared_ptr<const CombiBoostRepositoryProtocol> combiBoostRepository,
                               std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase);

    void updateBoostIncentive(CartDomainModel& cart) const override;

    template <class Model>
    static std::int64_t boostEligibleBetsCount(const Model& model) {
        std::int64_t count = 0;
        for (const auto& bet : model.betList) count += bet.isBoostEnabled ? 1 : 0;
        return count;
    }

private:
    std::shared_ptr<const CombiBoostRepositoryProtocol> m_combiBoostRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
