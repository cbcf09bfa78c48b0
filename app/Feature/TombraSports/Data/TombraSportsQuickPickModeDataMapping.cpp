/*
 * Converts a quick-pick mode to the text kept in storage and back. Both directions share the two
 * constants for gambling and secured and leave the weights to the weight-text helper, so changing
 * a constant makes texts already stored under the old one unreadable as that mode.
 */
#include "app/Feature/TombraSports/Data/TombraSportsQuickPickModeDataMapping.h"

namespace quorva {

namespace {

constexpr std::string_view gamblingText = "gambling";
constexpr std::string_view securedText = "secured";

}  // namespace

std::optional<TombraSportsQuickPickMode> TombraSportsQuickPickModeDataMapping::mode(std::string_view text) {
    if (text == gamblingText) return TombraSportsQuickPickMode::gambling();
    if (text == securedText) return TombraSportsQuickPickMode::secured();
    if (const auto weight = TombraSportsQuickPickModeWeightText::weight(text)) {
        return TombraSportsQuickPickMode::weighted(*weight);
    }
    return std::nullopt;
}

std::string TombraSportsQuickPickModeDataMapping::text(const std::optional<TombraSportsQuickPickMode>& mode) {
    if (!mode) return std::string();
    if (std::holds_alternative<TombraSportsQuickPickMode::Gambling>(mode->value)) return std::string(gamblingText);
    if (std::holds_alternative<TombraSportsQuickPickMode::Secured>(mode->value)) return std::string(securedText);
    // Gambling and Secured have returned by now; std::get throws on any alternative but Weighted,
    // so a new mode needs its own branch above.
    const auto weight = std::get<TombraSportsQuickPickMode::Weighted>(mode->value).weight;
    return std::string(TombraSportsQuickPickModeWeightText::rawValue(weight));
}

}  // namespace quorva
