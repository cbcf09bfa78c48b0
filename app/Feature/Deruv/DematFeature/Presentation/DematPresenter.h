#pragma once

#include "app/Feature/Deruv/DematFeature/Domain/DematUseCaseProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematCoordinatorProtocol.h"
#include "app/Feature/Deruv/DematFeature/Presentation/DematViewProtocol.h"

#include <memory>

namespace quorva {

// The bet-slip area's container: its new-bet badge and its close button. It holds the view
// while the container is on screen and the coordinator weakly.
class DematPresenter {
public:
    explicit DematPresenter(std::shared_ptr<DematUseCaseProtocol> dematUseCase);

    void attachView(DematViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    void setCoordinator(std::weak_ptr<DematCoordinatorProtocol> coordinator) { m_coordinator = std::move(coordinator); }

    // Reads the flag and shows or hides the badge; nothing without a view.
    void refreshNewBetIndicator();
    void close();

private:
    std::shared_ptr<DematUseCaseProtocol> m_dematUseCase;
    DematViewProtocol* m_view = nullptr;
    std::weak_ptr<DematCoordinatorProtocol> m_coordinator;
};

}  // namespace quorva
