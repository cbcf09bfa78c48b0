/*
 * Decides in two layers whether geography allows the start-up to go on. The repository turns the
 * data source's model into the domain model and still reports errors, while the use case puts the
 * configuration switch in front of it and replaces an error with permission. Callers of the use
 * case thus handle one plain answer and no failure.
 */
#pragma once

#include "app/Feature/SplashScreen/Data/GeoRestrictionDataSource.h"

#include <functional>
#include <memory>

namespace quorva {

struct GeoRestrictionDomainModel {
    // Allowed by default, so an answer built without values does not block.
    bool isAllowed = true;
    // Optional even on a refusal; the start-up chain shows an empty text when it is absent.
    std::optional<std::string> message;
    bool operator==(const GeoRestrictionDomainModel&) const = default;
};

class GeoRestrictionRepositoryProtocol {
public:
    virtual ~GeoRestrictionRepositoryProtocol() = default;
    // Errors reach the caller here, unlike in the use case below.
    virtual void checkGeoRestriction(
        std::function<void(platform::Result<GeoRestrictionDomainModel, GeoRestrictionDataError>)> completion) = 0;
};

class GeoRestrictionRepository final : public GeoRestrictionRepositoryProtocol {
public:
    explicit GeoRestrictionRepository(std::shared_ptr<GeoRestrictionDataSourceProtocol> geoRestrictionDataSource)
        : m_geoRestrictionDataSource(std::move(geoRestrictionDataSource)) {}

    void checkGeoRestriction(
        std::function<void(platform::Result<GeoRestrictionDomainModel, GeoRestrictionDataError>)> completion) override;

private:
    std::shared_ptr<GeoRestrictionDataSourceProtocol> m_geoRestrictionDataSource;
};

class GeoRestrictionUseCaseProtocol {
public:
    virtual ~GeoRestrictionUseCaseProtocol() = default;
    // Never fails: the switch off and every failure allow access. Synchronous when off.
    virtual void checkGeoRestriction(std::function<void(GeoRestrictionDomainModel)> completion) = 0;
};

class GeoRestrictionUseCase final : public GeoRestrictionUseCaseProtocol {
public:
    // Sent together with the code below, once for each refusal received.
    static constexpr const char* kRefusalHitName = "service_tiers::georestriction::hores_france";
    static constexpr std::int64_t kRefusalHitCode = 1310;

    // The tracking may be null. The other two are used without a check and must be set.
    GeoRestrictionUseCase(std::shared_ptr<GeoRestrictionRepositoryProtocol> geoRestrictionRepository,
                          std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                          std::shared_ptr<const TechnicalHitTrackingProtocol> tracking)
        : m_geoRestrictionRepository(std::move(geoRestrictionRepository)),
          m_configurationUseCase(std::move(configurationUseCase)),
          m_tracking(std::move(tracking)) {}

    void checkGeoRestriction(std::function<void(GeoRestrictionDomainModel)> completion) override;

private:
    std::shared_ptr<GeoRestrictionRepositoryProtocol> m_geoRestrictionRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const TechnicalHitTrackingProtocol> m_tracking;
};

}  // namespace quorva
