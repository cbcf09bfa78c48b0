/*
 * Stands between callers of the tracking interface and the repository behind it, with no state
 * beyond the shared pointer to that repository.
 */
#pragma once

#include "app/Feature/Menu/Domain/DarkModeTrackingRepositoryProtocol.h"
#include "app/Feature/Menu/Domain/DarkModeTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Forwards each report to its repository unchanged.
class DarkModeTrackingUseCase final : public DarkModeTrackingUseCaseProtocol {
public:
    // Must not be null, since both methods dereference it unchecked.
    explicit DarkModeTrackingUseCase(std::shared_ptr<DarkModeTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackScreen() override { m_trackingRepository->trackScreen(); }
    void trackClick(DarkModeSetting mode) override { m_trackingRepository->trackClick(mode); }

private:
    std::shared_ptr<DarkModeTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
