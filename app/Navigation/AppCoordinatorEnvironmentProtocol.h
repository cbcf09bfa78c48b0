#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorva {

// The project configuration and the tracking vendors, as far as the coordinator reads or
// changes them.
class AppCoordinatorEnvironmentProtocol {
public:
    virtual ~AppCoordinatorEnvironmentProtocol() = default;

    virtual bool skipsSplashScreen() const = 0;
    virtual bool isBatchDebuggerAllowed() const = 0;
    // Whether links may change settings from outside (environment, consent values,
    // debuggers, winnings-transfer page); off in a store build.
    virtual bool allowsSettingLinks() const = 0;
    virtual void setTagCommander(const std::optional<std::string>& consentVersion,
                                 std::optional<float> consentDurationInMonths) = 0;

    // False when the web-analytics service is not there.
    virtual bool toggleAnalyticsDebugger() = 0;
    virtual bool hasPushMessaging() const = 0;
};

}  // namespace quorva
