#pragma once

#include "app/Utils/Configuration/CheckVersionDomainModel.h"

#include <optional>
#include <string>
#include <variant>

namespace quorva {

// The start-up step just finished, carried by a progress report.
enum class SplashScreenStep {
    fetchConfig,
    checkMaintenance,
    checkVersion,
    checkGeoRestriction,
    retrieveServerTime,
    fetchAdverts,
    fetchOffer,
};

// Why the start-up may not go on.
namespace SplashScreenBlockedStatus {
struct CheckVersionMaintenance {
    std::string message;
    bool operator==(const CheckVersionMaintenance&) const = default;
};
struct CheckVersionApp {
    CheckVersionDomainModel model;
    bool operator==(const CheckVersionApp&) const = default;
};
struct GeoRestriction {
    std::string message;
    bool operator==(const GeoRestriction&) const = default;
};
using Status = std::variant<CheckVersionMaintenance, CheckVersionApp, GeoRestriction>;
}  // namespace SplashScreenBlockedStatus

// What the start-up chain reports to the splash screen.
namespace SplashScreenState {
struct Progressing {
    float percent = 0;
    std::optional<SplashScreenStep> stepDone;
    bool operator==(const Progressing&) const = default;
};
struct Blocked {
    SplashScreenBlockedStatus::Status status;
    bool operator==(const Blocked&) const = default;
};
struct Initial {
    bool operator==(const Initial&) const = default;
};
struct Failed {
    bool operator==(const Failed&) const = default;
};
struct Completed {
    bool operator==(const Completed&) const = default;
};
using State = std::variant<Progressing, Blocked, Initial, Failed, Completed>;
}  // namespace SplashScreenState

// "fetchConfig", "blocked(geoRestriction(...))"...: for logs and test failures.
std::string describe(SplashScreenStep step);
std::string describe(const SplashScreenState::State& state);

}  // namespace quorva
