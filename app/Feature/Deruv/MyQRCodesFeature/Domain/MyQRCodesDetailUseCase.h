#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Data/BoostedOddsBetSlipDataModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/NewBetIndicatorRepositoryProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesDetailUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesUseCase.h"
#include "platform/core/Clock.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace quorva {

// The code details screen: everything of the codes page, plus asking again for the code images
// that valid slips still lack, and keeping a shown slip in my bets.
class MyQRCodesDetailUseCase : public MyQRCodesUseCase, public MyQRCodesDetailUseCaseProtocol {
public:
    struct DetailDependencies {
        std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository;
        std::shared_ptr<NewBetIndicatorRepositoryProtocol> newBetIndicatorRepository;
        // Follows the events of a kept slip for live-score notifications; may be empty.
        std::function<void(const OddsBettingValidatedBetSlipDomainModel&)> addOptinEvents;
        // The device's own date, the validation date of a kept slip.
        std::shared_ptr<const platform::ClockProtocol> clock;
    };

    MyQRCodesDetailUseCase(Dependencies dependencies, DetailDependencies detailDependencies);

    // Valid slips without an image, in list order; asked for also when there is none, and
    // slips already being generated are skipped by the code store.
    void generateMissingQRCodes(MyQRCodesRepositoryProtocol::Progress progress) override;

    // Keeps the shown slip in my bets: the slip's domain model, and whether its first copy was
    // stored by this call. A copy is inserted only when absent; showing the slip again never
    // rewrites the player's kept bet (its results and validation date stay), it only completes
    // its code id. A kept odds-betting slip's pending events are followed for live scores.
    std::pair<std::shared_ptr<BaseBetSlipDomainModel>, bool> saveBetSlipToMyBets(const std::string& betSlipId) override;

private:
    using SaveResult = std::pair<std::shared_ptr<BaseBetSlipDomainModel>, bool>;
    SaveResult save(const OddsBettingBetSlipDataModel& stored);
    // Not kept without winnings.
    SaveResult save(const BoostedOddsBetSlipDataModel& stored);
    // Kept only while its draw is offered; none otherwise.
    SaveResult save(const TombraSportsBetSlipDataModel& stored);
    // Whether the first copy was written; the new-bet indicator is raised only then.
    bool wroteFirstCopy(bool storedNow);

    DetailDependencies m_detail;
};

}  // namespace quorva
