/*
 * Follows one stored slip and shows each version of it on the view. load subscribes, null slips
 * are dropped, and the rest reach show on the main queue, which maps, tracks and displays them.
 */
#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresenter.h"

#include "app/Feature/Deruv/MyQRCodesFeature/Presentation/TombraSportsMyGridsPresentationMapping.h"

namespace quorva {

void TombraSportsMyGridsPresenter::load(const std::string& betSlipId) {
    // One observer however often the screen comes back.
    m_subscription = platform::Cancellable();
    // Shared with the sink so that it outlives load. Each load makes a new flag, so tracking
    // happens once per load and not on later updates.
    auto isFirst = std::make_shared<bool>(true);
    m_subscription = m_useCase->getBetSlip(betSlipId)
                         .filter([](const std::shared_ptr<TombraSportsBetSlipDomainModel>& slip) { return slip != nullptr; })
                         .receiveOn(m_mainQueue)
                         .sink([weak = weak_from_this(), isFirst](const std::shared_ptr<TombraSportsBetSlipDomainModel>& slip) {
                             // The weak pointer keeps the subscription, held by the presenter,
                             // from keeping the presenter alive.
                             const auto self = weak.lock();
                             if (!self) return;
                             self->show(*slip, *isFirst);
                             *isFirst = false;
                         });
}

void TombraSportsMyGridsPresenter::show(const TombraSportsBetSlipDomainModel& slip, bool isFirst) {
    const auto data = TombraSportsMyGridsPresentationMapping::map(slip);
    if (isFirst) {
        TombraSportsGridValidationTrackingModel hit{static_cast<std::int64_t>(data.bets.size()), slip.grid.type.deeplink,
                                                    data.summary.totalStake, 0, 0};
        // Adds up all bets: 1 and 2 doubles give 3.
        for (const auto& bet : slip.bets) {
            hit.doublesCount += bet.summary.doublesCount;
            hit.triplesCount += bet.summary.triplesCount;
        }
        m_trackingUseCase->trackGridValidation(hit);
    }
    // Checked after tracking, so the hit is sent even without a view.
    if (!m_view) return;
    m_view->setTombraSportsNavigationHeader({data.tombraType, data.gridNumber, data.pactole});
    m_view->display(data);
}

void TombraSportsMyGridsPresenter::showStats(std::int64_t eventId, const std::string& gridType) {
    m_trackingUseCase->trackStatsPicto(gridType);
    // The tap is tracked even when no route is set.
    if (m_routes.showStatsWidgets) m_routes.showStatsWidgets(eventId, gridType);
}

}  // namespace quorva
