/*
 * Fake cookie-settings view that records the switches and the two identifiers the presenter shows.
 * Each call becomes a struct that compares by value and has its own printer, and all three kinds
 * pass through the same record().
 */
#pragma once

#include "app/Feature/Privacy/Presentation/ManageCookiesViewProtocol.h"

#include "tests/Support/RecordingView.h"

#include <ostream>
#include <string>

namespace quorva::test {

namespace ManageCookiesCall {
// The animated flag counts in the equality, so the same switches shown with and without animation
// are two different calls.
struct ShowSwitches {
    ManageCookiesSwitches switches;
    bool animated = false;
    bool operator==(const ShowSwitches&) const = default;
};
struct ShowConsumerIdentifier {
    std::string identifier;
    bool operator==(const ShowConsumerIdentifier&) const = default;
};
struct ShowBatchIdentifier {
    std::string identifier;
    bool operator==(const ShowBatchIdentifier&) const = default;
};

// Kept in the namespace of the structs, where GoogleTest's argument-dependent lookup finds it. A
// bool prints as 1 or 0: tracking and push on, ads off, animated, gives "switches tracking 1 ads 0
// push 1 animated".
inline void PrintTo(const ShowSwitches& call, std::ostream* out) {
    *out << "switches tracking " << call.switches.isTrackingOn << " ads " << call.switches.isOptimizeAdsOn << " push "
         << call.switches.isPushOn << (call.animated ? " animated" : "");
}
// The quotes make an empty identifier visible in a failure message, as consumer "".
inline void PrintTo(const ShowConsumerIdentifier& call, std::ostream* out) { *out << "consumer \"" << call.identifier << "\""; }
inline void PrintTo(const ShowBatchIdentifier& call, std::ostream* out) { *out << "batch \"" << call.identifier << "\""; }
}  // namespace ManageCookiesCall

class RecordingManageCookiesView final
    : public ManageCookiesViewProtocol,
      public RecordingView<ManageCookiesCall::ShowSwitches, ManageCookiesCall::ShowConsumerIdentifier,
                           ManageCookiesCall::ShowBatchIdentifier> {
public:
    void showSwitches(const ManageCookiesSwitches& switches, bool animated) override {
        record(ManageCookiesCall::ShowSwitches{switches, animated});
    }
    void showConsumerIdentifier(const std::string& identifier) override {
        record(ManageCookiesCall::ShowConsumerIdentifier{identifier});
    }
    void showBatchIdentifier(const std::string& identifier) override {
        record(ManageCookiesCall::ShowBatchIdentifier{identifier});
    }
};

}  // namespace quorva::test
