#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/TombraSportsMyGridsUseCaseProtocol.h"
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsViewProtocol.h"
#include "app/Feature/TombraSports/Domain/TombraSportsTrackingUseCaseProtocol.h"

#include "platform/concurrency/DispatchQueueProtocol.h"
#include "platform/reactive/Cancellable.h"

#include <functional>
#include <memory>

namespace quorva {

// The grids of a stored pool-game slip, read-only, kept current with each new offer.
class TombraSportsMyGridsPresenter : public std::enable_shared_from_this<TombraSportsMyGridsPresenter> {
public:
    struct Routes {
        std::function<void(std::int64_t eventId, const std::string& gridType)> showStatsWidgets;
    };

    TombraSportsMyGridsPresenter(std::shared_ptr<TombraSportsMyGridsUseCaseProtocol> useCase,
                                 std::shared_ptr<TombraSportsTrackingUseCaseProtocol> trackingUseCase,
                                 std::shared_ptr<platform::DispatchQueueProtocol> mainQueue)
        : m_useCase(std::move(useCase)), m_trackingUseCase(std::move(trackingUseCase)), m_mainQueue(std::move(mainQueue)) {}

    void attachView(TombraSportsMyGridsViewProtocol* view) { m_view = view; }
    void detachView() { m_view = nullptr; }
    TombraSportsMyGridsViewProtocol* view() const { return m_view; }
    void setRoutes(Routes routes) { m_routes = std::move(routes); }

    // At each appearance: the slip's values from now on, shown on the main queue; the
    // subscription of the appearance before is ended first.
    void load(const std::string& betSlipId);
    void showStats(std::int64_t eventId, const std::string& gridType);

private:
    void show(const TombraSportsBetSlipDomainModel& slip, bool isFirst);

    std::shared_ptr<TombraSportsMyGridsUseCaseProtocol> m_useCase;
    std::shared_ptr<TombraSportsTrackingUseCaseProtocol> m_trackingUseCase;
    std::shared_ptr<platform::DispatchQueueProtocol> m_mainQueue;
    TombraSportsMyGridsViewProtocol* m_view = nullptr;
    Routes m_routes;
    platform::Cancellable m_subscription;
};

}  // namespace quorva
