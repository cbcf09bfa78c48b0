#pragma once

#include <string>

namespace quorva {

// The positions of the cookie settings' three switches.
struct ManageCookiesSwitches {
    bool isTrackingOn = false;
    bool isOptimizeAdsOn = false;
    bool isPushOn = false;
    bool operator==(const ManageCookiesSwitches&) const = default;
};

// The cookie settings as their presenter holds them: the three switches and the two
// identifiers the player may quote to support.
class ManageCookiesViewProtocol {
public:
    virtual ~ManageCookiesViewProtocol() = default;
    virtual void showSwitches(const ManageCookiesSwitches& switches, bool animated) = 0;
    // Empty when there is none.
    virtual void showConsumerIdentifier(const std::string& identifier) = 0;
    virtual void showBatchIdentifier(const std::string& identifier) = 0;
};

}  // namespace quorva
