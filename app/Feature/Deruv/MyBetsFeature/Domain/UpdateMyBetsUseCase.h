#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsResultRepositoryProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/MyBetsTombraSportsGridRepositoryProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/SplashScreen/Data/ServerDateRepository.h"
#include "app/Feature/SplashScreen/Domain/UpdateMyBetsUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Writes a new results database's results into the stored validated slips: each odds bet gets
// the result of its outcome with its event's score, each boosted bet its market's result, and
// each pool-game slip the date its grid was first found resulted.
class UpdateMyBetsUseCase final : public UpdateMyBetsUseCaseProtocol {
public:
    UpdateMyBetsUseCase(std::shared_ptr<MyBetsResultRepositoryProtocol> myBetsResultRepository,
                        std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
                        std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> tombraSportsRepository,
                        std::shared_ptr<const ServerDateRepositoryProtocol> serverDateRepository);

    // The three updates below, in this order.
    void updateMyBets();

    // Rewrites only bets whose outcome or score changed; all slips in one save when any did.
    void updateOddsBettingResults() override;
    // Every bet found gets a new result; all slips in one save when any was found.
    void updateBoostedOddsResults() override;
    // Stamps once the slips whose grid has a result status.
    void updateTombraSportsResults() override;

private:
    std::shared_ptr<MyBetsResultRepositoryProtocol> m_myBetsResultRepository;
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
    std::shared_ptr<MyBetsTombraSportsGridRepositoryProtocol> m_tombraSportsRepository;
    std::shared_ptr<const ServerDateRepositoryProtocol> m_serverDateRepository;
};

}  // namespace quorva
