/*
 * Sits between the share screen and two use cases, one for the slip and one for tracking. A view
 * has to be attached with setView before load, since the ticket is handed to it. The conversion
 * from slip to ticket is static and takes its clock as an argument, so it can be called without a
 * presenter, as the gallery does.
 */
#pragma once

#include "app/Feature/Deruv/BetShareFeature/Domain/BetShareTrackingUseCaseProtocol.h"
#include "app/Feature/Deruv/BetShareFeature/Presentation/TombraSportsBetSharePresenterProtocol.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/BetShareUseCaseProtocol.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresentationMapping.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// Drives the share screen of a validated pool-game slip.
class TombraSportsBetSharePresenter final : public TombraSportsBetSharePresenterProtocol {
public:
    using Clock = TombraSportsMyBetsPresentationMapping::Clock;

    TombraSportsBetSharePresenter(std::shared_ptr<BetShareUseCaseProtocol> betShareUseCase,
                                  std::shared_ptr<BetShareTrackingUseCaseProtocol> trackingUseCase, std::function<Clock()> clock);

    void setView(std::weak_ptr<TombraSportsBetShareViewProtocol> view) override { m_view = std::move(view); }
    void load(const std::string& betSlipId, const BetSlipType& type) override;
    void share(const TombraSportsBetShareTrackingModel& tracking) override;
    void onShareFailure() override;

    // None for a slip without lines or a grid without events.
    static std::optional<TombraSportsBetShareUIModel> makeUIModel(const TombraSportsValidatedBetSlipDomainModel& betSlip,
                                                                  const Clock& clock);

private:
    // Weak, because the screen owns its presenter through a shared_ptr: a strong pointer back
    // would form a cycle that frees neither.
    std::weak_ptr<TombraSportsBetShareViewProtocol> m_view;
    std::shared_ptr<BetShareUseCaseProtocol> m_betShareUseCase;
    std::shared_ptr<BetShareTrackingUseCaseProtocol> m_trackingUseCase;
    // A function, not a stored time, so each call can read it afresh.
    std::function<Clock()> m_clock;
};

}  // namespace quorva
