/*
 * Declares the check that may stop or interrupt the start-up with a version rule. It is
 * synchronous and works from the configuration, the installed app version and a system version
 * given at construction.
 */
#pragma once

#include "app/Feature/AppRating/Domain/AppRatingUseCaseProtocol.h"
#include "app/Feature/SplashScreen/Data/VersionRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

class CheckVersionUseCaseProtocol {
public:
    virtual ~CheckVersionUseCaseProtocol() = default;
    // The rule to show, or absent to let the start-up go on.
    virtual std::optional<CheckVersionDomainModel> checkVersion() = 0;
};

class CheckVersionUseCase final : public CheckVersionUseCaseProtocol {
public:
    CheckVersionUseCase(std::shared_ptr<AppRatingUseCaseProtocol> appRatingUseCase,
                        std::shared_ptr<const VersionRepositoryProtocol> versionRepository,
                        std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase, std::string systemVersion);

    // Not a pure query: returning a non-blocking rule also sets the rating's session number to 0,
    // so an extra call has an effect.
    std::optional<CheckVersionDomainModel> checkVersion() override;

private:
    // May be null; the session number is then left alone.
    std::shared_ptr<AppRatingUseCaseProtocol> m_appRatingUseCase;
    std::shared_ptr<const VersionRepositoryProtocol> m_versionRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::string m_systemVersion;
};

}  // namespace quorva
