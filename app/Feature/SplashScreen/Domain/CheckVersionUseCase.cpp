/*
 * Picks one rule from the configured version rules and decides whether the start-up must show it.
 * Rules are filtered by system version, sorted, and the first one alone is judged; if it does not
 * apply, the others are not tried.
 */
#include "app/Feature/SplashScreen/Domain/CheckVersionUseCase.h"

#include "app/Utils/Helpers/IOSVersion.h"

#include <algorithm>

namespace quorva {

CheckVersionUseCase::CheckVersionUseCase(std::shared_ptr<AppRatingUseCaseProtocol> appRatingUseCase,
                                         std::shared_ptr<const VersionRepositoryProtocol> versionRepository,
                                         std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                         std::string systemVersion)
    : m_appRatingUseCase(std::move(appRatingUseCase)),
      m_versionRepository(std::move(versionRepository)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_systemVersion(std::move(systemVersion)) {}

std::optional<CheckVersionDomainModel> CheckVersionUseCase::checkVersion() {
    std::vector<CheckVersionDomainModel> rules = m_configurationUseCase->splashCheckVersion();
    // Drops the rules that need a newer system: on "15.0" a rule with minOs "16.0" goes and one
    // with "13.0" stays.
    std::erase_if(rules, [this](const CheckVersionDomainModel& rule) {
        return IOSVersion::compare(m_systemVersion, rule.minOs) == -1;
    });
    // Plain text order on purpose: "9.0" sorts above "13.0".
    std::stable_sort(rules.begin(), rules.end(),
                     [](const CheckVersionDomainModel& a, const CheckVersionDomainModel& b) { return a.minOs > b.minOs; });
    if (rules.empty()) return std::nullopt;
    const CheckVersionDomainModel& rule = rules.front();
    // A blocking rule applies whatever app version is installed, so it is returned before the
    // version comparison.
    if (rule.action == CheckVersionAction::block) return rule;
    // With "5.2" installed, an offered "5.3" goes on; "5.2", "5.1" or no version at all ends here.
    if (!rule.appVersion || IOSVersion::compare(*rule.appVersion, m_versionRepository->appVersion()) != 1) {
        return std::nullopt;
    }
    // A newer version on offer starts the rating's session count again.
    if (m_appRatingUseCase) m_appRatingUseCase->repository()->setSessionNumber(0);
    return rule;
}

}  // namespace quorva
