#include "app/Feature/Deruv/CartFeature/Domain/CombiBoostIncentiveUseCase.h"

namespace quorva {

CombiBoostIncentiveUseCase::CombiBoostIncentiveUseCase(
    std::shared_ptr<const CombiBoostRepositoryProtocol> combiBoostRepository,
    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase)
    : m_combiBoostRepository(std::move(combiBoostRepository)), m_configurationUseCase(std::move(configurationUseCase)) {}

void CombiBoostIncentiveUseCase::updateBoostIncentive(CartDomainModel& cart) const {
    // The cart's own conditions first: reading the configuration is the dearer test.
    if (cart.betListType != BetListType::combined) return;
    if (!cart.errorList.empty()) return;
    if (!m_configurationUseCase->isBoostEnabled()) return;
    if (!m_combiBoostRepository) return;
    const auto rows = m_combiBoostRepository->getCombiBoostGrid();
    if (rows.isFailure()) return;  // read as an empty grid
    const std::int64_t count = boostEligibleBetsCount(cart);
    // Rows come in ascending level order.
    for (const auto& row : rows.value()) {
        if (row.level > count) {
            cart.boostIncentive = BoostIncentiveDomainModel{row.level - count, row.percentage};
            return;
        }
    }
}

}  // namespace quorva
