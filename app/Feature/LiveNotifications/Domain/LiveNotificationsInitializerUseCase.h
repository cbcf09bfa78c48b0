#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/LiveNotifications/Data/LiveNotificationsRepositoryProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsInitializerUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Once the push consent is given: switches live-score notifications on, chooses the default
// types of every sport and follows the events of the bets still waiting for their result.
// Done once per consent; a refused or lost consent lets the next one run it again.
class LiveNotificationsInitializerUseCase final : public LiveNotificationsInitializerUseCaseProtocol {
public:
    LiveNotificationsInitializerUseCase(std::shared_ptr<LiveNotificationsRepositoryProtocol> liveNotificationsRepository,
                                        std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository)
        : m_repository(std::move(liveNotificationsRepository)),
          m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)) {}

    void setup(OptinState pushAdaptation) override;

private:
    std::shared_ptr<LiveNotificationsRepositoryProtocol> m_repository;
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
};

}  // namespace quorva
