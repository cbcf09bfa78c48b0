/*
 * Answers the app coordinator's questions from the project configuration and the tracking service,
 * reading them at each call and keeping no copy. Any part that is absent, be it the debug section,
 * the batch section or the tracking service, counts as "no".
 */
#pragma once

#include "app/Feature/Tracking/Service/TrackingServiceProtocol.h"
#include "app/Navigation/AppCoordinatorEnvironmentProtocol.h"
#include "app/Utils/Configuration/Configurations.h"

#include <memory>

namespace quorva {

// The coordinator's view of the project configuration and of the tracking vendors.
class ProjectAppCoordinatorEnvironment final : public AppCoordinatorEnvironmentProtocol {
public:
    // Without a tracking service the debuggers have nothing to act on.
    ProjectAppCoordinatorEnvironment(Configurations& configurations, std::shared_ptr<TrackingServiceProtocol> tracking)
        : m_configurations(configurations), m_tracking(std::move(tracking)) {}

    bool skipsSplashScreen() const override { return m_configurations.debug && m_configurations.debug->skipSplashScreen(); }
    bool isBatchDebuggerAllowed() const override {
        return m_configurations.batch && m_configurations.batch->isDebuggerAllowed();
    }
    bool allowsSettingLinks() const override { return m_configurations.debug && m_configurations.debug->allowSettingLinks(); }
    // The one setting written back: both values go on as received, absent ones included.
    void setTagCommander(const std::optional<std::string>& consentVersion,
                         std::optional<float> consentDurationInMonths) override {
        m_configurations.setTagCommander(consentVersion, consentDurationInMonths);
    }
    // True only when a debugger was there to toggle; the result does not tell whether it is now on
    // or off.
    bool toggleAnalyticsDebugger() override {
        const auto analytics = m_tracking ? m_tracking->atInternetService() : nullptr;
        if (!analytics) return false;
        analytics->toggleDebugger();
        return true;
    }
    bool hasPushMessaging() const override { return m_tracking && m_tracking->batch(); }

private:
    // Held by reference, so the configurations have to outlive this object.
    Configurations& m_configurations;
    std::shared_ptr<TrackingServiceProtocol> m_tracking;
};

}  // namespace quorva
