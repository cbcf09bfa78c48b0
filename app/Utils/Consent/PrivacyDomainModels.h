#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorva {

// The player's answer for one consent category.
enum class OptinState { unknown = 0, optin = 1, optout = 2 };

// The consent categories; the order is the one used wherever they are listed or iterated.
enum class PrivacyCategory { audienceMeasure, pushAdaptation, adOptimization, experiencePersonalization };

inline constexpr std::array<PrivacyCategory, 4> kAllPrivacyCategories = {
    PrivacyCategory::audienceMeasure, PrivacyCategory::pushAdaptation, PrivacyCategory::adOptimization,
    PrivacyCategory::experiencePersonalization};

// The case name, which is also the key of the category's identifier in the configuration.
std::string_view caseName(PrivacyCategory category);
std::optional<PrivacyCategory> privacyCategoryFromCaseName(std::string_view name);
std::string_view caseName(OptinState state);

// Where an answer comes from; the value is handed to the consent SDK as is.
enum class ConsentSource { popin = 0, privacyCenter = 1 };

// What the player did; the value is handed to the consent SDK as is.
enum class ConsentAction { acceptAll = 0, rejectAll = 1, save = 2 };

// One state per category, in category order.
struct PrivacyOptins {
    OptinState audienceMeasure = OptinState::unknown;
    OptinState pushAdaptation = OptinState::unknown;
    OptinState adOptimization = OptinState::unknown;
    OptinState experiencePersonalization = OptinState::unknown;

    OptinState state(PrivacyCategory category) const;
    void setState(PrivacyCategory category, OptinState state);
    static PrivacyOptins all(OptinState state);

    bool operator==(const PrivacyOptins&) const = default;
};

}  // namespace quorva
