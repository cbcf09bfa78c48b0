#pragma once

#include "app/Feature/SplashScreen/Data/VersionRepository.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The app-rating facts the start-up touches: the session counter the version check resets,
// and the crash flag the launch sets.
class AppRatingUseCaseProtocol {
public:
    virtual ~AppRatingUseCaseProtocol() = default;
    virtual std::int64_t sessionNumber() const = 0;
    virtual void setSessionNumber(std::int64_t value) = 0;
    // Remembers that the previous run ended in a crash.
    virtual void setAppHasCrashed() = 0;
    // The last time the player saw a won bet, which the rating pop-in's rules read.
    virtual void setLastBetWonDate(platform::Date date) = 0;
};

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

    std::optional<CheckVersionDomainModel> checkVersion() override;

private:
    std::shared_ptr<AppRatingUseCaseProtocol> m_appRatingUseCase;
    std::shared_ptr<const VersionRepositoryProtocol> m_versionRepository;
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::string m_systemVersion;
};

}  // namespace quorva
