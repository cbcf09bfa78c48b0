#pragma once

#include <optional>

namespace quorva {

// Site-level custom variables, by their variable number.
enum class AnalyticsAppCustomVar { device = 1, pageType = 2, sport = 3, competition = 4, event = 5, wagerType = 7, darkMode = 9 };

// Absent for a number that names no variable (6 and 8 are unused).
inline std::optional<AnalyticsAppCustomVar> analyticsAppCustomVar(int rawValue) {
    switch (rawValue) {
        case 1: return AnalyticsAppCustomVar::device;
        case 2: return AnalyticsAppCustomVar::pageType;
        case 3: return AnalyticsAppCustomVar::sport;
        case 4: return AnalyticsAppCustomVar::competition;
        case 5: return AnalyticsAppCustomVar::event;
        case 7: return AnalyticsAppCustomVar::wagerType;
        case 9: return AnalyticsAppCustomVar::darkMode;
        default: return std::nullopt;
    }
}

}  // namespace quorva
