/*
 * Declares the start-up question of whether the backend is in maintenance, answered asynchronously
 * through a completion. The implementation joins the repository that fetches the state with the
 * tracking that reports a failed fetch, so the caller sees no error, just a model or nothing.
 */
#pragma once

#include "app/Feature/SplashScreen/Data/CheckMaintenanceDataSource.h"
#include "app/Feature/Tracking/Service/TechnicalHitSenderProtocol.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorva {

class CheckMaintenanceUseCaseProtocol {
public:
    virtual ~CheckMaintenanceUseCaseProtocol() = default;
    // The model only when the backend declares the maintenance mode; absent otherwise, every
    // failure included (fails open).
    virtual void checkMaintenance(std::function<void(std::optional<CheckMaintenanceDataModel>)> completion) = 0;
};

// Must be owned by a shared_ptr: otherwise weak_from_this gives an empty pointer and a failed
// fetch sends no hit.
class CheckMaintenanceUseCase final : public CheckMaintenanceUseCaseProtocol,
                                      public std::enable_shared_from_this<CheckMaintenanceUseCase> {
public:
    static constexpr const char* kTechnicalHitName = "service_krx::checkversion::erreur_technique";
    static constexpr std::int64_t kTechnicalHitCode = 1203;

    CheckMaintenanceUseCase(std::shared_ptr<CheckMaintenanceRepositoryProtocol> repository,
                            std::shared_ptr<const TechnicalHitTrackingProtocol> tracking)
        : m_repository(std::move(repository)), m_tracking(std::move(tracking)) {}

    void checkMaintenance(std::function<void(std::optional<CheckMaintenanceDataModel>)> completion) override;

private:
    std::shared_ptr<CheckMaintenanceRepositoryProtocol> m_repository;
    // May be null, and may have no atInternet sender; in both cases the hit is skipped.
    std::shared_ptr<const TechnicalHitTrackingProtocol> m_tracking;
};

}  // namespace quorva
