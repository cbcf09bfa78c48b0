/*
 * Decides whether the rating proposal may be shown, by weighing stored counters against remote
 * configuration and the clock. shouldShowRatingPopup checks the switch, the crash flag and the
 * system version first, then the four counter rules, and stops at the first failure. Once the
 * proposal is on screen, didShowRatingPopup must be called, since it resets the counters that hold
 * back the next one.
 */
#include "app/Feature/AppRating/Domain/AppRatingUseCase.h"

#include "app/Utils/Helpers/IOSVersion.h"

#include <chrono>

namespace quorva {

AppRatingUseCase::AppRatingUseCase(std::shared_ptr<AppRatingRepositoryProtocol> repository,
                                   std::shared_ptr<const ConfigurationUseCaseProtocol> configurationUseCase,
                                   std::shared_ptr<const platform::ClockProtocol> clock, std::string systemVersion)
    : m_repository(std::move(repository)),
      m_configurationUseCase(std::move(configurationUseCase)),
      m_clock(std::move(clock)),
      m_systemVersion(std::move(systemVersion)) {}

std::optional<platform::Date> AppRatingUseCase::addingMinutes(platform::Date date, std::int64_t minutes) {
    // Remote values are any integer: a plain sum would overflow the clock's ticks.
    using Ticks = platform::Date::duration;
    // Derived from the clock's own tick type: with millisecond ticks it would be 60000, so 3
    // minutes would move a date by 180000 ticks.
    constexpr auto kTicksPerMinute =
        static_cast<Ticks::rep>(std::chrono::duration_cast<Ticks>(std::chrono::minutes(1)).count());
    Ticks::rep offset = 0;
    Ticks::rep total = 0;
    // The builtins return true on overflow, and both the product and the sum can overflow, so each
    // has its own check.
    if (__builtin_mul_overflow(minutes, kTicksPerMinute, &offset)) return std::nullopt;
    if (__builtin_add_overflow(date.time_since_epoch().count(), offset, &total)) return std::nullopt;
    return platform::Date(Ticks(total));
}

bool AppRatingUseCase::shouldShowRatingPopup() const {
    if (!m_configurationUseCase->isRatingEnabled()) return false;
    if (m_repository->appHasCrashed()) return false;
    // Only a negative comparison blocks, so a system equal to the configured minimum passes.
    if (IOSVersion::compare(m_systemVersion, m_configurationUseCase->ratingMinOsVersion()) < 0) return false;
    return isFirstUseDelayElapsed() && isSessionNumberReached() && isNewProposalDelayElapsed() && hasWonBetRecently();
}

bool AppRatingUseCase::isSessionNumberReached() const {
    // Reaching the minimum is enough: with a minimum of 5, session 5 passes and session 4 does
    // not.
    return m_repository->sessionNumber() >= m_configurationUseCase->ratingSessionsMinOnVersion();
}

bool AppRatingUseCase::isFirstUseDelayElapsed() const {
    const auto firstLaunch = m_repository->firstLaunchApplicationDate();
    // Without a recorded first launch there is nothing to count from, so the proposal is held
    // back.
    if (!firstLaunch) return false;
    const auto due = addingMinutes(*firstLaunch, m_configurationUseCase->ratingMinutesAfterFirstUse());
    // The due moment itself counts: for a launch at 12:00 and a delay of 30 minutes, 12:29 is too
    // early and 12:30 passes.
    return due && m_clock->date() >= *due;
}

bool AppRatingUseCase::isNewProposalDelayElapsed() const {
    const auto lastShown = m_repository->lastDatePopupShown();
    // No earlier proposal means no delay to wait for, unlike the other two dates, where absence
    // blocks.
    if (!lastShown) return true;
    const auto due = addingMinutes(*lastShown, m_configurationUseCase->ratingMinutesBeforeNewProposal());
    return !due || m_clock->date() >= *due;
}

bool AppRatingUseCase::hasWonBetRecently() const {
    const auto lastWon = m_repository->lastBetWonDate();
    if (!lastWon) return false;
    const auto until = addingMinutes(*lastWon, m_configurationUseCase->ratingMinutesSinceWinningBet());
    // Here the configured minutes are a window that closes, not a delay: a win at 12:00 with 60
    // minutes counts up to and including 13:00.
    return until && m_clock->date() <= *until;
}

void AppRatingUseCase::didShowRatingPopup() {
    // The count restarts at 0, so a minimum of 5 needs five more sessions.
    m_repository->setSessionNumber(0);
    // Removing the date makes hasWonBetRecently false until another win is recorded, even if the
    // old win was still within its window.
    m_repository->setLastBetWonDate(std::nullopt);
    m_repository->setLastDatePopupShown(m_clock->date());
}

}  // namespace quorva
