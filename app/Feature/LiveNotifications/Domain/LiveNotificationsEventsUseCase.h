#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/OddsBettingValidatedBetSlipDomainModel.h"
#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/LiveNotifications/Domain/LiveNotificationsEventsUseCaseProtocol.h"
#include "app/Utils/Push/PushTagCollectionProtocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorva {

// Keeps the push tag collection "optin_events" in step with the events of the pending bets
// of the stored odds-betting slips.
class LiveNotificationsEventsUseCase final : public LiveNotificationsEventsUseCaseProtocol {
public:
    static constexpr std::string_view optinEventsCollection = "optin_events";
    // Reads "optin_events" from the push profile; absent when there is none. May complete on any thread.
    using OptinEventsReader = std::function<void(std::function<void(std::optional<std::set<std::string>>)>)>;

    LiveNotificationsEventsUseCase(std::shared_ptr<PushTagCollectionProtocol> liveNotificationsRepository,
                                   std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
                                   OptinEventsReader optinEvents = {});

    void isEventOptIn(std::int64_t eventId, std::function<void(bool)> completion) override;
    void addOptinEvent(std::int64_t eventId) override;
    void removeOptinEvent(std::int64_t eventId) override;

    // After the slip was saved: adds the events no other stored slip already follows.
    void addOptinEvents(const OddsBettingValidatedBetSlipDomainModel& validatedBetSlip) override;
    // Before the slips are deleted: removes the events no remaining stored slip follows.
    void removeOptinEvents(const std::vector<std::string>& validatedBetSlipIds) override;

    // Tags of the bets without result of the slips.
    static std::set<std::string> eventSet(const std::vector<OddsBettingValidatedBetSlipDomainModel>& slips);

private:
    std::set<std::string> eventSetOfOtherSlips(const std::set<std::string>& excludedIds);

    std::shared_ptr<PushTagCollectionProtocol> m_liveNotificationsRepository;
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
    OptinEventsReader m_optinEvents;
};

}  // namespace quorva
