/*
 * Finds the stored bet of an event and derives the values its live-tracking page is loaded with.
 * Callers first fetch the bet by event id, then pass it back in for the parameters, so the second
 * step needs no further lookup.
 */
#pragma once

#include "app/Feature/Deruv/MyBetsFeature/Domain/ValidatedBetSlipRepositoryProtocol.h"
#include "app/Feature/Live/Details/Domain/LiveWidgetParams.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"

#include <memory>
#include <optional>

namespace quorva {

class LiveTrackingUseCaseProtocol {
public:
    virtual ~LiveTrackingUseCaseProtocol() = default;
    // Empty when the repository has no bet for the event.
    virtual std::optional<OddsBettingValidatedBetDomainModel> getValidatedBet(std::int64_t eventId) = 0;
    // Empty when the bet lacks its sport or its statistics id, as the page's values need both.
    virtual std::optional<LiveWidgetParams> liveWidgetParams(const OddsBettingValidatedBetDomainModel& bet) = 0;
};

// The live-tracking page of a stored bet's match.
class LiveTrackingUseCase final : public LiveTrackingUseCaseProtocol {
public:
    LiveTrackingUseCase(std::shared_ptr<ValidatedBetSlipRepositoryProtocol> validatedBetSlipRepository,
                        std::shared_ptr<ConfigurationUseCaseProtocol> configurationUseCase)
        : m_validatedBetSlipRepository(std::move(validatedBetSlipRepository)),
          m_configurationUseCase(std::move(configurationUseCase)) {}

    std::optional<OddsBettingValidatedBetDomainModel> getValidatedBet(std::int64_t eventId) override {
        return m_validatedBetSlipRepository->getOddsBettingValidatedBet(eventId);
    }
    std::optional<LiveWidgetParams> liveWidgetParams(const OddsBettingValidatedBetDomainModel& bet) override;

    // Sports whose page shows the live match tracker, and the one with a scoreboard.
    static bool showsLiveMatchTracker(std::int64_t sportId);
    // Sport 100 is also in the tracker's list, so its page shows both.
    static bool showsScoreboard(std::int64_t sportId) { return sportId == 100; }

private:
    // Read only to look up the bet.
    std::shared_ptr<ValidatedBetSlipRepositoryProtocol> m_validatedBetSlipRepository;
    // Supplies the page's base address, asked for anew on each call.
    std::shared_ptr<ConfigurationUseCaseProtocol> m_configurationUseCase;
};

}  // namespace quorva
