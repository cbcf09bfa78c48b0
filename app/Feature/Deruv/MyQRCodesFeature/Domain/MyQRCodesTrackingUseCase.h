/*
 * Declares the tracking use case that presenters can hold in place of the repository. It
 * implements the same set of operations, inherited through the use case protocol, and answers each
 * by calling its namesake on the repository it holds.
 */
#pragma once

#include "app/Feature/Deruv/MyQRCodesFeature/Domain/MyQRCodesTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// An operation added to the repository protocol must be overridden here too, or this final class
// stays abstract and can no longer be created.
class MyQRCodesTrackingUseCase final : public MyQRCodesTrackingUseCaseProtocol {
public:
    explicit MyQRCodesTrackingUseCase(std::shared_ptr<MyQRCodesTrackingRepositoryProtocol> trackingRepository);

    void trackScreen(const std::vector<std::shared_ptr<BaseBetSlipDomainModel>>& betSlips) override;
    void trackDisplayedQRCode(const BaseBetSlipDomainModel& betSlip) override;
    void trackDisplayedQRCodeAttribution() override;
    void trackRestart(const BaseBetSlipDomainModel& betSlip) override;
    void trackShare(const BaseBetSlipDomainModel& betSlip) override;
    void trackDelete(const BaseBetSlipDomainModel& betSlip) override;
    void trackOpenQRCode(const BaseBetSlipDomainModel& betSlip) override;
    void trackNotificationsSwitch(bool isOn) override;
    void trackPageArrow() override;
    void trackPageSwipe() override;
    void trackScreenshot() override;
    void trackRetry() override;
    void trackPointsOfSaleMap() override;
    void trackMoreActionsShown() override;
    void trackMoreActionsCancelled() override;
    void trackShowGrids(const std::string& deeplink) override;

private:
    // Shared ownership keeps the repository alive as long as this object.
    std::shared_ptr<MyQRCodesTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
