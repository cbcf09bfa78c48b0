/*
 * Implements the navigation layer's tracking interface on top of the menu's own repository
 * interface, so that the two sides need not know each other. Calls go through synchronously, one
 * to one, and no state is kept between them.
 */
#pragma once

#include "app/Feature/Menu/Domain/KOWTrackingRepositoryProtocol.h"
#include "app/Utils/Navigation/KOWTrackingUseCaseProtocol.h"

#include <memory>
#include <string>

namespace quorva {

// Hands each winnings-transfer hit to its repository unchanged.
class KOWTrackingUseCase final : public KOWTrackingUseCaseProtocol {
public:
    // Must not be null, since the methods dereference it unchecked.
    explicit KOWTrackingUseCase(std::shared_ptr<KOWTrackingRepositoryProtocol> repository)
        : m_repository(std::move(repository)) {}

    void trackImportSuccess() override { m_repository->trackImportSuccess(); }
    void trackPopupClick(const std::string& label) override { m_repository->trackPopupClick(label); }
    void trackError(const std::string& message) override { m_repository->trackError(message); }
    void trackErrorPopupClick(const std::string& error, const std::string& label) override {
        m_repository->trackErrorPopupClick(error, label);
    }

private:
    std::shared_ptr<KOWTrackingRepositoryProtocol> m_repository;
};

}  // namespace quorva
