#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

enum class CheckVersionAction { force, block };

// Only the exact texts "force" and "block" make an action.
inline std::optional<CheckVersionAction> checkVersionAction(std::string_view rawValue) {
    if (rawValue == "force") return CheckVersionAction::force;
    if (rawValue == "block") return CheckVersionAction::block;
    return std::nullopt;
}

inline std::string_view rawValue(CheckVersionAction action) {
    return action == CheckVersionAction::block ? "block" : "force";
}

// A version rule as the version check uses it and the splash screen shows it.
struct CheckVersionDomainModel {
    CheckVersionAction action = CheckVersionAction::force;
    std::string minOs;
    std::optional<std::string> appVersion;
    std::string title;
    std::string message;
    std::string buttonLabel;
    std::string url;

    bool operator==(const CheckVersionDomainModel&) const = default;
};

}  // namespace quorva
