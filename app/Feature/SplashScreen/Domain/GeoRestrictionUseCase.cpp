/*
 * Asks the data source whether access is allowed and turns every outcome into an answer the
 * start-up can use. A refusal is also sent to tracking before the caller hears of it.
 */
#include "app/Feature/SplashScreen/Domain/GeoRestrictionUseCase.h"

namespace quorva {

void GeoRestrictionRepository::checkGeoRestriction(
    std::function<void(platform::Result<GeoRestrictionDomainModel, GeoRestrictionDataError>)> completion) {
    m_geoRestrictionDataSource->checkGeoRestriction([completion = std::move(completion)](GeoRestrictionResult result) {
        // Only a success is converted; a failure passes through map with its error unchanged.
        completion(result.map([](const GeoRestrictionDataModel& model) {
            return GeoRestrictionDomainModel{model.isAllowed, model.message};
        }));
    });
}

void GeoRestrictionUseCase::checkGeoRestriction(std::function<void(GeoRestrictionDomainModel)> completion) {
    if (!m_configurationUseCase->isGeorestrictionEnabled()) {
        completion(GeoRestrictionDomainModel{true, std::nullopt});
        return;
    }
    // Captures the tracking and the completion but not the use case, which may therefore be gone
    // when the answer arrives.
    m_geoRestrictionRepository->checkGeoRestriction(
        [tracking = m_tracking, completion = std::move(completion)](
            platform::Result<GeoRestrictionDomainModel, GeoRestrictionDataError> result) {
            if (result.isFailure()) {
                completion(GeoRestrictionDomainModel{true, std::nullopt});
                return;
            }
            if (!result.value().isAllowed) {
                // Both the tracking object and its atInternet may be null; the refusal is then
                // still delivered, just without a hit.
                if (auto atInternet = tracking ? tracking->atInternet() : nullptr) {
                    atInternet->sendTechnicalHit(kRefusalHitName, kRefusalHitCode);
                }
            }
            completion(result.value());
        });
}

}  // namespace quorva
