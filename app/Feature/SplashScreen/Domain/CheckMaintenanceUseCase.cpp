/*
 * Asks the repository for the maintenance state and passes a model on when its mode is exactly
 * "maintenance"; other answers and failures become an absent value.
 */
#include "app/Feature/SplashScreen/Domain/CheckMaintenanceUseCase.h"

namespace quorva {

void CheckMaintenanceUseCase::checkMaintenance(
    std::function<void(std::optional<CheckMaintenanceDataModel>)> completion) {
    std::weak_ptr<CheckMaintenanceUseCase> weakSelf = weak_from_this();
    m_repository->fetchMaintenance([weakSelf, completion = std::move(completion)](CheckMaintenanceResult result) {
        if (result.isFailure()) {
            // The use case is needed for the technical hit alone, so if it is gone the hit is
            // skipped and the completion still runs.
            if (auto self = weakSelf.lock(); self && self->m_tracking) {
                if (auto atInternet = self->m_tracking->atInternet()) {
                    atInternet->sendTechnicalHit(kTechnicalHitName, kTechnicalHitCode);
                }
            }
            completion(std::nullopt);
            return;
        }
        const CheckMaintenanceDataModel& model = result.value();
        // The comparison is case-sensitive, and a missing mode counts as no maintenance.
        if (model.mode && *model.mode == "maintenance") {
            completion(model);
        } else {
            completion(std::nullopt);
        }
    });
}

}  // namespace quorva
