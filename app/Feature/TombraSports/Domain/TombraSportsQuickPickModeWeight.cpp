/*
 * Converts quick pick weights to and from their raw text, and to a title for display. Both raw
 * conversions scan one shared table, which keeps them inverse to each other.
 */
#include "app/Feature/TombraSports/Domain/TombraSportsQuickPickModeWeight.h"

#include "app/Utils/Resources/R.h"

#include <array>
#include <utility>

namespace quorva {

namespace {

using Weight = TombraSportsQuickPickModeWeight;

// The size is explicit: a new weight needs a row here and a larger count. The views point at
// string literals, so they stay valid for the whole run.
constexpr std::array<std::pair<Weight, std::string_view>, 6> kRawValues = {{
    {Weight::oneSimple, "oneSimple"},
    {Weight::oneDouble, "oneDouble"},
    {Weight::twoDoubles, "twoDoubles"},
    {Weight::threeDoubles, "threeDoubles"},
    {Weight::oneTriple, "oneTriple"},
    {Weight::oneDoubleOneTriple, "oneDoubleOneTriple"},
}};

}  // namespace

std::string_view TombraSportsQuickPickModeWeightText::rawValue(TombraSportsQuickPickModeWeight weight) {
    for (const auto& [candidate, raw] : kRawValues) {
        if (candidate == weight) return raw;
    }
    return {};
}

std::optional<TombraSportsQuickPickModeWeight> TombraSportsQuickPickModeWeightText::weight(std::string_view rawValue) {
    for (const auto& [candidate, raw] : kRawValues) {
        if (raw == rawValue) return candidate;
    }
    // Unknown text gives no weight rather than a default, and a difference in case is enough to
    // miss.
    return std::nullopt;
}

std::string TombraSportsQuickPickModeWeightText::localizedTitle(TombraSportsQuickPickModeWeight weight) {
    namespace strings = R::string::tombraSports;
    switch (weight) {
        case Weight::oneSimple: return strings::tombrasportsQuickPickWeightOneSimple();
        case Weight::oneDouble: return strings::tombrasportsQuickPickWeightOneDouble();
        case Weight::twoDoubles: return strings::tombrasportsQuickPickWeightTwoDoubles();
        case Weight::threeDoubles: return strings::tombrasportsQuickPickWeightThreeDoubles();
        case Weight::oneTriple: return strings::tombrasportsQuickPickWeightOneTriple();
        case Weight::oneDoubleOneTriple: return strings::tombrasportsQuickPickWeightOneDoubleOneTriple();
    }
    // Reached only by a value outside the enumerators, as every one of them returns above.
    return {};
}

}  // namespace quorva
