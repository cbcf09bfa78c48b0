/*
 * Forwards scan tracking calls one to one, on the caller's thread and without keeping any state
 * besides the repository. Callers and repository share one interface, so a new tracking operation
 * has to be added to the interface, here and in the repository.
 */
#pragma once

#include "app/Feature/Scan/Domain/ScanTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Hands every page and event of the ticket scan to its repository unchanged.
class ScanTrackingUseCase final : public ScanTrackingUseCaseProtocol {
public:
    // The repository must not be null: the forwarding methods use it without a check.
    explicit ScanTrackingUseCase(std::shared_ptr<ScanTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackCameraAuthorizationScreen(bool isRefused) override { m_trackingRepository->trackCameraAuthorizationScreen(isRefused); }
    void trackScannerScreen() override { m_trackingRepository->trackScannerScreen(); }
    void trackScannedWager(const ScannedWagerStatus& status) override { m_trackingRepository->trackScannedWager(status); }
    void trackCaptureError(const std::string& message) override { m_trackingRepository->trackCaptureError(message); }
    void trackCameraAuthorizationClick(bool isRefused) override { m_trackingRepository->trackCameraAuthorizationClick(isRefused); }

private:
    // Its type is an alias of the interface this class implements, so the compiler would also
    // accept another use case here.
    std::shared_ptr<ScanTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
