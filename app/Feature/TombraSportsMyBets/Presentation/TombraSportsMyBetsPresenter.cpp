/*
 * Follows one validated slip and pushes each value to the screen. loadBetSlip subscribes to the
 * use case, drops empty values and hops to the main queue, where show maps the slip, tracks the
 * first one and hands the rest of the work to the attached view.
 */
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresenter.h"

namespace quorva {

void TombraSportsMyBetsPresenter::loadBetSlip(const std::string& id) {
    // Emptied before observing again, so the old observer is gone before the new one starts.
    m_subscription = platform::Cancellable();
    // Shared because the callback's captures are const; a new flag per call makes each load track
    // once.
    auto isFirst = std::make_shared<bool>(true);
    // The callback holds the presenter weakly: the presenter owns this subscription, and a strong
    // capture would keep both alive.
    m_subscription = m_useCase->observeValidatedBetSlip(id)
                         .filter([](const TombraSportsMyBetsUseCaseProtocol::Value& slip) { return slip.has_value(); })
                         .receiveOn(m_mainQueue)
                         .sink([weak = weak_from_this(), isFirst](const TombraSportsMyBetsUseCaseProtocol::Value& slip) {
                             const auto self = weak.lock();
                             if (!self) return;
                             // The filter above lets only filled values through, so the slip can
                             // be dereferenced here.
                             self->show(*slip, *isFirst);
                             *isFirst = false;
                         });
}

void TombraSportsMyBetsPresenter::show(const TombraSportsValidatedBetSlipDomainModel& slip, bool isFirst) {
    // Without a clock function, a default-built Clock is mapped instead.
    const auto model = TombraSportsMyBetsPresentationMapping::map(slip, m_clock ? m_clock() : Clock{});
    // Runs before the view check, so the page is tracked even when no view is attached.
    if (isFirst) m_trackingUseCase->trackMyBetsResultsPage(model.deeplink);
    if (!m_view) return;
    m_view->setTombraSportsNavigationHeader({model.tombraType, model.gridNumber, model.pactole});
    m_view->display(model);
}

}  // namespace quorva
