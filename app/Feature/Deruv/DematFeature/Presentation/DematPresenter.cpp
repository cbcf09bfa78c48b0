/*
 * Passes the new-bet flag to the attached view and the close tap to the coordinator, dropping
 * either when its receiver is gone.
 */
#include "app/Feature/Deruv/DematFeature/Presentation/DematPresenter.h"

namespace quorva {

DematPresenter::DematPresenter(std::shared_ptr<DematUseCaseProtocol> dematUseCase)
    : m_dematUseCase(std::move(dematUseCase)) {}

void DematPresenter::refreshNewBetIndicator() {
    if (m_view) m_view->showNewBetIndicator(m_dematUseCase->isNewBetIndicatorEnabled());
}

void DematPresenter::close() {
    if (const auto coordinator = m_coordinator.lock()) coordinator->close();
}

}  // namespace quorva
