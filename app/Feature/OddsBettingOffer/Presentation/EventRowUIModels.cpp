/*
 * Builds the French texts of an event's header row from its stored fields.
 */
#include "app/Feature/OddsBettingOffer/Presentation/EventRowUIModels.h"

#include "designsystem/core/DateFormatter.h"

namespace quorva {

std::string EventDetails::validityEndText(platform::Date end) {
    const auto& formatter = ZNTDesignSystem::DateFormatter::dayMonthHourMinute();
    return "Fin de valid. " + formatter.string(end);
}

std::string EventDetails::detailsText() const {
    if (isMarketLabelSeparated) return validityEndText(end);
    std::string text = "N°" + std::to_string(index) + " " + templateName;
    // Skipped when empty, so that no double space comes before the bar.
    if (!handicap.empty()) text += " " + handicap;
    return text + " | " + validityEndText(end);
}

// The count includes the market already shown: 5 gives "+4 paris", while 0 and 1 both give
// "Afficher".
std::string EventDetails::moreMarketsText() const {
    if (moreMarketCount < 2) return "Afficher";
    return "+" + std::to_string(moreMarketCount - 1) + " paris";
}

}  // namespace quorva
