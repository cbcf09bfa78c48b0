/*
 * Configures live-score notifications once push adaptation is accepted, unless the stored flag
 * says it was done. It first turns the global choice on and waits for the answer; then it adds the
 * default type tags and the events of pending stored bets, and sets the flag last.
 */
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsInitializerUseCase.h"

#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainMapping.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCase.h"
#include "app/Utils/Logging/DLog.h"

namespace quorva {

void LiveNotificationsInitializerUseCase::setup(OptinState pushAdaptation) {
    if (pushAdaptation != OptinState::optin) {
        // Clearing the flag lets the next acceptance configure everything again.
        m_repository->setHasConfigured(false);
        return;
    }
    if (m_repository->hasConfigured()) return;
    m_repository->setIsOptinLivescore(
        true, [repository = m_repository, slips = m_validatedBetSlipRepository](std::optional<BatchServiceError> error) {
            if (error) {
                DLog::error(LogErrorDomain::liveNotificationsBatchIsOptinLivescore,
                            "Failed to set is_optin_livescore, error: " + error->message,
                            LogCallSite{__FILE__, "setup(_:)", static_cast<std::uint32_t>(__LINE__)});
                // The flag stays unset, so the next setup() tries again.
                return;
            }
            std::set<std::string> defaultTags;
            for (const auto& sport : repository->getDefaultNotificationsBySport().value_or(std::vector<LiveNotificationsSportDataModel>{})) {
                for (const auto& type : sport.notifications) {
                    if (type.isEnabledByDefault) defaultTags.insert(LiveNotificationsDomainMapping::tag(type.id, sport.sportId));
                }
            }
            repository->addOptinSports(defaultTags);
            repository->addOptinEvents(LiveNotificationsEventsUseCase::eventSet(slips->getOddsBettingValidatedBetSlips()));
            repository->setHasConfigured(true);
        });
}

}  // namespace quorva
