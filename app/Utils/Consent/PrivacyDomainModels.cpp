/*
 * Translates consent categories and answers to their text names, and reads or writes the
 * PrivacyOptins field that belongs to a category. The reverse lookup goes through the forward one,
 * so a category's spelling lives in one place. The switches carry no default, so a new enumerator
 * needs its own case in each of them.
 */
#include "app/Utils/Consent/PrivacyDomainModels.h"

namespace quorva {

std::string_view caseName(PrivacyCategory category) {
    switch (category) {
    case PrivacyCategory::audienceMeasure: return "audienceMeasure";
    case PrivacyCategory::pushAdaptation: return "pushAdaptation";
    case PrivacyCategory::adOptimization: return "adOptimization";
    case PrivacyCategory::experiencePersonalization: return "experiencePersonalization";
    }
    return {};
}

// Matching is exact and case-sensitive: "optin" or "AdOptimization" gives nullopt,
// "adOptimization" its category.
std::optional<PrivacyCategory> privacyCategoryFromCaseName(std::string_view name) {
    for (auto category : kAllPrivacyCategories) {
        if (caseName(category) == name) return category;
    }
    return std::nullopt;
}

std::string_view caseName(OptinState state) {
    switch (state) {
    case OptinState::unknown: return "unknown";
    case OptinState::optin: return "optin";
    case OptinState::optout: return "optout";
    }
    return {};
}

OptinState PrivacyOptins::state(PrivacyCategory category) const {
    switch (category) {
    case PrivacyCategory::audienceMeasure: return audienceMeasure;
    case PrivacyCategory::pushAdaptation: return pushAdaptation;
    case PrivacyCategory::adOptimization: return adOptimization;
    case PrivacyCategory::experiencePersonalization: return experiencePersonalization;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; setState
    // leaves everything unchanged for it.
    return OptinState::unknown;
}

void PrivacyOptins::setState(PrivacyCategory category, OptinState state) {
    switch (category) {
    case PrivacyCategory::audienceMeasure: audienceMeasure = state; break;
    case PrivacyCategory::pushAdaptation: pushAdaptation = state; break;
    case PrivacyCategory::adOptimization: adOptimization = state; break;
    case PrivacyCategory::experiencePersonalization: experiencePersonalization = state; break;
    }
}

// Filled by position, one value per field; a field added later would keep its unknown default
// here.
PrivacyOptins PrivacyOptins::all(OptinState state) { return PrivacyOptins{state, state, state, state}; }

}  // namespace quorva
