#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsDomainModels.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsOptinState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorva {

// Whether the bell of a stored bet's event is on, and why not.
enum class DetailsLiveNotificationsOptinState { optIn, optOut, optOutFromSport, optOutFromSettings };

// One sport's live-notification choices: on when any of its notification types is.
struct DetailsLiveSportOptin {
    std::int64_t sportId = 0;
    bool hasOptedInType = false;
};

class DetailsLiveTabsUseCaseProtocol {
public:
    using StateCompletion = std::function<void(DetailsLiveNotificationsOptinState)>;
    virtual ~DetailsLiveTabsUseCaseProtocol() = default;
    virtual std::optional<OddsBettingValidatedBetDomainModel> getValidatedBet(std::int64_t eventId) = 0;
    virtual bool isLiveTrackingAvailable(std::int64_t eventId) = 0;
    // Completes on any queue.
    virtual void getNotificationsOptinState(const OddsBettingValidatedBetDomainModel& bet, StateCompletion completion) = 0;
};

// The live-details screen's bet, its live tracking and its bell's state.
class DetailsLiveTabsUseCase final : public DetailsLiveTabsUseCaseProtocol {
public:
    // Where the bell's state is read from: each completes on any queue.
    struct Sources {
        std::function<void(std::function<void(LiveNotificationsOptinState)>)> optinState;
        std::function<void(std::function<void(bool)>)> isOptinLivescore;
        std::function<void(std::function<void(std::vector<DetailsLiveSportOptin>)>)> optinSports;
        // Whether the event is among the opted-in events.
        std::function<void(std::int64_t, std::function<void(bool)>)> isEventOptIn;
    };

    DetailsLiveTabsUseCase(std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository, Sources sources)
        : m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)), m_sources(std::move(sources)) {}

    std::optional<OddsBettingValidatedBetDomainModel> getValidatedBet(std::int64_t eventId) override {
        return m_validatedBetSlipRepository->getOddsBettingValidatedBet(eventId);
    }
    bool isLiveTrackingAvailable(std::int64_t eventId) override;
    void getNotificationsOptinState(const OddsBettingValidatedBetDomainModel& bet, StateCompletion completion) override;

    static bool hasLiveTracking(std::int64_t sportId);
    // The player's choices per sport, as the settings read them (defaults merged with the push
    // profile): a sport counts as on when any of its types is.
    static std::vector<DetailsLiveSportOptin> sportOptins(const std::vector<LiveNotificationsSportDomainModel>& sports);
    // The bell's state once everything is read; `isEventOptIn` only matters for a sport that is on.
    static DetailsLiveNotificationsOptinState state(LiveNotificationsOptinState optin, bool isOptinLivescore,
                                                    const std::vector<DetailsLiveSportOptin>& sports,
                                                    bool isEventOptIn, const OddsBettingValidatedBetDomainModel& bet);

private:
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
    Sources m_sources;
};

}  // namespace quorva
