#include "app/Feature/TombraSports/Data/TombraSportsQuickPickModeDataMapping.h"

#include <array>
#include <utility>

namespace quorva {

namespace {

using Weight = TombraSportsQuickPickModeWeight;

constexpr std::array<std::pair<Weight, std::string_view>, 6> weightTexts = {{
    {Weight::oneSimple, "oneSimple"},
    {Weight::oneDouble, "oneDouble"},
    {Weight::twoDoubles, "twoDoubles"},
    {Weight::threeDoubles, "threeDoubles"},
    {Weight::oneTriple, "oneTriple"},
    {Weight::oneDoubleOneTriple, "oneDoubleOneTriple"},
}};

constexpr std::string_view gamblingText = "gambling";
constexpr std::string_view securedText = "secured";

}  // namespace

std::optional<TombraSportsQuickPickMode> TombraSportsQuickPickModeDataMapping::mode(std::string_view text) {
    if (text == gamblingText) return TombraSportsQuickPickMode::gambling();
    if (text == securedText) return TombraSportsQuickPickMode::secured();
    for (const auto& [weight, name] : weightTexts) {
        if (text == name) return TombraSportsQuickPickMode::weighted(weight);
    }
    return std::nullopt;
}

std::string TombraSportsQuickPickModeDataMapping::text(const std::optional<TombraSportsQuickPickMode>& mode) {
    if (!mode) return std::string();
    if (std::holds_alternative<TombraSportsQuickPickMode::Gambling>(mode->value)) return std::string(gamblingText);
    if (std::holds_alternative<TombraSportsQuickPickMode::Secured>(mode->value)) return std::string(securedText);
    const auto weight = std::get<TombraSportsQuickPickMode::Weighted>(mode->value).weight;
    for (const auto& [candidate, name] : weightTexts) {
        if (candidate == weight) return std::string(name);
    }
    return std::string();
}

}  // namespace quorva
