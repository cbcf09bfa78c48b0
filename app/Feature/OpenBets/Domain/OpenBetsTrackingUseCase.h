/*
 * Puts two trackers behind one protocol: outcome taps go to the offer tracking, button clicks to
 * the open bets' repository. Hits that need no wording from here are sent by callers directly
 * through `repository()`.
 */
#pragma once

#include "app/Feature/OpenBets/Domain/OpenBetsTrackingUseCaseProtocol.h"
#include "app/Feature/Tracking/Offer/OddsBettingOfferTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

class OpenBetsTrackingUseCase final : public OpenBetsTrackingUseCaseProtocol {
public:
    OpenBetsTrackingUseCase(std::shared_ptr<OpenBetsTrackingRepositoryProtocol> repository,
                            std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> offerTrackingUseCase)
        : m_repository(std::move(repository)), m_offerTrackingUseCase(std::move(offerTrackingUseCase)) {}

    // Dereferences the shared pointer, so the constructor needs a non-null repository. Callers get
    // a reference without a share in its ownership.
    OpenBetsTrackingRepositoryProtocol& repository() override { return *m_repository; }
    void trackOutcome(std::int64_t eventId, std::int64_t marketId, std::int64_t outcomePosition, bool isAdded) override;
    void trackCompetitionsButton() override;
    void trackResetButton() override;
    void trackFavoritesButton() override;

private:
    std::shared_ptr<OpenBetsTrackingRepositoryProtocol> m_repository;
    std::shared_ptr<OddsBettingOfferTrackingUseCaseProtocol> m_offerTrackingUseCase;
};

}  // namespace quorva
