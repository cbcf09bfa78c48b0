#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Domain/CleanValidatedBetSlipUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorva {

// Once per start-up: deletes the slips played more than 180 days ago, and those resulted for
// longer than the configured number of days.
class CleanValidatedBetSlipUseCase final : public CleanValidatedBetSlipUseCaseProtocol {
public:
    // Forgets the live-score subscriptions only these odds-betting slips needed; runs while
    // the slips are still stored.
    using RemoveOptinEvents = std::function<void(const std::vector<std::string>& validatedBetSlipIds)>;

    static constexpr double kMaxValidationTimeInterval = 15'552'000;

    CleanValidatedBetSlipUseCase(std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
                                 std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                 std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository,
                                 RemoveOptinEvents removeOptinEvents,
                                 double maxValidationTimeInterval = kMaxValidationTimeInterval);

    // One write per game that has slips to delete.
    void cleanValidatedBetSlips() override;

    // The configured keeping period in seconds, read afresh on each call.
    double betSaveTimeInterval() const;

private:
    template <class Slip>
    std::vector<std::string> expiredIds(const std::vector<Slip>& slips, platform::Date now) const;

    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
    RemoveOptinEvents m_removeOptinEvents;
    double m_maxValidationTimeInterval;
};

}  // namespace quorva
