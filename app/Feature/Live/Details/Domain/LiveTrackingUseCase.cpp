/*
 * Builds the live-tracking page's values from a stored bet and the configured address.
 */
#include "app/Feature/Live/Details/Domain/LiveTrackingUseCase.h"

#include <algorithm>
#include <array>

namespace quorva {

// Narrower than DetailsLiveTabsUseCase::hasLiveTracking: 700, 1250 and 1900 are there but not
// here, so their page gets "false" for the tracker.
bool LiveTrackingUseCase::showsLiveMatchTracker(std::int64_t sportId) {
    static constexpr std::array<std::int64_t, 10> kSports{100,  600,    1100,   1200,   2100,
                                                          5000, 364700, 433100, 601600, 964500};
    return std::find(kSports.begin(), kSports.end(), sportId) != kSports.end();
}

// Statistics id 123 with sport 600 gives "m123", "true" and "false".
std::optional<LiveWidgetParams> LiveTrackingUseCase::liveWidgetParams(const OddsBettingValidatedBetDomainModel& bet) {
    if (!bet.sportId || !bet.statId) return std::nullopt;
    const auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    return LiveWidgetParams{"m" + std::to_string(*bet.statId), m_configurationUseCase->statsWidgetUrl().absoluteString(),
                            flag(showsLiveMatchTracker(*bet.sportId)), flag(showsScoreboard(*bet.sportId))};
}

}  // namespace quorva
