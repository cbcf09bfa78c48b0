#pragma once

#include <cstdint>
#include <string>

namespace quorva {

// The appearance the home page view reports: the stored choice, or the system's at present
// when the player follows it.
enum class HomeDarkModeTracking { light, dark, automaticLight, automaticDark };

// Stored 1 dark, 2 light, anything else follows the system (`isDarkMode`).
inline HomeDarkModeTracking homeDarkModeTracking(std::int64_t storedSetting, bool isDarkMode) {
    switch (storedSetting) {
        case 1: return HomeDarkModeTracking::dark;
        case 2: return HomeDarkModeTracking::light;
        default: return isDarkMode ? HomeDarkModeTracking::automaticDark : HomeDarkModeTracking::automaticLight;
    }
}

inline std::string trackingText(HomeDarkModeTracking mode) {
    switch (mode) {
        case HomeDarkModeTracking::light: return "mode_clair";
        case HomeDarkModeTracking::dark: return "mode_sombre";
        case HomeDarkModeTracking::automaticLight: return "automatique-clair";
        case HomeDarkModeTracking::automaticDark: return "automatique-sombre";
    }
    return "automatique-clair";
}

}  // namespace quorva
