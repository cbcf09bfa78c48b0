/*
 * Deletes expired slips game by game: it loads the game's slips, collects the ids of the expired
 * ones and deletes them together. Each slip decides for itself whether it has expired, from the
 * time, the keeping period and the maximum age handed to it.
 */
#include "app/Feature/Deruv/MyBetsFeature/Domain/CleanValidatedBetSlipUseCase.h"

namespace quorva {

CleanValidatedBetSlipUseCase::CleanValidatedBetSlipUseCase(
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
    std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
    std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository, RemoveOptinEvents removeOptinEvents,
    double maxValidationTimeInterval)
    : m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_serverDateRepository(std::move(serverDateRepository)),
      m_removeOptinEvents(std::move(removeOptinEvents)),
      m_maxValidationTimeInterval(maxValidationTimeInterval) {}

// Turns days into seconds: 7 configured days give 7 * 24 * 3600 = 604800. The cast comes first so
// that the whole product is computed as a double.
double CleanValidatedBetSlipUseCase::betSaveTimeInterval() const {
    return static_cast<double>(m_configurationUseCase->dematBetSaveDays()) * 24 * 3600;
}

// Works for any slip type that has an `id` and an `isExpired()`; the result keeps the order of the
// slips.
template <class Slip>
std::vector<std::string> CleanValidatedBetSlipUseCase::expiredIds(const std::vector<Slip>& slips,
                                                                   platform::Date now) const {
    std::vector<std::string> ids;
    for (const auto& slip : slips) {
        if (slip.isExpired(now, betSaveTimeInterval(), m_maxValidationTimeInterval)) ids.push_back(slip.id);
    }
    return ids;
}

void CleanValidatedBetSlipUseCase::cleanValidatedBetSlips() {
    // Read once, so that all three games are judged against the same instant.
    const auto now = m_serverDateRepository->serverNow();

    const auto odds = expiredIds(m_validatedBetSlipRepository->getOddsBettingValidatedBetSlips(), now);
    if (!odds.empty()) {
        // The callback gets only ids, so it has to run before the delete or it could no longer
        // look the slips up. An empty function skips this step.
        if (m_removeOptinEvents) m_removeOptinEvents(odds);
        m_validatedBetSlipRepository->deleteOddsBettingValidatedBetSlips(odds);
    }
    const auto boosted = expiredIds(m_validatedBetSlipRepository->getBoostedOddsValidatedBetSlips(), now);
    if (!boosted.empty()) m_validatedBetSlipRepository->deleteBoostedOddsValidatedBetSlips(boosted);

    const auto tombraSports = expiredIds(m_validatedBetSlipRepository->getTombraSportsValidatedBetSlips(), now);
    if (!tombraSports.empty()) m_validatedBetSlipRepository->deleteTombraSportsValidatedBetSlips(tombraSports);
}

}  // namespace quorva
