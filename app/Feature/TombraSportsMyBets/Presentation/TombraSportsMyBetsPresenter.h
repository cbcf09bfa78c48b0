#pragma once

#include "app/Feature/TombraSportsMyBets/Domain/TombraSportsMyBetsUseCaseProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsPresentationMapping.h"
#include "app/Feature/TombraSportsMyBets/Presentation/TombraSportsMyBetsViewProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/reactive/Cancellable.h"

#include <functional>
#include <memory>
#include <string>

namespace quorva {

// A validated pool-game slip followed live: every value of the use case is mapped and shown on
// the main queue, whatever thread its trigger came on.
class TombraSportsMyBetsPresenter : public std::enable_shared_from_this<TombraSportsMyBetsPresenter> {
public:
    using Clock = TombraSportsMyBetsPresentationMapping::Clock;

    TombraSportsMyBetsPresenter(std::shared_ptr<TombraSportsMyBetsUseCaseProtocol> useCase,
                                std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase,
                                std::shared_ptr<platform::DispatchQueueProtocol> mainQueue, std::function<Clock()> clock)
        : m_useCase(std::move(useCase)),
          m_trackingUseCase(std::move(trackingUseCase)),
          m_mainQueue(std::move(mainQueue)),
          m_clock(std::move(clock)) {}

    void attachView(TombraSportsMyBetsViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    TombraSportsMyBetsViewProtocol* view() const { return m_view; }

    // At each appearance. The subscription of the appearance before ends first, so returns to
    // the screen leave one observer; each appearance tracks its first model once.
    void loadBetSlip(const std::string& id);
    // The screen is gone: no more values, no more live scores.
    void cancel() { m_subscription = platform::Cancellable(); }

private:
    void show(const TombraSportsValidatedBetSlipDomainModel& slip, bool isFirst);

    std::shared_ptr<TombraSportsMyBetsUseCaseProtocol> m_useCase;
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> m_trackingUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    std::function<Clock()> m_clock;
    TombraSportsMyBetsViewProtocol* m_view = nullptr;
    platform::Cancellable m_subscription;
};

}  // namespace quorva
