#pragma once

#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonTrackingUseCaseProtocol.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Domain/FloatingButtonUseCaseProtocol.h"
#include "app/Feature/Deruv/FloatingButtonFeature/Presentation/FloatingButtonViewProtocol.h"
#include "app/Utils/Navigation/AppCoordinatorProtocol.h"
#include "platform/reactive/CancellableBag.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The floating cart button's presenter: the carts' state as the badge and the odds text while
// the button is on screen, and the tap that opens the bet slip.
class FloatingButtonPresenter : public std::enable_shared_from_this<FloatingButtonPresenter> {
public:
    FloatingButtonPresenter(std::shared_ptr<FloatingButtonUseCaseProtocol> floatingButtonUseCase,
                            std::shared_ptr<FloatingButtonTrackingUseCaseProtocol> trackingUseCase);

    void setCoordinator(std::weak_ptr<AppCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    void startObserving(FloatingButtonViewProtocol* view);
    void stopObserving();
    void didTapButton();

    // Two decimals ("1,85"); when that is longer than 8 characters, no decimals ("12 346").
    // Absent for odds that are absent, negative or not a number.
    static std::optional<std::string> oddsText(const std::optional<double>& odds);
    static FloatingButtonUIModel uiModel(const FloatingButtonDomainModel& model);

private:
    FloatingButtonViewProtocol* m_view = nullptr;
    platform::CancellableBag m_cancellables;
    std::shared_ptr<FloatingButtonUseCaseProtocol> m_floatingButtonUseCase;
    std::shared_ptr<FloatingButtonTrackingUseCaseProtocol> m_trackingUseCase;
    std::weak_ptr<AppCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
