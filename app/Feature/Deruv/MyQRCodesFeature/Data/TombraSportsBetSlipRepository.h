/*
 * Fits the pool game's repository protocol onto the codes repository and the reminder use case,
 * and holds no slips itself. Saving works inside a write transaction owned by the caller, while
 * the reminder and the code work from the slip and its grid.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BetSlipNotificationUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesRepositoryProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsBetSlipRepositoryProtocol.h"

#include <memory>

namespace quorva {

// The pool game's validated slips among the point-of-sale codes.
class TombraSportsBetSlipRepository final : public TombraSportsBetSlipRepositoryProtocol {
public:
    // Both are shared with other owners and used without a null check, so neither may be null.
    TombraSportsBetSlipRepository(std::shared_ptr<MyQRCodesRepositoryProtocol> myQRCodesRepository,
                                  std::shared_ptr<BetSlipNotificationUseCaseProtocol> betSlipNotificationUseCase)
        : m_myQRCodesRepository(std::move(myQRCodesRepository)),
          m_betSlipNotificationUseCase(std::move(betSlipNotificationUseCase)) {}

    void save(const TombraSportsNewBetSlipDataModel& betSlip, platform::WriteTransaction& realm) override;
    // Takes no transaction; the grid is read during the call and not kept here.
    void remindAndGenerateCode(const TombraSportsNewBetSlipDataModel& betSlip,
                               const TombraSportsGridDataModel& grid) override;

private:
    std::shared_ptr<MyQRCodesRepositoryProtocol> m_myQRCodesRepository;
    std::shared_ptr<BetSlipNotificationUseCaseProtocol> m_betSlipNotificationUseCase;
};

}  // namespace quorva
