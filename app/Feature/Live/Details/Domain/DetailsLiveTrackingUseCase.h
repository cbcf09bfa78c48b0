/*
 * Passes the live-details screen's analytics events from the domain layer to the tracking
 * repository. It adds no logic of its own, so event names and levels are set in the repository
 * alone.
 */
#pragma once

#include "app/Feature/Live/Details/Data/DetailsLiveTrackingRepository.h"

#include <memory>
#include <string>

namespace quorva {

// Mirrors the repository's interface, so an event added there must be added here too before
// callers of this one can send it.
class DetailsLiveTrackingUseCaseProtocol {
public:
    virtual ~DetailsLiveTrackingUseCaseProtocol() = default;
    virtual void trackNotificationOn() = 0;
    virtual void trackNotificationOff() = 0;
    virtual void trackLiveTrackingScreen(const std::string& sport, const std::string& competition,
                                         const std::string& event) = 0;
};

// Forwards each call at once and keeps no state besides the repository.
class DetailsLiveTrackingUseCase final : public DetailsLiveTrackingUseCaseProtocol {
public:
    explicit DetailsLiveTrackingUseCase(std::shared_ptr<DetailsLiveTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackNotificationOn() override { m_trackingRepository->trackNotificationOn(); }
    void trackNotificationOff() override { m_trackingRepository->trackNotificationOff(); }
    void trackLiveTrackingScreen(const std::string& sport, const std::string& competition,
                                 const std::string& event) override {
        m_trackingRepository->trackLiveTrackingScreen(sport, competition, event);
    }

private:
    // Shared with other holders, and must not be null.
    std::shared_ptr<DetailsLiveTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
