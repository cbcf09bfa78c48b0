/*
 * Passes menu clicks from the use case interface to the repository interface, which has the same
 * signature. Level 2 is not set here but further down, by the repository.
 */
#pragma once

#include "app/Feature/Menu/Domain/MenuTrackingRepositoryProtocol.h"
#include "app/Feature/Menu/Domain/MenuTrackingUseCaseProtocol.h"

#include <memory>

namespace quorva {

// Forwards each click to its repository unchanged.
class MenuTrackingUseCase final : public MenuTrackingUseCaseProtocol {
public:
    // Must not be null, since trackClick() dereferences it unchecked.
    explicit MenuTrackingUseCase(std::shared_ptr<MenuTrackingRepositoryProtocol> trackingRepository)
        : m_trackingRepository(std::move(trackingRepository)) {}

    void trackClick(const std::vector<std::string>& chapters, const std::string& name) override {
        m_trackingRepository->trackClick(chapters, name);
    }

private:
    std::shared_ptr<MenuTrackingRepositoryProtocol> m_trackingRepository;
};

}  // namespace quorva
