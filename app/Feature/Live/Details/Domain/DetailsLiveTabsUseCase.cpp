/*
 * Decides whether a stored bet's event offers live tracking and which state its notification bell
 * shows. The bell's state is gathered from asynchronous sources, one after the other, and then
 * settled by a pure function that needs no source.
 */
#include "app/Feature/Live/Details/Domain/DetailsLiveTabsUseCase.h"

#include <algorithm>
#include <array>

namespace quorva {

// Sports outside this list have no live tracking.
bool DetailsLiveTabsUseCase::hasLiveTracking(std::int64_t sportId) {
    static constexpr std::array<std::int64_t, 13> kSports{100,  600,  700,    1100,   1200,   1250,  1900,
                                                          2100, 5000, 364700, 433100, 601600, 964500};
    return std::find(kSports.begin(), kSports.end(), sportId) != kSports.end();
}

// Gives one entry per sport in the same order; a sport without notification types counts as off,
// since any_of is false on an empty range.
std::vector<DetailsLiveSportOptin> DetailsLiveTabsUseCase::sportOptins(
    const std::vector<LiveNotificationsSportDomainModel>& sports) {
    std::vector<DetailsLiveSportOptin> optins;
    for (const auto& sport : sports) {
        const bool on = std::any_of(sport.notificationTypes.begin(), sport.notificationTypes.end(),
                                    [](const LiveNotificationTypeDomainModel& type) { return type.isOptIn; });
        optins.push_back({sport.sportId, on});
    }
    return optins;
}

// False when no bet is stored for the event or the bet has no sport.
bool DetailsLiveTabsUseCase::isLiveTrackingAvailable(std::int64_t eventId) {
    const auto bet = getValidatedBet(eventId);
    return bet && bet->sportId && hasLiveTracking(*bet->sportId);
}

// Checks go from the widest setting to the narrowest, so the first one that blocks names the
// reason. With consent given, sport 100 on and the event not followed, the result is optOut; with
// sport 100 off it is optOutFromSport.
DetailsLiveNotificationsOptinState DetailsLiveTabsUseCase::state(LiveNotificationsOptinState optin,
                                                                 bool isOptinLivescore,
                                                                 const std::vector<DetailsLiveSportOptin>& sports,
                                                                 bool isEventOptIn,
                                                                 const OddsBettingValidatedBetDomainModel& bet) {
    // The attribute counts only while the consent and the system allow notifications.
    if (optin != LiveNotificationsOptinState::optIn || !isOptinLivescore) {
        return DetailsLiveNotificationsOptinState::optOutFromSettings;
    }
    // A bet without a sport matches no entry and so ends as optOutFromSport.
    const auto sport = std::find_if(sports.begin(), sports.end(), [&](const DetailsLiveSportOptin& candidate) {
        return bet.sportId && candidate.sportId == *bet.sportId;
    });
    if (sport == sports.end() || !sport->hasOptedInType) return DetailsLiveNotificationsOptinState::optOutFromSport;
    return isEventOptIn ? DetailsLiveNotificationsOptinState::optIn : DetailsLiveNotificationsOptinState::optOut;
}

void DetailsLiveTabsUseCase::getNotificationsOptinState(const OddsBettingValidatedBetDomainModel& bet,
                                                        StateCompletion completion) {
    // The callbacks hold copies of the sources and the bet, not this object or the caller's
    // reference, because they may run after both are gone.
    auto sources = m_sources;
    sources.optinState([sources, bet, completion](LiveNotificationsOptinState optin) {
        const auto withAttribute = [sources, bet, completion, optin](bool isOptinLivescore) {
            sources.optinSports([sources, bet, completion, optin, isOptinLivescore](std::vector<DetailsLiveSportOptin> sports) {
                sources.isEventOptIn(bet.eventId, [bet, completion, optin, isOptinLivescore, sports](bool followed) {
                    completion(state(optin, isOptinLivescore, sports, followed, bet));
                });
            });
        };
        // Without consent the attribute is not read: false stands in for it, and state() then
        // gives optOutFromSettings whatever the later reads return.
        if (optin != LiveNotificationsOptinState::optIn) {
            withAttribute(false);
        } else {
            sources.isOptinLivescore(withAttribute);
        }
    });
}

}  // namespace quorva
