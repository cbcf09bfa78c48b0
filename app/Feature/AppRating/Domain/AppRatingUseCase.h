/*
 * Combines the rating repository, the configuration and a clock into one yes or no answer. The
 * queries are const and recomputed on each call, so a changed counter or setting takes effect at
 * the next question. Only didShowRatingPopup writes.
 */
#pragma once

#include "app/Feature/AppRating/Domain/AppRatingRepositoryProtocol.h"
#include "app/Feature/AppRating/Domain/AppRatingUseCaseProtocol.h"
#include "app/Utils/Configuration/ConfigurationUseCaseProtocol.h"
#include "platform/core/Clock.h"

#include <memory>
#include <optional>
#include <string>

namespace quorva {

// The rating rule on the phone's own clock (not the server's).
class AppRatingUseCase final : public AppRatingUseCaseProtocol {
public:
    // The clock and system version are passed in, so the rule can be run for a chosen time and
    // system.
    AppRatingUseCase(std::shared_ptr<AppRatingRepositoryProtocol> repository,
                     std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                     std::shared_ptr<const platform::ClockProtocol> clock, std::string systemVersion);

    bool shouldShowRatingPopup() const override;
    bool isSessionNumberReached() const override;
    bool isFirstUseDelayElapsed() const override;
    bool isNewProposalDelayElapsed() const override;
    bool hasWonBetRecently() const override;
    void didShowRatingPopup() override;
    // Hands out the same object the rule reads, so a value written through it counts at the next
    // check.
    std::shared_ptr<AppRatingRepositoryProtocol> repository() const override { return m_repository; }

    // `date` moved by `minutes`, or none when that leaves the calendar's range.
    static std::optional<platform::Date> addingMinutes(platform::Date date, std::int64_t minutes);

private:
    std::shared_ptr<AppRatingRepositoryProtocol> m_repository;
    // Held as const: this class reads the configuration and never changes it.
    std::shared_ptr<const ConfigurationUseCaseProtocol> m_configurationUseCase;
    std::shared_ptr<const platform::ClockProtocol> m_clock;
    std::string m_systemVersion;
};

}  // namespace quorva
