/*
 * Turns what happens on the live-details screen into analytics calls. Both bell events pass
 * through one helper that fixes their page path and level, while the page view builds its own
 * screen model.
 */
#pragma once

#include "app/Feature/Tracking/DataSource/AnalyticsDataSourceProtocol.h"

#include <memory>
#include <string>

namespace quorva {

class DetailsLiveTrackingRepositoryProtocol {
public:
    virtual ~DetailsLiveTrackingRepositoryProtocol() = default;
    virtual void trackNotificationOn() = 0;
    virtual void trackNotificationOff() = 0;
    virtual void trackLiveTrackingScreen(const std::string& sport, const std::string& competition,
                                         const std::string& event) = 0;
};

// The live-details analytics: the bell's clicks and the live-tracking page.
class DetailsLiveTrackingRepository final : public DetailsLiveTrackingRepositoryProtocol {
public:
    explicit DetailsLiveTrackingRepository(std::shared_ptr<AnalyticsDataSourceProtocol> analyticsDataSource)
        : m_analyticsDataSource(std::move(analyticsDataSource)) {}

    void trackNotificationOn() override { click("notif_on"); }
    void trackNotificationOff() override { click("notif_off"); }
    // The two empty optionals hold the places between the page name and the sport. The three names
    // that follow are all strings, so swapping them would still compile and send wrong data.
    void trackLiveTrackingScreen(const std::string& sport, const std::string& competition,
                                 const std::string& event) override {
        m_analyticsDataSource->sendScreen(AnalyticsScreenDataModel(2, {"page_match"}, "suivi_live", std::nullopt,
                                                                   std::nullopt, sport, competition, event));
    }

private:
    static constexpr int kActionLevel = 7;

    // Files the click under page_match, then suivi_live; only the last name differs between on and
    // off.
    void click(const std::string& name) {
        m_analyticsDataSource->sendClick({"page_match", "suivi_live"}, kActionLevel, name);
    }

    // Must not be null: it is used without a check.
    std::shared_ptr<AnalyticsDataSourceProtocol> m_analyticsDataSource;
};

}  // namespace quorva
