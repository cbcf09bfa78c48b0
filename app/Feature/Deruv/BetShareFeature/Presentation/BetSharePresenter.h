/*
 * Ties the share screen to its two use cases and a time zone id. The view is held weakly, so the
 * presenter never keeps it alive, while the use cases are shared with whoever else holds them.
 */
#pragma once

#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingUseCaseProtocol.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/BetSharePresenterProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BetShareUseCaseProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// Drives the share screen of an odds-betting or boosted-odds slip.
class BetSharePresenter final : public BetSharePresenterProtocol {
public:
    BetSharePresenter(std::shared_ptr<BetShareUseCaseProtocol> betShareUseCase,
                      std::shared_ptr<BetShareTrackingUseCaseProtocol> trackingUseCase, std::string timeZoneId);

    void setView(std::weak_ptr<BetShareViewProtocol> view) override { m_view = std::move(view); }
    void load(const std::string& betSlipId, const BetSlipType& type) override;
    void share(const BetShareTrackingModel& tracking) override;
    void onShareFailure() override;

private:
    // Empty until setView is called and expired once the view is gone, so lock it and test the
    // result before each use.
    std::weak_ptr<BetShareViewProtocol> m_view;
    std::shared_ptr<BetShareUseCaseProtocol> m_betShareUseCase;
    std::shared_ptr<BetShareTrackingUseCaseProtocol> m_trackingUseCase;
    std::string m_timeZoneId;
};

}  // namespace quorva
