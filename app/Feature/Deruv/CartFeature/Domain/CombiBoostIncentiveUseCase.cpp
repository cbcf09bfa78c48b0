#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"

namespace quorva {

CombiBoostIncentiveUseCase::CombiBoostIncentiveUseCase(
    std::shared_ptr<const CombiBoostGridUseCaseProtocol> combiBoostRepository,
    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_combiBoostRepository(std::move(combiBoostRepository)), m_configurationUseCase(std::move(configurationUseCase)) {}

void CombiBoostIncentiveUseCase::updateBoostIncentive(CartDomainModel& cart) const {
    // The cart's own conditions first: reading the configuration is the dearer test.
    if (cart.betListType != BetListType::combined) return;
    if (!cart.errorList.empty()) return;
    if (!m_configurationUseCase->isBoostEnabled()) return;
    auto grid = m_combiBoostRepository ? m_combiBoostRepository->getCombiBoostGrid() : std::nullopt;
    if (!grid || grid->levels.empty()) return;
    const std::int64_t count = boostEligibleBetsCount(cart);
    for (const auto& level : grid->levels) {
        // A level without percentage offers nothing to aim for.
        if (level.level > count && level.percentage) {
            cart.boostIncentive = BoostIncentiveDomainModel{level.level - count, *level.percentage};
            return;
        }
    }
}

}  // namespace quorva
