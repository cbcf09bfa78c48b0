/*
 * Turns the dark mode settings events into analytics hits and passes them straight to the shared
 * data source, keeping no state between calls.
 */
#pragma once

#include "app/Feature/Menu/Domain/DarkModeTrackingRepositoryProtocol.h"
#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>

namespace quorva {

// The settings screen's view and the player's picks, in the "mode_sombre" chapter.
class DarkModeTrackingRepository final : public DarkModeTrackingRepositoryProtocol {
public:
    explicit DarkModeTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackScreen() override {
        // The chapter list is empty here and "mode_sombre" is the screen's name, whereas clicks
        // use the same word as their chapter.
        AnalyticsScreenDataModel screen(5, {}, "mode_sombre");
        screen.appCustomVars[AnalyticsAppCustomVar::pageType] = "annexe";
        m_analyticsDataSource->sendScreen(screen);
    }
    void trackClick(DarkModeSetting mode) override {
        // Anything other than automatic or dark is reported as "mode_clair", so a new setting
        // would need its own branch.
        const char* name = mode == DarkModeSetting::automatic ? "automatique"
                           : mode == DarkModeSetting::dark    ? "mode_sombre"
                                                              : "mode_clair";
        m_analyticsDataSource->sendClick({"mode_sombre"}, 7, name);
    }

private:
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
