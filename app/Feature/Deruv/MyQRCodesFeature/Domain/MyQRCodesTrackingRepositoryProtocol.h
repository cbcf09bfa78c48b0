#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/BaseBetSlipDomainModel.h"

#include <memory>
#include <vector>

namespace quorva {

// The analytics, push and attribution events of the code screens.
class MyQRCodesTrackingRepositoryProtocol {
public:
    virtual ~MyQRCodesTrackingRepositoryProtocol() = default;
    virtual void trackScreen(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips) = 0;
    virtual void trackDisplayedQRCode(const BaseBetSlipDomainModel& betSlip) = 0;
    virtual void trackDisplayedQRCodeAttribution() = 0;
    virtual void trackRestart(const BaseBetSlipDomainModel& betSlip) = 0;
    virtual void trackShare(const BaseBetSlipDomainModel& betSlip) = 0;
    virtual void trackDelete(const BaseBetSlipDomainModel& betSlip) = 0;
    virtual void trackOpenQRCode(const BaseBetSlipDomainModel& betSlip) = 0;
    virtual void trackNotificationsSwitch(bool isOn) = 0;
    virtual void trackPageArrow() = 0;
    virtual void trackPageSwipe() = 0;
    virtual void trackScreenshot() = 0;
    virtual void trackRetry() = 0;
    virtual void trackPointsOfSaleMap() = 0;
    // The more-actions sheet of the list, shown and closed.
    virtual void trackMoreActionsShown() = 0;
    virtual void trackMoreActionsCancelled() = 0;
    // The link to a pool-game slip's grids.
    virtual void trackShowGrids(const std::string& deeplink) = 0;
};

}  // namespace quorva
