/*
 * Turns the cart's numbers into display text through the shared formatters and falls back to one
 * placeholder where there is nothing to show, except in percent(), which leaves that choice to its
 * caller.
 */
#include "app/Feature/Deruv/CartFeature/Presentation/CartFormatting.h"

#include "designsystem/core/CurrencyFormatter.h"
#include "designsystem/core/NumberFormatter.h"
#include "widgetshared/AppConstants.h"

#include <cmath>

namespace quorva::CartFormatting {

namespace {

// Rounds to the nearest cent: 1.239 becomes 123.9, then 124, then 1.24.
double roundedToCents(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace

std::string placeholder() { return std::string(ZNTWidgetCommon::AppConstants::emptyValuePlaceholder); }

std::string money(double amount) {
    if (auto text = ZNTDesignSystem::CurrencyFormatter::string(amount, 2)) return std::move(*text);
    return placeholder();
}

std::string winnings(const std::optional<double>& amount) {
    // The limit is exclusive: an amount of exactly 0.01 still gives the placeholder.
    return amount && *amount > 0.01 ? money(*amount) : placeholder();
}

std::string odds(const std::optional<double>& value) {
    if (!value || *value < 0) return placeholder();
    return ZNTDesignSystem::NumberFormatter::decimalTwoDigitsGrouped().string(roundedToCents(*value)).value_or(placeholder());
}

std::optional<std::string> percent(double value) {
    // Infinity and NaN stop here, before they reach the rounding.
    if (!std::isfinite(value)) return std::nullopt;
    return ZNTDesignSystem::NumberFormatter::decimalUpToTwoDigits().string(roundedToCents(value));
}

}  // namespace quorva::CartFormatting
